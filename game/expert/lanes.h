#pragma once
// Lanes taken eight at a time: the expert's tables compute eight positions
// whose turns differ only in what stopping is worth as one value, one
// AVX-512 register (two AVX2 ones, four SSE2 ones) wide.

namespace quintok::expert::detail {

using Lanes8 = double __attribute__((vector_size(64)));
inline constexpr int Block = 8;

// The max of two lane values as std::max takes it, lane by lane: where b
// is no number, a.
#define QUINTOK_MAX(a, b) ((a) < (b) ? (b) : (a))

}  // namespace quintok::expert::detail

// Where the compiler can, the functions that take most of the tables' time
// are built also for wider vector units and pick their build when the
// program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QUINTOK_WIDE_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define QUINTOK_WIDE_VECTORS
#endif
