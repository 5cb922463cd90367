// rill: lazy, composable sequence views written as | pipelines.
// This umbrella header includes every public header of the library.
#ifndef RILL_HPP
#define RILL_HPP

#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/filter.hpp>
#include <rill/flatten.hpp>
#include <rill/grep.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/take.hpp>
#include <rill/take_while.hpp>
#include <rill/transform.hpp>
#include <rill/version.hpp>

#endif // RILL_HPP
