#pragma once
// An electrically erasable GAL22V10 part as its edit mode behaves. With the supply on
// and the edit pin at the high level, the part's pins become a serial clock, serial
// data in and out, a strobe (active low), a program/verify select, an erase line and
// an architecture select. Each clock shifts serial data in through the 6-bit address
// register (least significant bit first) into the 132-bit data register, whose end
// is on serial data out; with the architecture select high the 20-bit architecture
// register takes the place of both. A strobe with verify selected loads the addressed
// row (or the architecture cells) into the register; with program selected it writes
// the register into them for as long as it lasts at the edit pin's voltage, and with
// the erase line high as well it erases every cell. Rows: the array (44 rows, one per
// input line, cell t = product term t), the UES row 44 (64 cells), the product-term
// row 45, the electronic signature 58 (128 bits, read only: algorithm, device and
// maker codes in bytes 1 to 3), the security row 61. The GAL26CV12 works the same way
// with its own rows (GalRows): 52 array rows of 122 cells, 24 architecture cells, UES
// row 52, product-term row 53 and a 64-bit signature.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr int k22v10RowCells = 132, k22v10ArchCells = 20, k22v10Inputs = 44;
inline constexpr int k22v10UesRow = 44, k22v10PtRow = 45, k22v10SignatureRow = 58, k22v10SecurityRow = 61;

// The rows of a row-serial GAL part.
struct GalRows {
  int row_cells = k22v10RowCells, arch_cells = k22v10ArchCells, array_rows = k22v10Inputs;
  int ues_row = k22v10UesRow, pt_row = k22v10PtRow, signature_bits = 128;
};
inline constexpr GalRows kGal26cv12Rows{122, 24, 52, 52, 53, 64};

struct Gal22v10Part {
  GalRows rows;
  std::array<std::uint8_t, 16> signature{};  // bit j of byte k is the (8k + j)-th bit out
  int vpp_mv = 16400, program_ms = 10, erase_ms = 100;
  bool secured = false;
  std::vector<std::pair<int, int>> stuck, slow;  // (row, cell); row -1: an architecture cell
};

// The maker codes of the signature.
inline constexpr std::uint8_t k22v10Lattice = 0xA1, k22v10Ns = 0x8F;
// A blank part of the maker with the data sheet's values of the algorithm code (codes
// without values keep those of code 0).
Gal22v10Part gal22v10_part(std::uint8_t maker, int algorithm, std::uint8_t device = 0x48);

struct Gal22v10Lines {
  int vcc_mv = 0, edit_mv = 0, logic_mv = 0;
  bool sclk = false, sdin = false, stb = true, pv = false, erase = false, arch = false;
};

class Gal22v10Chip {
 public:
  explicit Gal22v10Chip(Gal22v10Part part);

  // The pins at now_ns; the level on serial data out, or nothing outside edit mode.
  std::optional<bool> update(const Gal22v10Lines& lines, std::uint64_t now_ns);

  const Gal22v10Part& part() const { return part_; }
  bool secured() const { return secured_; }
  // The cell as stored (erased: 1); row -1: architecture cell c.
  bool cell(int row, int c) const;
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int pulses() const { return pulse_.pulses(); }
  std::uint64_t pulse_ns() const { return pulse_.pulse_ns(); }

 private:
  void shift(bool sdin, bool arch);
  void load(bool arch);
  void pulse_ended(std::uint64_t now_ns);
  bool out(bool arch) const;

  Gal22v10Part part_;
  std::vector<std::vector<bool>> rows_;  // by row address; empty where no cells
  std::vector<bool> arch_cells_;
  std::vector<bool> data_, arch_;
  std::vector<std::vector<bool>> pulsed_;
  int address_ = 0;
  bool secured_;
  bool edit_ = false, sclk_ = false, stb_ = true;
  RulesChecker rules_;
  IdentityLimit supply_;
  enum class PulseKind : std::uint8_t { Erase, Row, Arch };
  PulseWatch<PulseKind> pulse_;
};

// Programmer pins of the GAL22V10 gang adaptor: supply, edit pin, data in, strobe,
// program/verify select, erase line and architecture select go to all four parts;
// each part has its own clock and serial data out.
struct Gal22v10Wiring {
  int vcc = 32, edit = 10, sdin = 19, stb = 21, pv = 11, erase = 17, arch = 16;
  std::array<int, 4> sclk{18, 4, 5, 6};
  std::array<int, 4> sdout{22, 1, 2, 3};
};

class Gal22v10Gang final : public GangAdaptor<Gal22v10Chip> {
 public:
  Gal22v10Gang(Gal22v10Wiring wiring, const std::array<std::optional<Gal22v10Part>, 4>& parts);

  void latch_changed(Socket& socket, std::uint8_t code) override;

 private:
  Gal22v10Wiring wiring_;
};

// Parts by name (sim/part_description.hpp's grammar):
//   gal22v10                  four blank LATTICE parts
//   gal22v10:S1,S2,S3,S4      one a socket, TEXTOOL 1 first
// Kinds: lattice (maker code A1h), ns (8Fh). Their own flags: algo=N (algorithm code,
// 0-127; 0, 1, 2, 3 and 5 have data-sheet values), maker=HH (the maker code shown). The
// shared faults: id=HH (the device code, 48h by default), stuck=ROW.CELL,
// slow=ROW.CELL, pulse=MS, secured.
std::unique_ptr<Gal22v10Gang> make_gal22v10_gang(std::string_view name);
std::unique_ptr<ChipModel> make_gal22v10_chip(std::string_view name);

}  // namespace sim::chips
