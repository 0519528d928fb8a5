#include "cpld_isp/signature.hpp"

#include <array>

namespace cpld_isp {

namespace {

std::uint8_t field(std::span<const std::uint8_t> bits, int first, int count) {
  unsigned value = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t n = std::size_t(first + i);
    if (n / 8 < bits.size() && (bits[n / 8] >> (n % 8) & 1)) value |= 1u << i;
  }
  return std::uint8_t(value);
}

constexpr std::array<std::uint16_t, 21> kVhh{84,  92,  100, 109, 117, 125, 134, 142, 150, 159, 167,
                                             175, 184, 192, 200, 209, 217, 225, 234, 242, 250};

}  // namespace

IspSignature decode_signature(std::span<const std::uint8_t> bits, int format, bool high_voltage) {
  IspSignature s;
  if (format == 2) {
    s.algorithm = field(bits, 0, 5);
    if (s.algorithm == 21) s.algorithm = 37;
    s.device_id = field(bits, 5, 8);
    s.program_select = s.device_id == 0xBE ? 0x00 : 0xFF;
    s.manufacturer = high_voltage ? 0xA1 : 0xFF;
    s.verify = field(bits, 13, 2);
    s.erase = field(bits, 15, 3);
    s.program = field(bits, 18, 4);
    s.viep = field(bits, 22, 5);
    s.viev = field(bits, 27, 5);
    return s;
  }
  s.program_select = field(bits, 0, 8);
  s.algorithm = field(bits, 8, 8);
  s.device_id = field(bits, 16, 8);
  s.manufacturer = field(bits, 24, 8);
  s.verify = field(bits, 32, 2);
  s.erase = field(bits, 34, 3);
  s.program = field(bits, 37, 4);
  s.viep = field(bits, 41, 5);
  s.viev = field(bits, 46, 5);
  return s;
}

std::optional<std::uint16_t> vop_level(int viep) {
  if (viep < 0 || viep >= kViepCodes) return std::nullopt;
  return std::uint16_t(50 + 5 * viep);
}

std::optional<std::uint16_t> vhh_level(int viep) {
  if (viep < 0 || viep >= kViepCodes) return std::nullopt;
  return kVhh[std::size_t(viep < int(kVhh.size()) ? viep : int(kVhh.size()) - 1)];
}

std::vector<std::uint16_t> ramp_levels(int start, int end, int step) {
  std::vector<std::uint16_t> levels;
  for (int v = start; v < end + 2; v += step) levels.push_back(std::uint16_t(v));
  levels.push_back(std::uint16_t(end + 1));
  levels.push_back(std::uint16_t(step == 1 ? end : end + 1));
  return levels;
}

}  // namespace cpld_isp
