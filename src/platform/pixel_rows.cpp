// One body of pixel rows (pixel_rows.inl), built for four pixels at a time, which every x86-64
// runs, and for eight where the processor has AVX2. Each lies in a namespace of this file alone, so
// that nothing built for AVX2 can stand in for code that any processor must run.
#include "platform/pixel_rows.h"

#include <immintrin.h>

#include <cstring>
#include <vector>

namespace piying::platform {
namespace {

template <class T, int kBytes>
using Vector [[gnu::vector_size(kBytes)]] = T;

namespace plain {

constexpr const char* kName = "SSE2, 4 pixels at a time";
constexpr int kWidth = 4;
using Pixels = Vector<std::uint32_t, 4 * kWidth>;

bool AllZero(Pixels pixels) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(__m128i(pixels), __m128i{})) == 0xffff;
}
// One, two or three.
Pixels LoadSome(const std::uint32_t* from, int count) {
  const auto* at = reinterpret_cast<const __m128i*>(from);
  if (count == 1) return Pixels(_mm_cvtsi32_si128(static_cast<int>(from[0])));
  if (count == 2) return Pixels(_mm_loadl_epi64(at));
  return Pixels(
      _mm_unpacklo_epi64(_mm_loadl_epi64(at), _mm_cvtsi32_si128(static_cast<int>(from[2]))));
}
Pixels Reversed(Pixels pixels) { return Pixels(_mm_shuffle_epi32(__m128i(pixels), 0x1b)); }
void StoreSome(std::uint32_t* to, Pixels pixels, int count) {
  if (count >= 2) _mm_storel_epi64(reinterpret_cast<__m128i*>(to), __m128i(pixels));
  if (count != 2) to[count - 1] = pixels[count - 1];
}
// Two pixels side by side are read as one, from places that are taken out of the vector by way of
// memory, which costs less than taking each out on its own.
[[gnu::always_inline]] inline __m128i PairAt(const std::uint32_t* pixels, std::uint32_t at) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + at));
}
[[gnu::always_inline]] inline void LoadPairs(const std::uint32_t* pixels, Pixels at, Pixels& left,
                                             Pixels& right) {
  alignas(16) std::uint32_t places[kWidth];
  std::memcpy(places, &at, sizeof places);
  const __m128 one = _mm_castsi128_ps(
                   _mm_unpacklo_epi64(PairAt(pixels, places[0]), PairAt(pixels, places[1]))),
               two = _mm_castsi128_ps(
                   _mm_unpacklo_epi64(PairAt(pixels, places[2]), PairAt(pixels, places[3])));
  left = Pixels(_mm_castps_si128(_mm_shuffle_ps(one, two, 0x88)));
  right = Pixels(_mm_castps_si128(_mm_shuffle_ps(one, two, 0xdd)));
}

#include "platform/pixel_rows.inl"

}  // namespace plain

#pragma GCC push_options
#pragma GCC target("avx2")

namespace wide {

constexpr const char* kName = "AVX2, 8 pixels at a time";
constexpr int kWidth = 8;
using Pixels = Vector<std::uint32_t, 4 * kWidth>;

bool AllZero(Pixels pixels) { return _mm256_testz_si256(__m256i(pixels), __m256i(pixels)); }
__m256i FirstOnes(int count) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
Pixels LoadSome(const std::uint32_t* from, int count) {
  return Pixels(_mm256_maskload_epi32(reinterpret_cast<const int*>(from), FirstOnes(count)));
}
Pixels Reversed(Pixels pixels) {
  return Pixels(
      _mm256_permutevar8x32_epi32(__m256i(pixels), _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)));
}
void StoreSome(std::uint32_t* to, Pixels pixels, int count) {
  _mm256_maskstore_epi32(reinterpret_cast<int*>(to), FirstOnes(count), __m256i(pixels));
}
// As four at a time do, in both halves; the processor's own gathering is slower.
[[gnu::always_inline]] inline __m128i PairAt(const std::uint32_t* pixels, std::uint32_t at) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels + at));
}
[[gnu::always_inline]] inline __m128i PairsAt(const std::uint32_t* pixels, std::uint32_t a,
                                              std::uint32_t b) {
  return _mm_unpacklo_epi64(PairAt(pixels, a), PairAt(pixels, b));
}
[[gnu::always_inline]] inline void LoadPairs(const std::uint32_t* pixels, Pixels at, Pixels& left,
                                             Pixels& right) {
  alignas(32) std::uint32_t places[kWidth];
  std::memcpy(places, &at, sizeof places);
  const __m256 one = _mm256_castsi256_ps(_mm256_setr_m128i(PairsAt(pixels, places[0], places[1]),
                                                           PairsAt(pixels, places[4], places[5]))),
               two = _mm256_castsi256_ps(_mm256_setr_m128i(PairsAt(pixels, places[2], places[3]),
                                                           PairsAt(pixels, places[6], places[7])));
  left = Pixels(_mm256_castps_si256(_mm256_shuffle_ps(one, two, 0x88)));
  right = Pixels(_mm256_castps_si256(_mm256_shuffle_ps(one, two, 0xdd)));
}

#include "platform/pixel_rows.inl"

}  // namespace wide

#pragma GCC pop_options

}  // namespace

std::span<const PixelRows* const> RunnablePixelRows() {
  static const std::vector<const PixelRows*> kinds = [] {
    __builtin_cpu_init();
    std::vector<const PixelRows*> runnable{&plain::kRows};
    if (__builtin_cpu_supports("avx2")) runnable.push_back(&wide::kRows);
    return runnable;
  }();
  return kinds;
}

const PixelRows& BestPixelRows() {
  static const PixelRows& best = *RunnablePixelRows().back();
  return best;
}

}  // namespace piying::platform
