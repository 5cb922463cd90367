// Fuzz target: the pipeline shapes of enumerate, zip, chunk, stride, take_while, skip_while,
// concat and flatten, and of filter_map, slide, pairwise, chunk_by, dedup, scan, cycle, zip_with
// and flatten with a separator, with the input layout and checks of pipelines.cpp.
#define RILL_FUZZ_PIPELINES_PART 2
#include "pipelines.cpp"
