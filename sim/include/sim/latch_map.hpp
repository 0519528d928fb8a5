#pragma once
// Latch select codes and read indices of the programmer.

#include <cstdint>

namespace sim::latch {

inline constexpr std::uint8_t kAdaptorId = 0x00;     // read, later model
inline constexpr std::uint8_t kExtendedFirst = 0x01; // extended latches 01h-07h, later model
inline constexpr std::uint8_t kExtendedLast = 0x07;
inline constexpr std::uint8_t kTtl = 0xE0;           // E0h-E4h, pins 8g+1..8g+8; read: pin levels
inline constexpr std::uint8_t kVopDac = 0xE5;
inline constexpr std::uint8_t kVhhDac = 0xE6;
inline constexpr std::uint8_t kVccDac = 0xE7;        // read: start button of the later model (bit 0)
inline constexpr std::uint8_t kVopEnable = 0xE8;     // E8h-ECh, one bit a pin
inline constexpr std::uint8_t kVccEnable = 0xED;     // EDh, EEh
inline constexpr std::uint8_t kOtherEnable = 0xEF;
inline constexpr std::uint8_t kVhhEnable = 0xF0;     // F0h-F4h, one bit a pin
inline constexpr std::uint8_t kVhhEnableC = 0xF5;    // F5h, F6h
inline constexpr std::uint8_t kOther1 = 0xF7;        // bit 3: LED
inline constexpr std::uint8_t kSwitchF8 = 0xF8;

inline constexpr std::uint8_t kLedBit = 0x08;
inline constexpr std::uint8_t kSignatureIndex = 0xE1;       // model signature during the model test
inline constexpr std::uint8_t kSignatureBits = 0xA2;        // set on the earlier model
inline constexpr std::uint8_t kEarlierButtonIndex = 0xE4;   // bit 7
inline constexpr std::uint8_t kLaterButtonIndex = 0xE7;     // bit 0
inline constexpr std::uint8_t kStatusIndex = 0xE7;          // bit 1: over-current, both models
inline constexpr std::uint8_t kOvercurrentBit = 0x02;

inline constexpr int kPins = 40;
inline constexpr std::uint64_t kAllPins = (std::uint64_t(1) << kPins) - 1;

// Pin n (1..40) is bit n-1 of a 40-bit pin word, bit (n-1)%8 of group (n-1)/8.
constexpr std::uint64_t pin_bit(int pin) { return std::uint64_t(1) << (pin - 1); }

}  // namespace sim::latch
