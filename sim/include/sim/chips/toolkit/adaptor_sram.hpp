#pragma once
// The SRAM on a self-programming MCU adaptor: the external memory the part's bootstrap
// firmware programs its EPROM from (and dumps it into). The programmer fills it and
// reads it back through its data pins, with a write strobe and an output enable (both
// active low); its address comes either from a counter on the adaptor (a step on each
// rising edge of the clock, back to the first address while its reset is high) or
// straight from address pins.

#include <cstdint>
#include <optional>
#include <vector>

namespace sim::chips {

class AdaptorSram {
 public:
  // `fault`: the cell at that offset reads back with every bit inverted.
  explicit AdaptorSram(std::uint32_t bytes = 0x8000, std::optional<std::uint32_t> fault = std::nullopt)
      : cells_(bytes, 0xFF), fault_(fault) {}

  std::uint32_t size() const { return std::uint32_t(cells_.size()); }
  // Addresses wrap at the size, as the unconnected high address lines do.
  std::uint8_t read(std::uint32_t address) const {
    const std::uint32_t a = address % size();
    return fault_ && *fault_ == a ? std::uint8_t(~cells_[a]) : cells_[a];
  }
  void write(std::uint32_t address, std::uint8_t value) { cells_[address % size()] = value; }

 private:
  std::vector<std::uint8_t> cells_;
  std::optional<std::uint32_t> fault_;
};

// The adaptor's address counter.
class AddressCounter {
 public:
  // The clock and reset levels as they stand now.
  void levels(bool clock_high, bool reset_high) {
    if (reset_high)
      address_ = 0;
    else if (clock_high && !clock_high_)
      ++address_;
    clock_high_ = clock_high;
  }
  std::uint32_t address() const { return address_; }

 private:
  std::uint32_t address_ = 0;
  bool clock_high_ = true;
};

}  // namespace sim::chips
