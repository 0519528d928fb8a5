#pragma once
// The ATF1508 through its IEEE 1149.1 port, on the test-port toolkit.
//
// Socket pins: supply on pins 31 and 32; TMS pin 17, TDO pin 18, TDI pin 19, TCK pin 21;
// the programming voltage on pin 9. The instruction register has 10 bits: 059h the
// 32-bit identification code, 280h a 10-bit register whose value 1B9h opens the
// programming mode (any other value closes it), 2A1h the 11-bit row address, 290h the
// 326-bit row register, 291h, 292h and 293h the 32-, 4- and 16-bit registers of rows 256,
// 512 and 768. Rows 0-11, 12-107, 128-223 and 224-250 have 326 cells. In the programming
// mode, time in Run-Test/Idle acts: under 28Ch (at least 10 ms) the addressed row is
// fetched, and the row registers capture it; under 29Eh (10-100 ms, Vop on pin 9) the
// register last updated writes its 0 bits into the addressed row, when it is the row's
// register; 29Eh right after 2B3h (100 ms-1 s) erases every cell. The security fuse is
// cell 3 of row 512: once it is 0, 291h after a fetch of row 512 is 33 bits long and
// its last bit reads 1 (0 on an open part).

#include <cstdint>
#include <map>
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

inline constexpr std::uint32_t kAtf1508Idcode = 0x0150803F;
inline constexpr TapPins kAtf1508TapPins{21, 17, 19, 18};

struct Atf1508Part {
  std::uint32_t idcode = kAtf1508Idcode;
  std::vector<Cell> stuck;  // (row address, cell)
  bool secured = false;
  bool programmed = false;
};

// Supply 4.5-5.5 V, at most 7.0 V; pin 9 at most 13.0 V, a programming level from 9 V;
// every other pin at most 7.0 V.
PartRules atf1508_rules();

class Atf1508Chip final : public ChipModel {
 public:
  explicit Atf1508Chip(Atf1508Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Atf1508Part& part() const { return part_; }
  bool powered() const { return powered_; }
  bool secured() const;
  // The row's cells (empty for an address without a row).
  const std::vector<bool>& row(int address) const;
  int writes() const { return writes_; }
  int erases() const { return erases_; }
  int fetches() const { return fetches_; }
  // The time in Run-Test/Idle of the writes, erases and fetches the part acted on.
  std::uint64_t acted_ns() const { return acted_ns_; }
  const TapController& tap() const { return tap_; }

 private:
  void idle(std::uint32_t instruction, std::uint64_t ns);
  void define_registers();
  TapBits fetched_for(std::uint32_t instruction) const;
  void forward(Socket& socket);

  Atf1508Part part_;
  RulesChecker rules_;
  TapController tap_;
  std::map<int, std::vector<bool>> rows_;
  std::map<int, std::vector<bool>> stuck_;
  bool powered_ = false, isp_ = false, erase_armed_ = false;
  int address_ = 0, fetched_ = -1;
  TapBits fetched_bits_;
  std::uint32_t updated_instruction_ = 0;
  TapBits updated_;
  int vop_mv_ = 0;
  std::uint64_t now_ns_ = 0;
  int writes_ = 0, erases_ = 0, fetches_ = 0;
  std::uint64_t acted_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// DEVPROG_SIM_CHIP: "atf1508" (a blank part), or "atf1508:" one description, blank or
// programmed, with id=HHHHHHHH, stuck=ROW.CELL and secured.
std::unique_ptr<Atf1508Chip> make_atf1508(std::string_view description, std::string& error);

}  // namespace sim::chips
