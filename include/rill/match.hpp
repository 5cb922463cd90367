// Placeholder: being written.
#ifndef RILL_MATCH_HPP
#define RILL_MATCH_HPP

#include <rill/container.hpp>

#endif // RILL_MATCH_HPP
