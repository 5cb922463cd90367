// Placeholder: being written.
#ifndef RILL_REVERSE_HPP
#define RILL_REVERSE_HPP

#include <rill/container.hpp>

#endif // RILL_REVERSE_HPP
