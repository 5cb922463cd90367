// rill: lazy, composable sequence views written as | pipelines.
// This umbrella header includes every public header of the library.
#ifndef RILL_HPP
#define RILL_HPP

#include <rill/any_of.hpp>
#include <rill/chunk.hpp>
#include <rill/chunk_by.hpp>
#include <rill/concat.hpp>
#include <rill/container.hpp>
#include <rill/contains.hpp>
#include <rill/core.hpp>
#include <rill/count.hpp>
#include <rill/count_by.hpp>
#include <rill/cut.hpp>
#include <rill/cycle.hpp>
#include <rill/dedup.hpp>
#include <rill/enumerate.hpp>
#include <rill/filter.hpp>
#include <rill/filter_map.hpp>
#include <rill/find.hpp>
#include <rill/flatten.hpp>
#include <rill/fold.hpp>
#include <rill/front.hpp>
#include <rill/generate.hpp>
#include <rill/grep.hpp>
#include <rill/group_by.hpp>
#include <rill/iterate.hpp>
#include <rill/join.hpp>
#include <rill/line_end.hpp>
#include <rill/lines.hpp>
#include <rill/match.hpp>
#include <rill/minimum.hpp>
#include <rill/print.hpp>
#include <rill/range.hpp>
#include <rill/read_lines.hpp>
#include <rill/repeat.hpp>
#include <rill/reverse.hpp>
#include <rill/scan.hpp>
#include <rill/skip.hpp>
#include <rill/slide.hpp>
#include <rill/sorted.hpp>
#include <rill/split.hpp>
#include <rill/stride.hpp>
#include <rill/sum.hpp>
#include <rill/take.hpp>
#include <rill/take_while.hpp>
#include <rill/to.hpp>
#include <rill/top.hpp>
#include <rill/transform.hpp>
#include <rill/version.hpp>
#include <rill/zip.hpp>
#include <rill/zip_with.hpp>

#endif // RILL_HPP
