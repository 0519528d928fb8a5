#pragma once
// The programming values an algorithm code of the electronic signature stands for.

#include <array>
#include <cstdint>
#include <optional>

namespace gal16v8 {

using Signature = std::array<std::uint8_t, 8>;

struct AlgorithmClass {
  int number = 0;  // 3 to 7, as sigcheck_gal returns it
  int vpp = 0;     // tenths of a volt, as setvop takes it
  int pulse_ms = 0;
  int erase_ms = 0;
};

// The class of an algorithm code; nothing for a code outside the table or, for class 7,
// a signature whose pulse or Vpp index lies beyond its table.
std::optional<AlgorithmClass> algorithm_class(int code, bool ns_maker, bool code5_from_signature,
                                              const Signature& signature);
// Class 7: erase pulse, programming pulse and Vpp from signature bytes 4 to 6.
std::optional<AlgorithmClass> class7_from_signature(const Signature& signature);

// The highest Vop level a ramp may reach: 20.0 V.
inline constexpr int kVppCeiling = 200;

}  // namespace gal16v8
