// Placeholder: being written.
#ifndef RILL_JOIN_HPP
#define RILL_JOIN_HPP

#include <rill/container.hpp>

#endif // RILL_JOIN_HPP
