#pragma once
// The text of the settings files: hexadecimal numbers separated by white space.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Reads one number after another as "%hx" does: white space skipped, an optional sign
// and "0x", then hexadecimal digits of either case.
class HexValueReader {
 public:
  explicit HexValueReader(std::string_view text) : text_(text) {}
  // The next number, or nullopt at the end of the text or at anything that is not a
  // number (reading stops there). A number that does not fit in 16 bits reads as
  // kTooLarge, which no setting accepts.
  std::optional<std::int32_t> next();
  // Nothing but white space is left: a nullopt from next() was the end, not a non-number.
  bool at_end() const;

  static constexpr std::int32_t kTooLarge = 0x10000;

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// value as "%hX" (or "%hx") writes it: 16-bit, hexadecimal without leading zeros.
std::string hex_value(std::int16_t value, bool lower_case = false);

}  // namespace shell
