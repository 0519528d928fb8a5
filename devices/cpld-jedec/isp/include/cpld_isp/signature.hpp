#pragma once
// The programming signature (PES) of the pLSI and ispLSI parts, decoded from its packed
// bits (bit i of the register is bit i mod 8 of byte i / 8), and the programming levels
// and ramps its VIEP code stands for.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace cpld_isp {

struct IspSignature {
  std::uint8_t program_select = 0, algorithm = 0, device_id = 0, manufacturer = 0;
  std::uint8_t verify = 0, erase = 0, program = 0, viep = 0, viev = 0;
  friend bool operator==(const IspSignature&, const IspSignature&) = default;
};

// Formats 0 and 1: byte fields from bit 0; format 2: the packed 32-bit form, whose
// program select follows from the device ID (00h for BEh, else FFh), whose algorithm
// ID 21 reads as 37 and whose manufacturer is A1h for the high-voltage types, FFh else.
IspSignature decode_signature(std::span<const std::uint8_t> bits, int format, bool high_voltage);

inline constexpr int kEraseCodes = 7, kProgramCodes = 14, kViepCodes = 31;

// The levels of a VIEP code 0-30, in the DAC codes of setvop and setvhh: Vop 50 + 5 x
// code (tenths of a volt), VHH from its table; nothing for a code without an entry.
std::optional<std::uint16_t> vop_level(int viep);
std::optional<std::uint16_t> vhh_level(int viep);

// The levels of a ramp from `start` to `end`, one a step: start, start + step, ... while
// below end + 2; then, in steps of 1, end + 1 and end; in steps of 2, end + 1 twice (the
// last level set is end + 1).
std::vector<std::uint16_t> ramp_levels(int start, int end, int step);

}  // namespace cpld_isp
