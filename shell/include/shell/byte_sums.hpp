#pragma once
// The sum of the bytes of a block, each ANDed with a mask first, in the forms the
// processor's vector units allow; the checksums take the widest the processor has,
// chosen when the program runs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace shell::sums {

using SumFunction = std::uint64_t (*)(const std::uint8_t* bytes, std::size_t count, std::uint8_t mask);

struct SumForm {
  const char* name;
  SumFunction sum;
};

// Every form this processor can run, the widest first.
std::vector<SumForm> runnable_forms();
// The widest of them.
SumFunction widest();

inline std::uint64_t masked_bytes(std::span<const std::uint8_t> bytes, std::uint8_t mask) {
  return widest()(bytes.data(), bytes.size(), mask);
}

}  // namespace shell::sums
