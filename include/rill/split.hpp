// Placeholder: being written.
#ifndef RILL_SPLIT_HPP
#define RILL_SPLIT_HPP

#include <rill/container.hpp>

#endif // RILL_SPLIT_HPP
