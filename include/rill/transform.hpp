// Placeholder: being written.
#ifndef RILL_TRANSFORM_HPP
#define RILL_TRANSFORM_HPP

#include <rill/container.hpp>

#endif // RILL_TRANSFORM_HPP
