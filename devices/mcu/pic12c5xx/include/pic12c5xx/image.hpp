#pragma once
// The PIC12C508/509 image in the buffer: two bytes a device word (low byte first, the
// high byte at 4 bits), the configuration word's 5 bits at byte 1FFEh, the four 4-bit
// IDs at the words after program memory; its fields, and the checksum of the zone.

#include <array>
#include <cstdint>

#include "console/buffer.hpp"

namespace pic12c5xx {

inline constexpr std::uint32_t kConfigByte = 0x1FFE;
inline constexpr std::uint8_t kConfigMask = 0x1F, kErasedConfig = 0x1F, kErasedId = 0xF;

enum class Oscillator : std::uint8_t { LP = 0, XT = 1, IntRC = 2, ExtRC = 3 };

struct ConfigImage {
  std::uint8_t config = kErasedConfig;  // bits 1-0 oscillator, 2 watchdog, 3 code protection, 4 MCLR
  std::array<std::uint8_t, 4> ids{kErasedId, kErasedId, kErasedId, kErasedId};

  Oscillator oscillator() const { return Oscillator(config & 3); }
  bool watchdog() const { return config & 0x04; }
  bool unprotected() const { return config & 0x08; }
  bool mclr_pin() const { return config & 0x10; }
  void set_oscillator(Oscillator o) { config = std::uint8_t((config & ~3) | int(o)); }
  void set_bit(std::uint8_t mask, bool on) { config = std::uint8_t(on ? config | mask : config & ~mask); }
};

inline constexpr std::uint8_t kWatchdogBit = 0x04, kProtectionBit = 0x08, kMclrBit = 0x10;

// The device word at buffer byte `address` (even), at 12 bits.
std::uint16_t buffer_word(const console::Buffer& buffer, std::uint32_t address);

// config_from_buf, config_to_buf, config_blank: the values out of the buffer image, into
// it, and the erased values into both.
void config_from_buf(const console::Buffer& buffer, std::uint32_t id_start, ConfigImage& image);
void config_to_buf(const ConfigImage& image, std::uint32_t id_start, console::Buffer& buffer);
void config_blank(ConfigImage& image, std::uint32_t id_start, console::Buffer& buffer);

// pic12_checksum: the 12-bit words from byte 0 to byte 2 x id_start - 3 (code protection
// off: every program word but the last) or to byte 127 (on: the first 64 words), never
// past the buffer end, plus the 5 configuration bits.
std::uint16_t pic12_checksum(const console::Buffer& buffer, std::uint32_t id_start, std::uint32_t bufend,
                             const ConfigImage& image);

}  // namespace pic12c5xx
