// Placeholder: being written.
#ifndef RILL_RANGE_HPP
#define RILL_RANGE_HPP

#include <rill/container.hpp>

#endif // RILL_RANGE_HPP
