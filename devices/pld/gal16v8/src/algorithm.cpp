#include "gal16v8/algorithm.hpp"

namespace gal16v8 {

std::optional<AlgorithmClass> class7_from_signature(const Signature& sig) {
  constexpr std::array<int, 8> kErase{10, 25, 50, 100, 200, 400, 800, 0};
  constexpr std::array<int, 14> kPulse{0, 1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200};
  const unsigned erase = (sig[4] >> 2) & 0x07;
  const unsigned pulse = 8u * (sig[5] & 0x01) + (sig[4] >> 5);
  const unsigned vpp = 4u * (sig[6] & 0x07) + (sig[5] >> 6);
  if (pulse >= kPulse.size() || vpp > 30) return std::nullopt;
  return AlgorithmClass{7, 50 + 5 * int(vpp), kPulse[pulse], kErase[erase]};
}

std::optional<AlgorithmClass> algorithm_class(int code, bool ns, bool code5_from_signature, const Signature& sig) {
  switch (code) {
    case 0:
    case 1: return AlgorithmClass{3, 157, 80, 100};
    case 2: return AlgorithmClass{4, 164, 10, 100};
    case 3: return ns ? AlgorithmClass{5, 155, 10, 100} : AlgorithmClass{5, 145, 40, 100};
    case 5:
      if (code5_from_signature) return class7_from_signature(sig);
      [[fallthrough]];
    case 4: return ns ? AlgorithmClass{6, 150, 40, 100} : AlgorithmClass{6, 140, 80, 100};
    default: return std::nullopt;
  }
}

}  // namespace gal16v8
