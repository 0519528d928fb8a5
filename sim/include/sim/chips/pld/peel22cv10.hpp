#pragma once
// An electrically erasable PEEL22CV10-family part as its programming mode behaves, and
// the four-socket gang adaptor that holds four of them.
//
// With the supply on and the programming level on pin 9 the part takes two mode pins
// (10, 11: 00 erase, 10 read, 11 program), a 5-bit row code (pins 15-19) and, on the
// rising edge of the strobe (pin 14), a 6-bit column from the data pins 24-29. Its
// enable pin raised in read mode drives the addressed cell byte onto the data pins
// 24-31 (bit 0 on pin 24): a 0 cell pulls its pin low, a bit without a cell is left
// alone. Enable raised in program mode is a programming pulse: at its end (at least
// 10 ms) every cell of the addressed byte whose data bit is 0 is programmed to 0; at
// row 27 it is the security pulse (100 ms), after which every cell reads 1. Enable
// raised in erase mode is the bulk erase (100 ms): every cell and the security cell
// back to 1.
//
// Cells: rows 0-15 of the array carry eight cells in each of columns 0-43, row 16 four
// (bits 0-3); the macrocell rows 17-26 carry their architecture cells in column 44 on
// bits 0 and 2 (two-cell parts) or 0, 2, 4 and 6; the four-cell 22CV10 parts have the
// zero bit (row 28, column 44, bit 0) and three signature bytes (rows 29-31, column 63).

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

inline constexpr int kPeelRowCodes = 32, kPeelColumns = kPeelColumnCodes;
inline constexpr int kPeelArchRow = 17, kPeelSecurityRow = 27, kPeelZeroRow = 28, kPeelSignatureRow = 29;
inline constexpr int kPeelArchColumn = 44, kPeelSignatureColumn = 63;
// The data sheets' programming levels on pin 9.
inline constexpr int kPeelVppMv = 15500, kGal22cv10VppMv = 14700;

struct Peel22cv10Part {
  int arch_cells = 2;          // architecture cells a macrocell: 2 or 4
  bool zero_and_signature = false;
  int vpp_mv = kPeelVppMv;
  int program_ms = 10, erase_ms = 100, security_ms = 100;
  bool secured = false;
  std::vector<std::pair<int, int>> stuck, slow;  // (row code x 8 + data bit, column)
};

// Levels on one part's pins.
struct Peel22cv10Lines {
  int vcc_mv = 0, vpp_mv = 0, logic_mv = 0;
  bool enable = false, strobe = false;
  int mode = 0;  // pin 10 bit 0, pin 11 bit 1
  int row = 0;   // pins 15-19
  std::uint8_t data = 0;  // pins 24-31, bit 0 on pin 24
};

class Peel22cv10Chip final : public PeelModeState<kPeelRowCodes> {
 public:
  explicit Peel22cv10Chip(Peel22cv10Part part);

  // The pins at now_ns; the byte it drives (cells only) and which bits carry a cell,
  // or nothing when it drives none.
  using Output = PeelOutput;
  std::optional<Output> update(const Peel22cv10Lines& lines, std::uint64_t now_ns);

  const Peel22cv10Part& part() const { return part_; }
  std::uint8_t cell_mask(int row, int column) const override;

 private:
  void pulse_ended(std::uint64_t now_ns);

  Peel22cv10Part part_;
  bool strobe_ = false, enable_ = false;
  int row_ = 0, column_ = 0;
  std::uint8_t data_ = 0xFF;  // the byte a programming pulse writes
};

// Programmer pins of the adaptor: all but the enables go to every socket.
struct Peel22cv10Wiring {
  std::array<int, 2> vcc{32, 36};
  int vpp = 9;
  std::array<int, 4> enable{12, 1, 5, 7};  // TEXTOOL 1 to 4
  std::array<int, 2> mode{10, 11};
  int strobe = 14;
  std::array<int, 5> row{15, 16, 17, 18, 19};
  std::array<int, 8> data{24, 25, 26, 27, 28, 29, 30, 31};
};

class Peel22cv10Gang final : public PeelGang<Peel22cv10Chip, Peel22cv10Lines> {
 public:
  explicit Peel22cv10Gang(const std::array<std::optional<Peel22cv10Part>, 4>& parts, Peel22cv10Wiring wiring = {});

 private:
  Peel22cv10Lines lines(const Socket& socket, int s) const override;
  int socket_pin(const std::string& pin, int s) const override;

  Peel22cv10Wiring wiring_;
};

inline constexpr const char* kPeel22Model = "peel22";

// Parts by name (sim/part_description.hpp's grammar):
//   peel22                  four blank PEEL22CV10Z parts
//   peel22:S1,S2,S3,S4      one a socket, TEXTOOL 1 first
// Kinds: cv10 (PEEL22CV10, 22CV10A, PL22V10: two architecture cells), z (PEEL22CV10Z,
// 22CV10A+: four cells, zero bit, signature), cg10 (PEEL20CG10, 20CG10A: four cells),
// ns (GAL22CV10: two cells, programmed at 14.7 V). The shared faults: stuck=LINE.COLUMN
// and slow=LINE.COLUMN (LINE = row code x 8 + data bit: the product term of a 22CV10
// array cell), pulse=MS, secured.
std::unique_ptr<Peel22cv10Gang> make_peel22cv10_gang(std::string_view name);
std::unique_ptr<ChipModel> make_peel22cv10_chip(std::string_view name);

}  // namespace sim::chips
