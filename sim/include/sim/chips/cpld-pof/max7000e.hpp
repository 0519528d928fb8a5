#pragma once
// A MAX 7000E part on its adaptor (EPM7128E, EPM7160E, EPM7192E, EPM7256E, EPM7128S),
// programmed serially through its chains:
//   - address chains, one a line (2 or 4 lines), one-hot, 106 or 108 stages, and a
//     column chain (57, 65, 77 or 101 stages); every shift-clock rise moves each chain
//     one stage on and takes its data pin in at stage 0;
//   - an 80-deep data register: every data-clock rise moves it on and takes the data
//     word in at position 0 (after 80 words the first stands at position 79);
//   - a 16-word sense register: a rise of the sense enable while the read clock is high
//     takes, from the cells the selection addresses, the positions whose data-register
//     word is not 0, highest first; each later read-clock rise shows the next word.
// The register shifted last is the one a pulse or a read addresses: when a 1 last went
// into an address chain, the row at its 1 on that line (its cells are the data lines
// that line owns); when it went into the column chain, the column at its 1; a chain
// whose 1 has been shifted out addresses nothing (nothing programs, reads give 1).
// Erased cells read 1. A pulse-line low of at least Tpg under the programming level,
// with program enable and sense enable high, programs the addressed cells whose data
// bit is 0; one of at least Tbe with erase enable and program enable high sets all
// cells. Row 0 holds the silicon ID: word w, bit j at position 5 (15 - j) on the line
// and data line its silicon gives it.
//
// DEVPROG_SIM_CHIP names (alone, or as the one socket of "max7000e:"): epm7128e (newer silicon), epm7128e-old, epm7160e,
// epm7192e (newer), epm7192e-old, epm7256e, epm7128s; flags of the shared grammar:
// id=HH (the ID code of word 4), stuck=ROW.BIT (BIT = 16 x position + data line, on the
// line owning that data line), pulse=MS; the model's own: tpg=N, tbe=N, vpg=N (word 4
// codes) and device=NAME (another device's ID words).

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

struct LatchBit {
  std::uint8_t code = 0;  // latch select code (E0h-E4h)
  std::uint8_t mask = 0;  // 0: not wired
};

// How the part's signals reach the programmer's latches on its adaptor.
struct Max7000eWiring {
  LatchBit erase_enable, program_enable, sense_enable, read_clock;
  LatchBit shift_clock, data_clock, pulse_line;
  std::vector<LatchBit> address_data;  // a line each
  LatchBit column_data;
  std::vector<LatchBit> data_in;       // data line d
  std::vector<LatchBit> sense_out;     // data line d
  int vop_pin = 27;                    // E3h bit 2
};

struct Max7000ePart {
  std::string name;
  Max7000eWiring wiring;
  int address_stages = 106, column_stages = 57, data_lines = 8;
  std::vector<std::vector<int>> line_data;  // the data lines of each address line
  std::array<std::uint16_t, 5> id{};        // the silicon ID words
  // Where ID word w sits: its line and data line.
  std::array<std::pair<int, int>, 5> id_place{};
  int tpg_ms = 20, tbe_ms = 100;            // the shortest pulses that act
  std::vector<Cell> stuck;
};

// Nothing for a name that is not one of this model, or a fault or flag it cannot have.
std::optional<Max7000ePart> max7000e_part(std::string_view kind, const PartFaults& faults,
                                          const std::vector<std::pair<std::string, std::string>>& flags);
PartRules max7000e_rules();

class Max7000eChip final : public ChipModel {
 public:
  explicit Max7000eChip(Max7000ePart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  // Cells, for tests: 1 erased, 0 programmed.
  bool row_cell(int line, int row, int position, int data_line) const;
  bool column_cell(int column, int position, int data_line) const;
  const Max7000ePart& part() const { return part_; }
  int program_pulses() const { return program_pulses_; }
  std::uint64_t program_pulse_ns() const { return program_pulse_ns_; }
  int erase_pulses() const { return erase_pulses_; }
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }

 private:
  struct Target {
    bool column = false;
    int line = 0, index = 0;
  };
  bool high(const Socket& s, LatchBit b) const;
  std::optional<Target> addressed() const;
  std::size_t row_index(int line, int row, int position, int data_line) const;
  std::size_t column_index(int column, int position, int data_line) const;
  bool owns(int line, int data_line) const;
  std::uint16_t sense_word(const Target& t, int position) const;
  void capture();
  void pulse_ended(std::uint64_t now_ns);
  void drive_sense(Socket& socket);
  void forward(Socket& socket);  // the new breaches into the socket's log

  Max7000ePart part_;
  RulesChecker rules_;
  // A chain of stages; a shift takes its bit in at stage 0.
  class Chain {
   public:
    explicit Chain(int stages) : stages_(std::size_t(stages), 0) {}
    void shift(bool in);
    void clear() { std::fill(stages_.begin(), stages_.end(), 0); }
    std::optional<int> first_one() const;  // the stage of the first 1

   private:
    std::vector<std::uint8_t> stages_;
    std::size_t start_ = 0;  // where stage 0 is
  };
  std::vector<Chain> chains_;  // address lines, then the column chain
  std::optional<int> last_one_;            // the chain that took a 1 last
  std::array<std::uint16_t, 80> data_{};
  std::vector<bool> rows_, columns_;
  std::array<std::uint16_t, 16> sense_{};
  int sense_at_ = 0;
  bool sensing_ = false;
  std::optional<std::uint16_t> driven_;  // the word on the sense pins
  int vop_mv_ = 0;
  std::uint8_t previous_[5]{};  // TTL latches at the last change
  struct Pulse {
    bool erase = false;
    std::uint64_t start_ns = 0;
    int min_mv = 0, max_mv = 0;
  };
  std::optional<Pulse> pulse_;
  std::size_t forwarded_ = 0;
  int program_pulses_ = 0, erase_pulses_ = 0;
  std::uint64_t program_pulse_ns_ = 0;
};

// The part DEVPROG_SIM_CHIP names ("epm7128e", "epm7256e+stuck=1.0"), or null.
std::unique_ptr<Max7000eChip> make_max7000e_chip(std::string_view name);

}  // namespace sim::chips
