#pragma once
// Bipolar fuse PROMs on their adaptors, one in the socket. Every bit of a cell is a fuse;
// a blown fuse never comes back. The part's supply pin takes VCC (4.5-5.5 V) and, for a
// blow, the fuse rail (VHH switched onto the same pin); the adaptor's fuse current source
// takes the programming supply on socket pin 5. A fuse blows after its number of blow
// cycles (default 1), or never.
//
// 82HS series (`82hs195` 4K x 4, `82hs321` 4K x 8, `82hs641` 8K x 8, `82hs191` 2K x 8,
//   `82hs187` and `82hs189` 1K x 8 registered): blank fuses read 1. Output i is chosen
//   for a blow by its select pin (pins 33-40) high; with the rail at 8.75-10.0 V and
//   23-25 V on pin 5, a fall of the output enable (active low) blows the fuse of every
//   chosen output at the address. The registered parts load their output register from
//   the addressed cell on a rising clock (pin 26), or from the initialization byte while
//   the initialization select (pin 28) is low; a blow with that pin low blows the
//   initialization byte. The outputs drive while the enable is low and no rail is on.
// MB71 series (sixteen types in ten pin groups): blank fuses read 0. The adaptor holds two
//   output-select registers, transparent from pins 33-40 while their strobe (pin 2, pin 3)
//   is high; the group's table tells which register pattern chooses output i. With the
//   rail at 6.5-7.5 V, 24-25.5 V on pin 5, the program enable pin and the program strobe
//   (a TTL pin, or bit 2 of latch EFh) high, a register choosing an output is one blow
//   cycle of that fuse. The outputs drive while every output-enable pin is low.
//
// DEVPROG_SIM_CHIP: the model name (a blank part), or MODEL+FLAGS (MODEL:blank+FLAGS):
// stuck=ADDR.BIT (never blows), slow=ADDR.BIT (one cycle more), blown=ADDR.BIT (blown from
// the start), pulses=K (every fuse needs K cycles, 1-1000), init=HH (the registered
// parts' initialization byte as it reads); ADDR decimal or hex after 0x.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/data_outputs.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class FusePromSeries : std::uint8_t { Hs82, Mb71 };

struct FusePromForm;

// One blow cycle the part took: the cell (kInitByte: the initialization byte) and the
// outputs chosen.
struct BlowCycle {
  std::uint32_t address = 0;
  std::uint8_t outputs = 0;
  std::uint64_t time_ns = 0;
};
inline constexpr std::uint32_t kInitByte = 0xFFFFFFFF;

struct FusePromFaults {
  std::vector<std::pair<std::uint32_t, int>> stuck, slow, blown;
  int pulses = 1;
  std::optional<std::uint8_t> init;
};

class FusePromPart final : public ChipModel {
 public:
  FusePromPart(const FusePromForm& form, FusePromFaults faults);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  // The cell as it reads (4 or 8 bits).
  std::uint8_t cell(std::uint32_t address) const;
  std::uint8_t init_byte() const;
  std::uint32_t size() const;
  const std::vector<BlowCycle>& cycles() const { return cycles_; }
  // Cycles that chose bit `bit` of the cell.
  int cycles_at(std::uint32_t address, int bit) const;
  const RulesChecker& rules() const { return rules_; }

 private:
  struct Rails {
    bool powered, blow_levels;
    int rail_mv;
  };
  void blow(std::uint32_t address, std::uint8_t outputs, std::uint64_t now);
  void hs82(Socket& socket, const SocketLevels& l, const Rails& r, std::uint64_t now);
  void mb71(Socket& socket, const SocketLevels& l, const Rails& r, std::uint64_t now);
  std::uint32_t address_on(const SocketLevels& l) const;
  bool enabled(const SocketLevels& l) const;
  std::uint8_t value(std::uint32_t address) const;

  const FusePromForm& form_;
  FusePromFaults faults_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::vector<std::uint8_t> blown_;       // a bit a fuse, 1 = blown
  std::vector<std::uint16_t> counts_;     // cycles so far, 8 a cell (the init byte last)
  std::vector<BlowCycle> cycles_;
  std::optional<std::pair<SocketLevels, std::uint8_t>> last_;  // with latch EFh
  bool enable_was_low_ = false, clock_was_high_ = false, blowing_ = false;
  int blowing_output_ = -1;
  std::uint8_t register_ = 0;
  std::array<std::uint8_t, 2> select_{};  // the MB71 adaptor's select registers
  DataOutputs outputs_;
};

// The part a description names, or null with `error`.
std::unique_ptr<FusePromPart> make_fuse_prom(std::string_view description, std::string& error);
// The model names of each 82HS (series Hs82) or MB71 type index, e.g. "82hs191", "mb7124".
std::string fuse_prom_model(FusePromSeries series, int type);

}  // namespace sim::chips
