#pragma once
// A MAX 7000 EEPROM part on its adaptor (EPM7032, EPM7032V, EPM7064, EPM7096, EPM7128),
// programmed a row at a time through serial chains:
//   - the row is the code on pins 1-8; on the EPM7064/7096/7128 adaptors a code with
//     pin 8 high takes pins 33 and 34 as its bits 5 and 6 (rows 128 to 255);
//   - two to eight chains, clocked together: every rise of the shift clock moves each
//     chain one stage on and takes its data pin in at stage 0; after 80 clocks the bit
//     shifted first stands at position 79. The EPM7096's chains have 88 stages beyond
//     position 79 (a lead-in shifted first ends there); the EPM7128's have 11 more, ten
//     between the input and position 0 that its upper rows use while pin 35 is high
//     during a programming pulse (the bits shifted after the data stand there) and one
//     beyond position 79. Those stages hold bits only; they are no cells;
//   - a sense read: each rise of the read clock steps to the next position, from 79
//     down, whose chain stage holds a 1 (the read-select pattern), and while the sense
//     enable is high every chain's sense pin shows the cell of the row at that position
//     (erased 1, programmed 0); the sense enable falling, or a shift, starts over;
//   - a programming pulse (the strobe pin 17 low with the program selects high) of at
//     least Tpg under the programming level programs the cells of the row whose chain
//     bit is 0; an erase pulse (strobe low with the erase selects high) of at least Tbe
//     erases every cell, the ID row 124 and the security row 116 among them;
//   - the test outputs: each chain's last stage on its output pin (EPM7032: pins 13
//     and 14, always; the others: latch E1h's pins while pin 38 is low).
// A blank part holds its silicon ID in row 124 and nothing else programmed. The
// adaptor's pin 20 is ground.
//
// DEVPROG_SIM_CHIP names (alone, or as the one socket of "max7000:"): epm7032,
// epm7032v, epm7064, epm7096, epm7128. Shared faults: id=HH (the revision or ID code
// the ID row holds), stuck=ROW.BIT (BIT = 80 x chain + position; never programs),
// pulse=MS (the shortest programming pulse that acts). Own flags: text=ALTERAnn (the
// ID text), notblank=ROW.BIT (that cell programmed), short=A.B (socket pins A and B
// shorted together), deadout (the chain outputs never rise), tpg=N, tbe=N, vpg=N (the
// codes of the ID row).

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

enum class Max7000Family : std::uint8_t { Epm7032, Epm7064, Epm7096, Epm7128 };

struct Max7000Part {
  std::string name;
  Max7000Family family = Max7000Family::Epm7032;
  int chains = 2;
  std::string id_text = "ALTERA92";
  int revision = 0;
  int tbe = 5, tpg = 4, vpg = 5;  // codes: 100 ms, 10 ms, 12.50 V
  std::optional<int> pulse_ms;
  std::vector<Cell> stuck, programmed;
  std::optional<std::pair<int, int>> short_pins;
  bool dead_outputs = false;
};

std::optional<Max7000Part> max7000_part(const PartDescription& d);
PartRules max7000_rules(const Max7000Part& part);

class Max7000Chip final : public ChipModel {
 public:
  explicit Max7000Chip(Max7000Part part);

  void plugged(Socket& socket) override;
  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  // Cells, for tests: true erased, false programmed.
  bool cell(int row, int chain, int position) const;
  void program_cell(int row, int chain, int position);
  const Max7000Part& part() const { return part_; }
  int program_pulses() const { return program_pulses_; }
  std::uint64_t program_pulse_ns() const { return program_pulse_ns_; }
  int erase_pulses() const { return erase_pulses_; }
  int tpg_ms() const;
  int tbe_ms() const;

 private:
  struct Wiring;
  const Wiring& wiring() const;
  int stages() const;
  int window(bool upper_pulse) const;  // the stage of position 0
  int row_code(const Socket& s) const;
  bool stage(int chain, int s) const;
  void shift(const Socket& s);
  void step_sense();
  void drive(Socket& socket);
  void pulse_ended(std::uint64_t now_ns);
  void write_id();
  void forward(Socket& socket);
  std::size_t index(int row, int chain, int position) const;

  Max7000Part part_;
  RulesChecker rules_;
  std::vector<std::uint8_t> cells_;           // 256 rows x chains x 80, 1 erased
  std::vector<std::vector<std::uint8_t>> chain_;  // stage 0 first
  std::optional<int> sense_at_;               // the position the read clock reached
  int last_row_ = 0;                          // the row code on the pins
  bool sense_started_ = false;
  std::uint64_t previous_ = 0;                // the programmer's pin levels at the last change
  int vop_mv_ = 0;
  struct Pulse {
    bool erase = false;
    bool upper = false;
    int row = 0;
    std::uint64_t start_ns = 0;
    int min_mv = 0, max_mv = 0;
  };
  std::optional<Pulse> pulse_;
  std::size_t forwarded_ = 0;
  int program_pulses_ = 0, erase_pulses_ = 0;
  std::uint64_t program_pulse_ns_ = 0;
};

// The part DEVPROG_SIM_CHIP names ("epm7032", "epm7128+stuck=3.5"), or null.
std::unique_ptr<Max7000Chip> make_max7000_chip(std::string_view name);

}  // namespace sim::chips
