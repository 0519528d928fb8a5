#pragma once
// A Z86E40 in its EPROM mode on the z86e40-mcu adaptor.
//
// Supply: VCC on socket pin 1 (4.5-6.5 V). The part is in EPROM mode while pin 24 is
// low and a programming level (10 V or more) stands on pin 21 (reading) or on pin 5,
// its Vpp pin (programming). The address is pins 25-32 (bits 0-7) and 33-36 (bits
// 8-11), the data pins 9-16. In EPROM mode a low read strobe (pin 23) drives the byte
// at the address onto the data pins (FFh while the lock bit is set); a low pulse on
// pin 22 of 1-80 ms with Vpp at 12.0-13.0 V programs the zeros of the data pins into
// the byte at the address (never while the lock bit is set).
// Option mode: a programming level on pin 24 and on pin 5; each low pulse on pin 22 of
// 0.5-10 ms there programs the option the other pins select: pin 21 at a programming
// level the lock bit (EPROM protect), pin 21 low the RC oscillator select, pin 23 low
// the RAM protect.
//
// DEVPROG_SIM_CHIP names: z86e40, with the shared fault stuck=ADDRESS.BIT (ADDRESS
// decimal or 0x hex) and the model's own pulses=K (each cell needs K pulses).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr std::uint32_t kZ86e40Bytes = 4096;

class Z86e40Chip final : public ChipModel {
 public:
  explicit Z86e40Chip(EpromPart cells);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint8_t byte(std::uint32_t address) const { return std::uint8_t(cells_.read(address)); }
  const EpromCells& cells() const { return cells_; }
  bool lock_bit() const { return lock_; }
  bool rc_oscillator() const { return rc_; }
  bool ram_protect() const { return ram_protect_; }

 private:
  void pulse_ended(Socket& socket, std::uint64_t now);
  void forward_breaches(Socket& socket);

  EpromCells cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  std::optional<std::array<int, 3>> checked_;
  struct Pulse {
    std::uint64_t start_ns;
    bool option;
    std::uint32_t address;
    std::uint8_t data;
    int option_pin21_mv;
    bool pin21_low, pin23_low;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  bool lock_ = false, rc_ = false, ram_protect_ = false;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Z86e40Chip> make_z86e40_chip(std::string_view description);

}  // namespace sim::chips
