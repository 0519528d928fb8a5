#pragma once
// The CDP18U42, a 256-byte CMOS EPROM, on its adaptor: D0-D7 on socket pins 1-8, A0-A7
// on pins 9-16, the chip select (active low) on pin 26, the program strobe (active low)
// on pin 25, VDD on pin 32 and the programming supply on pins 30 and 31, which carry
// VDD between pulses. Erased cells read 0; a program pulse (chip select and program
// strobe low, the programming level on pins 30-31) of at least 10 ms sets the 1 bits of
// the data on pins 1-8. The outputs drive while the part is selected, the program
// strobe is high and no programming level is on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"

namespace sim::chips {

class Cdp18u42 final : public ChipModel {
 public:
  explicit Cdp18u42(const EpromPart& part) : part_(part), pulses_at_(part.cells, 0) {}

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint8_t byte(std::uint32_t address) const { return std::uint8_t(part_.cells.read(address)); }
  // Every program pulse the part saw at the address, kept or not.
  int pulses_at(std::uint32_t address) const { return address < pulses_at_.size() ? pulses_at_[address] : 0; }
  const RulesChecker& rules() const { return part_.rules; }
  // The pulses that counted, and their length.
  const EpromCells& cells() const { return part_.cells; }

 private:
  SocketedEprom part_;
  std::vector<int> pulses_at_;
  std::optional<SocketLevels> levels_;
  bool was_programming_ = false;
};

// "cdp18u42" a blank part; "cdp18u42:blank+FLAGS" (or "cdp18u42+FLAGS") with the shared
// faults stuck=ADDRESS.BIT, slow=ADDRESS.BIT and pulse=MS, and its own notblank=HH (that
// address holds FFh). Nothing for any other text.
std::unique_ptr<Cdp18u42> make_cdp18u42(std::string_view description);

}  // namespace sim::chips
