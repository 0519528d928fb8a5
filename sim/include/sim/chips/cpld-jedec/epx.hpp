#pragma once
// An FX/EPX CPLD (FX740/FX780, EPX740/EPX780/EPX880) programmed through its test port,
// on the test-port toolkit. Its EPROM (EPX880: EEPROM) cells stand in a matrix of CFB x
// row (1-54) x position (0-74); a blank cell reads 0, a programmed one 1.
// Instructions (5 bits): 2 the 32-bit identification (the first bit out is the most
// significant bit of the first 16-bit word), 5 the 43-bit load register (even CFB word
// bits 0-15, odd CFB word bits 0-15, address bits 0-10, least significant first in),
// 6 reading: the first scan after the instruction is the 6-bit row select, the scans
// after it the read register (75 positions a CFB, the last CFB first, position 74
// first), 21 the program pulse, 18 erase preparation, 17 erase (erasable kinds only);
// under 21, 18 and 17 the data register is the 1-bit status, which a new instruction
// clears. A pulse is the time in Run-Test/Idle under the instruction with the
// programming voltage on the enable pin (pin 9): a program pulse programs the 1 bits of
// the loaded words at the loaded address (word bit l is position k + 5 l of pair p, row
// r) and sets the status; erase preparation and erase set it once they have lasted
// long enough, the erase clearing every cell. Security cells (row 50, position 33 of
// each pair) make the pair's CFBs read 1 in rows 1-53.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/tap_controller.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

struct EpxKind {
  const char* name = "";
  int cfbs = 8;
  // Address k + 32 r + 8 p with word bit l at bit l; doubled: 2 (k + 16 r + 8 p), bit l + 1.
  bool doubled = false;
  bool erasable = false;
  std::uint16_t id_high = 0, id_low = 0;
  std::vector<int> supply_pins;  // every one must carry VCC
};

// epx780, epx780q, epx740, epx740-68, epx880, epx880q; nullptr for another name.
const EpxKind* epx_kind(std::string_view name);

inline constexpr int kEpxRows = 54, kEpxPositions = 75;

struct EpxPart {
  const EpxKind* kind = nullptr;
  std::optional<std::uint32_t> id;  // another identification (first word high)
  std::vector<Cell> stuck;          // ROW = 100 x CFB + row, BIT = position: never programs
  bool secured = false;
  bool programmed = false;          // every cell programmed
  bool no_status = false;           // a program shot's status never comes
  bool no_erase = false;            // the erase never finishes
};

// Socket pins: programming enable 9 (VCC to read, Vop to program), TDI 13, TCK 14,
// TMS 15, TDO 16.
inline constexpr int kEpxEnablePin = 9;
inline constexpr TapPins kEpxTapPins{14, 15, 13, 16};

// Supply 4.5-5.5 V, at most 7.0 V; the enable pin at most 14.0 V, programming from
// 11.0 V; program pulses 0.1-50 ms at 11.5-13.0 V; erase preparation 0.2 ms and the
// erase 100 ms in all before their status comes.
inline constexpr std::uint64_t kEpxProgramMinNs = 100'000, kEpxPrepareNs = 200'000, kEpxEraseNs = 100'000'000;
PartRules epx_rules();

class EpxChip final : public ChipModel {
 public:
  explicit EpxChip(EpxPart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const EpxPart& part() const { return part_; }
  const EpxKind& kind() const { return kind_; }
  bool powered() const { return powered_; }
  bool cell(int cfb, int row, int position) const;
  void set_cell(int cfb, int row, int position, bool value);
  bool secured(int pair) const { return secured_[std::size_t(pair)]; }
  int program_pulses() const { return program_pulses_; }
  int erases() const { return erases_; }
  // The time of the pulses, erase preparations and erases the part acted on.
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  const TapController& tap() const { return tap_; }

 private:
  std::size_t index(int cfb, int row, int position) const;
  TapBits read_register() const;
  void pulse_ended(std::uint32_t instruction, std::uint64_t now_ns, std::uint64_t width_ns, int vop_mv);
  void program_shot();
  void forward(Socket& socket);

  EpxPart part_;
  const EpxKind& kind_;
  RulesChecker rules_;
  TapController tap_;
  std::vector<bool> cells_, stuck_;
  std::array<bool, 4> secured_{};
  std::uint16_t even_ = 0, odd_ = 0, address_ = 0;
  int row_ = 0;
  bool row_select_ = true;  // the next scan under instruction 6 selects the row
  bool status_ = false;
  bool prepared_ = false;
  std::uint64_t erase_ns_ = 0, prepare_ns_ = 0;
  bool pulsing_ = false, shot_armed_ = false;
  std::uint64_t pulse_since_ns_ = 0;
  int pulse_mv_ = 0;
  bool powered_ = false;
  int program_pulses_ = 0, erases_ = 0;
  std::uint64_t pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// The model DEVPROG_SIM_CHIP names: a kind's name (a blank part), or the name with ":"
// and one description, blank or programmed, with the shared faults id=HHHHHHHH,
// stuck=ROW.BIT (ROW = 100 x CFB + row) and secured, and the flags nostatus and noerase.
std::unique_ptr<EpxChip> make_epx(std::string_view description, std::string& error);
std::unique_ptr<EpxChip> blank_epx(const EpxKind& kind);

}  // namespace sim::chips
