#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "shell/checksum.hpp"

namespace shell {
namespace {

#if defined(__SSE2__)
// Sixteen bytes a step: the sum of absolute differences against zero adds each group of
// eight bytes into a 64-bit lane.
std::uint64_t sum_bytes(std::span<const std::uint8_t> bytes, std::uint8_t mask) {
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  const __m128i m = _mm_set1_epi8(char(mask));
  const __m128i zero = _mm_setzero_si128();
  __m128i a = zero, b = zero;
  for (; n >= 32; n -= 32, p += 32) {
    const __m128i x = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), m);
    const __m128i y = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), m);
    a = _mm_add_epi64(a, _mm_sad_epu8(x, zero));
    b = _mm_add_epi64(b, _mm_sad_epu8(y, zero));
  }
  alignas(16) std::uint64_t lanes[2];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), _mm_add_epi64(a, b));
  std::uint64_t total = lanes[0] + lanes[1];
  for (; n > 0; --n) total += *p++ & mask;
  return total;
}
#else
// Bytes are added column-wise into 16-bit lanes, a row of kLanes bytes at a time; a lane
// takes at most kRows bytes before it is added into the total.
constexpr std::size_t kLanes = 32;
constexpr std::size_t kRows = 256;  // 256 x FFh still fits in 16 bits

std::uint64_t sum_bytes(std::span<const std::uint8_t> bytes, std::uint8_t mask) {
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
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
#endif

std::uint32_t masked_sum(const console::Buffer& buffer, std::uint64_t first, std::uint64_t last, std::uint8_t mask) {
  if (first > last) return 0;
  const std::uint64_t count = last - first + 1;
  const std::uint64_t length = buffer.BufferLength();
  std::uint64_t inside = 0;
  std::uint64_t total = 0;
  if (first < length) {
    inside = std::min(last + 1, length) - first;
    total = sum_bytes(buffer.bytes(std::uint32_t(first), std::uint32_t(inside)), mask);
  }
  total += (count - inside) * (console::kOutsideByte & mask);
  return std::uint32_t(total);
}

}  // namespace

std::uint32_t byte_sum(const console::Buffer& buffer, std::uint64_t first, std::uint64_t last) {
  return masked_sum(buffer, first, last, 0xFF);
}

std::uint32_t nibble_sum(const console::Buffer& buffer, std::uint64_t first, std::uint64_t last) {
  return masked_sum(buffer, first, last, 0x0F);
}

std::uint32_t byte_sum_without(const console::Buffer& buffer, std::uint64_t first, std::uint64_t last,
                               std::span<const AddressRange> left_out) {
  std::vector<AddressRange> ranges(left_out.begin(), left_out.end());
  std::sort(ranges.begin(), ranges.end(), [](const AddressRange& a, const AddressRange& b) { return a.first < b.first; });
  std::uint32_t sum = byte_sum(buffer, first, last);
  std::uint64_t covered = first;  // left-out bytes below this are already taken off
  for (const AddressRange& r : ranges) {
    const std::uint64_t from = std::max<std::uint64_t>({r.first, first, covered});
    const std::uint64_t to = std::min<std::uint64_t>(r.last, last);
    if (from > to) continue;
    sum -= byte_sum(buffer, from, to);
    covered = to + 1;
  }
  return sum;
}

std::uint32_t CalcSum(const console::Buffer& buffer, const ZoneGlobals& zone) {
  return byte_sum(buffer, zone.bufstart, zone.bufend);
}

}  // namespace shell
