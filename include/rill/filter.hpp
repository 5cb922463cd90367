// Placeholder: being written.
#ifndef RILL_FILTER_HPP
#define RILL_FILTER_HPP

#include <rill/container.hpp>

#endif // RILL_FILTER_HPP
