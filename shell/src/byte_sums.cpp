#include "shell/byte_sums.hpp"

#include <algorithm>
#include <array>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SHELL_SUMS_X86 1
#endif

namespace shell::sums {
namespace {

// Bytes are added column-wise into 16-bit lanes, a row of kLanes bytes at a time; a lane
// takes at most kRows bytes before it is added into the total.
constexpr std::size_t kLanes = 32;
constexpr std::size_t kRows = 256;  // 256 x FFh still fits in 16 bits

std::uint64_t sum_lanes(const std::uint8_t* p, std::size_t n, std::uint8_t mask) {
  std::uint64_t total = 0;
  while (n >= kLanes) {
    std::array<std::uint16_t, kLanes> lanes{};
    const std::size_t rows = std::min(n / kLanes, kRows);
    for (std::size_t r = 0; r < rows; ++r, p += kLanes)
      for (std::size_t j = 0; j < kLanes; ++j) lanes[j] = std::uint16_t(lanes[j] + (p[j] & mask));
    for (std::uint16_t lane : lanes) total += lane;
    n -= rows * kLanes;
  }
  for (; n > 0; --n) total += *p++ & mask;
  return total;
}

#if defined(SHELL_SUMS_X86)
// The sum of absolute differences against zero adds each group of eight bytes into a
// 64-bit lane; four registers a step keep the loads in flight.
__attribute__((target("sse2"))) inline __m128i sad16(const std::uint8_t* p, __m128i mask) {
  return _mm_sad_epu8(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), mask), _mm_setzero_si128());
}

__attribute__((target("sse2"))) std::uint64_t sum_sse2(const std::uint8_t* p, std::size_t n, std::uint8_t mask) {
  const __m128i m = _mm_set1_epi8(char(mask));
  const __m128i zero = _mm_setzero_si128();
  __m128i a = zero, b = zero, c = zero, d = zero;
  for (; n >= 64; n -= 64, p += 64) {
    a = _mm_add_epi64(a, sad16(p, m));
    b = _mm_add_epi64(b, sad16(p + 16, m));
    c = _mm_add_epi64(c, sad16(p + 32, m));
    d = _mm_add_epi64(d, sad16(p + 48, m));
  }
  for (; n >= 16; n -= 16, p += 16) a = _mm_add_epi64(a, sad16(p, m));
  alignas(16) std::uint64_t lanes[2];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), _mm_add_epi64(_mm_add_epi64(a, b), _mm_add_epi64(c, d)));
  std::uint64_t total = lanes[0] + lanes[1];
  for (; n > 0; --n) total += *p++ & mask;
  return total;
}

// Aligned loads: p is on a 32-byte boundary. A mask of FFh is no AND.
template <bool kMasked>
__attribute__((target("avx2"))) inline __m256i sad32(const std::uint8_t* p, __m256i mask) {
  __m256i x = _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
  if constexpr (kMasked) x = _mm256_and_si256(x, mask);
  return _mm256_sad_epu8(x, _mm256_setzero_si256());
}

// The bytes before the first 32-byte boundary one at a time; then the two halves of the
// rest side by side, 128 bytes of each a step (two streams keep more reads from memory in
// flight than one); then what is left 128 and 32 bytes a step.
template <bool kMasked>
__attribute__((target("avx2"))) std::uint64_t sum_avx2_form(const std::uint8_t* p, std::size_t n, std::uint8_t mask) {
  std::uint64_t head = 0;
  for (; n > 0 && reinterpret_cast<std::uintptr_t>(p) % 32 != 0; --n) head += *p++ & mask;
  const __m256i m = _mm256_set1_epi8(char(mask));
  const __m256i zero = _mm256_setzero_si256();
  __m256i a = zero, b = zero, c = zero, d = zero;
  const std::size_t half = n / 2 / 128 * 128;
  for (const std::uint8_t *q = p + half, *end = p + half; p < end; p += 128, q += 128) {
    a = _mm256_add_epi64(a, sad32<kMasked>(p, m));
    b = _mm256_add_epi64(b, sad32<kMasked>(p + 32, m));
    c = _mm256_add_epi64(c, sad32<kMasked>(p + 64, m));
    d = _mm256_add_epi64(d, sad32<kMasked>(p + 96, m));
    a = _mm256_add_epi64(a, sad32<kMasked>(q, m));
    b = _mm256_add_epi64(b, sad32<kMasked>(q + 32, m));
    c = _mm256_add_epi64(c, sad32<kMasked>(q + 64, m));
    d = _mm256_add_epi64(d, sad32<kMasked>(q + 96, m));
  }
  p += half;
  n -= 2 * half;
  for (; n >= 128; n -= 128, p += 128) {
    a = _mm256_add_epi64(a, sad32<kMasked>(p, m));
    b = _mm256_add_epi64(b, sad32<kMasked>(p + 32, m));
    c = _mm256_add_epi64(c, sad32<kMasked>(p + 64, m));
    d = _mm256_add_epi64(d, sad32<kMasked>(p + 96, m));
  }
  for (; n >= 32; n -= 32, p += 32) a = _mm256_add_epi64(a, sad32<kMasked>(p, m));
  alignas(32) std::uint64_t lanes[4];
  _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), _mm256_add_epi64(_mm256_add_epi64(a, b), _mm256_add_epi64(c, d)));
  std::uint64_t total = head + lanes[0] + lanes[1] + lanes[2] + lanes[3];
  for (; n > 0; --n) total += *p++ & mask;
  return total;
}

__attribute__((target("avx2"))) std::uint64_t sum_avx2(const std::uint8_t* p, std::size_t n, std::uint8_t mask) {
  return mask == 0xFF ? sum_avx2_form<false>(p, n, mask) : sum_avx2_form<true>(p, n, mask);
}
#endif

}  // namespace

std::vector<SumForm> runnable_forms() {
  std::vector<SumForm> forms;
#if defined(SHELL_SUMS_X86)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) forms.push_back({"avx2", sum_avx2});
  if (__builtin_cpu_supports("sse2")) forms.push_back({"sse2", sum_sse2});
#endif
  forms.push_back({"lanes", sum_lanes});
  return forms;
}

SumFunction widest() {
  static const SumFunction chosen = runnable_forms().front().sum;
  return chosen;
}

}  // namespace shell::sums
