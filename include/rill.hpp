// rill: lazy, composable sequence views written as | pipelines.
// This umbrella header includes every public header of the library.
#ifndef RILL_HPP
#define RILL_HPP

#include <rill/chunk.hpp>
#include <rill/container.hpp>
#include <rill/core.hpp>
#include <rill/enumerate.hpp>
#include <rill/filter.hpp>
#include <rill/grep.hpp>
#include <rill/join.hpp>
#include <rill/match.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/reverse.hpp>
#include <rill/skip.hpp>
#include <rill/split.hpp>
#include <rill/stride.hpp>
#include <rill/take.hpp>
#include <rill/transform.hpp>
#include <rill/version.hpp>
#include <rill/zip.hpp>

#endif // RILL_HPP
