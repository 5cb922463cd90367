// Placeholder: being written.
#ifndef RILL_SKIP_HPP
#define RILL_SKIP_HPP

#include <rill/container.hpp>

#endif // RILL_SKIP_HPP
