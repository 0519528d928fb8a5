#include <algorithm>
#include <array>

#include "shell/byte_sums.hpp"
#include "shell/checksum.hpp"

namespace shell {
namespace {

std::uint32_t masked_sum(const console::Buffer& buffer, std::uint64_t first, std::uint64_t last, std::uint8_t mask) {
  if (first > last) return 0;
  const std::uint64_t count = last - first + 1;
  const std::uint64_t length = buffer.BufferLength();
  std::uint64_t inside = 0;
  std::uint64_t total = 0;
  if (first < length) {
    inside = std::min(last + 1, length) - first;
    total = sums::masked_bytes(buffer.bytes(std::uint32_t(first), std::uint32_t(inside)), mask);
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
