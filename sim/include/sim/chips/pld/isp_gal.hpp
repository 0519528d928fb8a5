#pragma once
// The ispGDS18 and ispGAL22V10 on the four-wire in-system programming port (SCLK pin 18,
// MODE 19, SDI 21, SDO 22), supplied on pin 23 through the VHH switch.
//
// The port is a state machine clocked on the rising edge of SCLK. MODE high at the edge
// moves between states: with SDI low to the ID state (the 8-bit identification in its
// shift register, bit 0 at SDO), with SDI high one state on: ID -> shift -> execute ->
// shift. MODE low at the edge works in the state: the ID state shifts the
// identification out, the shift state shifts SDI into the 5-bit command register (the
// first bit ends as bit 0), the execute state runs the command.
//
// In the execute state command 2 shifts the data register and command 20 the
// architecture register (SDI in, the first bit shifted in comes out first). The others
// start at the first MODE low clock: 10 loads the addressed row into the register last
// shifted, 3 (bulk erase: every cell and the security cell back to 1) and 7 (program:
// the register's 0 bits cleared into the addressed row) act when the MODE high clock
// leaves the state, if the time between was a pulse of their rule: the algorithm's
// 100 ms erase and 80 ms program pulse (ispGDS18 50 ms), each to four times that.
//
// Addresses are the bits shifted last, bit 0 first. The ispGAL22V10's data register is
// 132 data bits and a 6-bit address: rows 0-43 are the product-term columns (bit j the
// fuse of term j), row 44 the 64 UES cells, row 61 the security cell (once programmed,
// every load reads 0 until an erase); its architecture register is 20 stages, the one
// row that a command 20 shift selects (the bits shifted before its last 20 fall through
// it). The ispGDS18's register is up to 22 data bits and an 8-bit address
// whose last two bits are 0: line i (address 4i + 3) is 11 cells for lines 0-10, 16 UES
// cells for lines 11 and 12, loaded into the last stages of 16; an address whose last
// two bits are not 0 is the 2-bit address k of architecture line k (1-3, 22 cells).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/shift_chain.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

enum class IspGalKind : std::uint8_t { Gds18, Gal22v10 };

struct IspGalPart {
  IspGalKind kind = IspGalKind::Gal22v10;
  std::uint8_t identification = 0x08;
  bool secured = false;
  // (row, bit): never programs. Rows as the part addresses them; the architecture
  // lines are rows 100 + line (the ispGAL22V10's line 1).
  std::vector<Cell> stuck;
};

inline constexpr int kIspGalArchRow = 100;

PartRules isp_gal_rules();

class IspGalChip final : public ChipModel {
 public:
  explicit IspGalChip(IspGalPart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const IspGalPart& part() const { return part_; }
  // A cell by row and bit (architecture lines: row 100 + line); 1 is erased.
  bool cell(int row, int bit) const;
  void set_cell(int row, int bit, bool value);
  bool secured() const { return secured_; }
  bool powered() const { return powered_; }
  // Row addresses of the program pulses that took, in order; the architecture lines as 100 + line.
  const std::vector<int>& programmed_rows() const { return programmed_rows_; }
  int erase_pulses() const { return erase_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  std::uint64_t program_pulse_ns() const { return program_pulse_ns_; }

 private:
  enum class State : std::uint8_t { Id, Shift, Execute };
  struct Target {
    int row = -1;            // -1: no row
    int width = 0;           // cells of the row
    std::vector<bool> data;  // the register's data for it (programming)
  };
  void clock(Socket& socket, std::uint64_t now, bool mode, bool sdi);
  void finish(std::uint64_t now);
  Target addressed(bool with_data) const;
  void load(const Target& t);
  // The row's place in rows_: the array rows by address, then the architecture lines.
  std::optional<std::size_t> index_of(int row) const;
  bool gds() const { return part_.kind == IspGalKind::Gds18; }
  ShiftRegister& shifted() { return arch_shift_ ? arch_ : data_; }

  IspGalPart part_;
  RulesChecker rules_;
  std::vector<std::vector<bool>> rows_, stuck_;  // by row address; architecture lines after the rows
  ShiftRegister data_, arch_;
  State state_ = State::Id;
  std::uint8_t id_shift_ = 0, command_ = 0;
  bool arch_shift_ = false;  // the last register shifted was the architecture register
  bool running_ = false, sclk_ = false, powered_ = false, secured_ = false;
  std::uint64_t started_ns_ = 0, pulse_ns_ = 0, program_pulse_ns_ = 0;
  std::vector<int> programmed_rows_;
  int erase_pulses_ = 0;
  std::size_t forwarded_ = 0;
};

// DEVPROG_SIM_CHIP: "ispgal22v10" or "ispgds18" (a blank part), "MODEL:-" (an empty
// socket: nullptr, no error), or "MODEL:blank+FLAGS" with id=HH (the identification
// byte), stuck=ROW.BIT and secured.
std::unique_ptr<IspGalChip> make_isp_gal(std::string_view description, std::string& error);

}  // namespace sim::chips
