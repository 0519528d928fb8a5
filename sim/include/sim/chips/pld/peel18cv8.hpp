#pragma once
// An electrically erasable PEEL18CV8 part as its programming mode behaves, and the
// four-socket gang adaptor that holds four of them.
//
// With the supply on and VHH on pin 11 the part takes two mode pins (12, 13: 00 erase,
// 10 read, 11 program), a 4-bit row code (pins 15-18) and, on the rising edge of the
// clock (pin 21), a column code from the data pins 22-29 (bit 0 on pin 22). Each part
// has its own Vpp pin. In read mode, with its Vpp at a programming level, it drives the
// addressed byte onto the data pins (a 0 cell pulls its pin low). In program mode the
// clock low with its Vpp at the programming level is a programming pulse (at least
// 10 ms): at its end every cell of the addressed byte whose data bit is 1 is programmed
// to 0. In erase mode the erase level on pin 21 (at least 10 ms) sets every cell and
// clears the security cell; in program mode the security level on pin 19 (at least
// 100 ms) secures the part, which then reads every cell as 1.
//
// Cells by row code: 1-9 carry eight cells in column codes 1-36, row code 10 two (bits 0
// and 1); column code 37 of row codes 1-8 carries four architecture cells on bits 1,
// 3, 5 and 7.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/chips/pld/peel_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr int kPeel18RowCodes = 16, kPeel18ColumnCodes = kPeelColumnCodes, kPeel18ArchColumnCode = 37;
// The data sheet's levels: Vpp 15.2 V for programming, 15.7 V erase, 15.6 V security.
inline constexpr int kPeel18VppMv = 15200, kPeel18EraseMv = 15700, kPeel18SecurityMv = 15600;

struct Peel18cv8Part {
  int program_ms = 10, erase_ms = 10, security_ms = 100;
  bool secured = false;
  std::vector<std::pair<int, int>> stuck, slow;  // (row code x 8 + data bit, column code)
};

struct Peel18cv8Lines {
  int vcc_mv = 0, vhh_mv = 0, vpp_mv = 0, erase_mv = 0, security_mv = 0, logic_mv = 0;
  bool clock = false;
  int mode = 0;  // pin 12 bit 0, pin 13 bit 1
  int row = 0;
  std::uint8_t data = 0;
};

class Peel18cv8Chip final : public PeelModeState<kPeel18RowCodes> {
 public:
  explicit Peel18cv8Chip(Peel18cv8Part part);

  using Output = PeelOutput;
  std::optional<Output> update(const Peel18cv8Lines& lines, std::uint64_t now_ns);
  std::uint8_t cell_mask(int row, int column) const override;

 private:
  void pulse_ended(std::uint64_t now_ns);

  Peel18cv8Part part_;
  bool clock_ = false;
  int column_ = 0, row_ = 0;
  std::uint8_t data_ = 0;
  std::optional<PeelPulse> on_;
};

struct Peel18cv8Wiring {
  int vcc = 30, vhh = 11;
  std::array<int, 4> vpp{14, 1, 5, 7};  // TEXTOOL 1 to 4
  std::array<int, 2> mode{12, 13};
  int clock = 21;  // also the erase level
  int security = 19;
  std::array<int, 4> row{15, 16, 17, 18};
  std::array<int, 8> data{22, 23, 24, 25, 26, 27, 28, 29};
};

class Peel18cv8Gang final : public PeelGang<Peel18cv8Chip, Peel18cv8Lines> {
 public:
  explicit Peel18cv8Gang(const std::array<std::optional<Peel18cv8Part>, 4>& parts, Peel18cv8Wiring wiring = {});

 private:
  Peel18cv8Lines lines(const Socket& socket, int s) const override;
  int socket_pin(const std::string& pin, int s) const override;

  Peel18cv8Wiring wiring_;
};

inline constexpr const char* kPeel18Model = "peel18";

// Parts by name: peel18 (four blank parts), peel18:S1,S2,S3,S4 with the kind
// cv8 and the shared faults stuck=LINE.COLUMN and slow=LINE.COLUMN (LINE = row code x
// 8 + data bit, COLUMN the column code), pulse=MS, secured.
std::unique_ptr<Peel18cv8Gang> make_peel18cv8_gang(std::string_view name);
std::unique_ptr<ChipModel> make_peel18cv8_chip(std::string_view name);

}  // namespace sim::chips
