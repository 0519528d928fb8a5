#pragma once
// An M34250E2 on its adaptor: 2048 words of 9 bits, one-time programmable, shifted in and
// out through a clocked serial port.
//
// Pins: VDD on pin 7 (2.5-5.5 V), the PROM-mode pin 11 (a VDD-level high selects the mode,
// with pins 12 and 16 low), VPP on pin 15, the clock on pin 17 (idle high), the data pin
// 18 (the part samples it at each rising clock edge and, while it answers, pulls it low
// for a 0 bit, the new bit at each falling edge), the strobe on pin 19 (active low).
// A command byte comes first, least significant bit first, then a 16-bit address field
// (bits 0-10 the word address) and, for a program command, a 16-bit data field (bits 0-8):
//   35h program: the strobe's first low pulse programs the zeros of the data into the
//       word while VPP stands at 12-13 V (the pulse is measured), its second pulse starts
//       the word's answer over the next 16 clocks;
//   25h over-program: one low pulse of the strobe, measured and kept by address, under VPP;
//   15h read: one strobe pulse, then the answer.
// Blank words read 1FFh.
//
// DEVPROG_SIM_CHIP names: m34250e2, with the shared stuck=ADDRESS.BIT (a bit that never
// programs) and the model's own pulses=K (every word needs K pulses).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/serial_frame.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr std::uint32_t kM34250Words = 2048;
inline constexpr std::uint16_t kM34250Blank = 0x1FF;

class M34250 final : public ChipModel {
 public:
  explicit M34250(EpromPart cells);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint16_t word(std::uint32_t address) const { return std::uint16_t(cells_.read(address) & kM34250Blank); }
  const EpromCells& cells() const { return cells_; }
  // The over-program pulse the address last had, in ns (0: none).
  std::uint64_t overprogram_ns(std::uint32_t address) const;
  const RulesChecker& rules() const { return rules_; }

 private:
  enum class Stage : std::uint8_t { Command, Address, Data, Strobe, Answer };
  void rising_edge(bool data);
  void strobe_ended(std::uint64_t width_ns, int vpp_mv);

  EpromCells cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  ClockEdges clock_, strobe_;
  Stage stage_ = Stage::Command;
  FieldIn field_;
  std::uint8_t command_ = 0;
  std::uint32_t address_ = 0;
  std::uint16_t data_ = 0;
  int strobes_ = 0;
  std::uint64_t strobe_start_ = 0;
  int strobe_min_mv_ = 0, strobe_max_mv_ = 0;
  std::uint16_t answer_ = 0;
  int answered_ = 0;
  bool in_mode_ = false;
  std::unordered_map<std::uint32_t, std::uint64_t> overprogram_;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<M34250> make_m34250(std::string_view description);

}  // namespace sim::chips
