#pragma once
// An MC68HC711G5 in its EPROM-like mode on the -68HC711G5-PL adaptor: the part's 16 KB
// EPROM at C000h-FFFFh, addressed and programmed directly, with no firmware involved.
//
// Supply: VDD on socket pins 30-32 (4.5-5.5 V, at most 7.0 V). The part is in its EPROM
// mode while it is powered and pin 29 stands at 4.5 V or more (VCC to read, Vpp to
// program; at most 13.5 V, a programming level from 7.0 V, only 1 ms after the supply
// has settled and gone 1 ms before it falls). The address is pins 1-16 (A0-A15), the
// data pins 33-40. With its chip enable (pin 21) low, pin 22 low drives the byte at the
// address onto the data pins (FFh outside the EPROM); pin 22 high with Vpp on pin 29 is
// a program pulse that writes the zeros the data pins held at its start. A pulse counts
// from the part's width (1 ms) when Vpp stayed in 12.0-13.0 V; one longer than 10 ms
// is a breach.
//
// DEVPROG_SIM_CHIP names: hc711g5, with the shared faults stuck=ADDRESS.BIT and
// slow=ADDRESS.BIT (the address as the part sees it, C000h-FFFFh, decimal or 0x hex),
// pulse=MS (the part needs pulses of MS ms) and the model's own pulses=K (every cell
// needs K pulses).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr std::uint32_t kHc711g5EpromStart = 0xC000, kHc711g5EpromBytes = 0x4000;

class Hc711g5Chip final : public ChipModel {
 public:
  struct Pulse {
    std::uint32_t address;
    std::uint64_t width_ns;
    bool counted;
  };

  explicit Hc711g5Chip(EpromPart cells);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint8_t byte(std::uint32_t address) const { return std::uint8_t(cells_.read(address)); }
  const EpromCells& cells() const { return cells_; }
  // Every program pulse the part saw, in order.
  const std::vector<Pulse>& pulses() const { return pulses_; }
  std::size_t pulses_at(std::uint32_t address) const;

 private:
  struct Running {
    std::uint64_t start_ns;
    std::uint32_t address;
    std::uint8_t data;
    int min_mv, max_mv;
  };
  void end_pulse(std::uint64_t now);

  EpromCells cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  std::optional<Running> pulse_;
  std::vector<Pulse> pulses_;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Hc711g5Chip> make_hc711g5_chip(std::string_view description);

}  // namespace sim::chips
