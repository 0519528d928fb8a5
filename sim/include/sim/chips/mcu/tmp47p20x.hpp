#pragma once
// The TMP47P201/202 in its PROM mode on its adaptor: the address is taken from pins 1-8
// (low byte) and 9-16 (high byte) on the rising edge of pin 19 and held; data on pins
// 33-40. The part is in PROM mode with VCC on pin 30 (and 28), VHH switched onto its mode
// pin 29 and pin 24 high. A program pulse is pins 21 (PGM) and 22 (CE) low with
// pin 23 (OE) high and Vpp on pin 28; the outputs drive with OE low, PGM high and CE low,
// or at Vpp with CE high (program verify). A pulse at F800h with 00h on the data pins
// sets the security bit. Cells go from 1 to 0 only (sim/chips/toolkit/eprom_cells.hpp).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/prom_mode.hpp"

namespace sim::chips {

class Tmp47p20x final : public ChipModel {
 public:
  // `size`: the bytes of the array (no data sheet gives it here: the caller does).
  explicit Tmp47p20x(EpromPart cells);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const EpromCells& cells() const { return cells_; }
  bool secured() const { return secured_; }
  // The widths of the program pulses the part measured at an address.
  std::vector<std::uint64_t> pulses_at(std::uint32_t address) const;
  std::size_t pulse_count() const { return pulses_.size(); }

 private:
  EpromCells cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  bool latch_high_ = false;
  std::uint32_t address_ = 0;
  bool secured_ = false;
  PromPulse pulse_;
  std::vector<std::pair<std::uint32_t, std::uint64_t>> pulses_;
};

// A blank part of `size` bytes, in the grammar of sim/part_description.hpp:
//   tmp47p20x             a blank part
//   tmp47p20x:blank+FLAGS stuck=ADDRESS.BIT, slow=ADDRESS.BIT, pulse=MS, pulses=K
std::unique_ptr<Tmp47p20x> make_tmp47p20x(std::string_view description, std::uint32_t size);

}  // namespace sim::chips
