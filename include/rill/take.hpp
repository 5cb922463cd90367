// Placeholder: being written.
#ifndef RILL_TAKE_HPP
#define RILL_TAKE_HPP

#include <rill/container.hpp>

#endif // RILL_TAKE_HPP
