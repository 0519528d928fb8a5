#pragma once
// An MC68701 or MC68701U4 in its bootstrap mode on the mc68701-mcu adaptor: the part's
// own firmware programs, reads and blank-checks its EPROM, taking a command byte and
// then one byte at a time over an 8-bit port with two handshake lines.
//
// Supply on socket pin 1 (4.5-5.5 V, at most 7.0 V). The bootstrap mode runs while pin 5
// is high (a programming level of 20-22 V there lets bytes program; at most 22.5 V),
// pin 30 and pin 18 are low and pin 19 is high. The port: bit 0 on pin 4, bits 1-3 on
// pins 6-8, bits 4-7 on pins 21-24 (the part pulls the zeros low). Pin 2 is the strobe
// in, pin 3 the ready out (low: busy or acknowledged).
// Each strobe low is acknowledged by pulling ready low. On the strobe's rising edge:
//  - the first byte on the port is the command: 77h, 88h, 99h (MC68701U4: CCh, DDh,
//    EEh) program with a 50, 40 or 30 ms pulse, 66h (AAh) reads, 55h (BBh) blank-checks;
//  - programming: the first rising edge with the programming level on pin 5 is accepted
//    (ready high again; without the level ready stays low). Then each rising edge takes
//    the port byte for the next address from the EPROM start, holds ready low for the
//    pulse and 0.5 ms more, and programs the byte's zeros when the level stood
//    throughout;
//  - reading: each rising edge puts the next byte on the port, ready high;
//  - blank check: 200 ms after the command the part shows its status in port bits 7-6,
//    01 blank, 00 not blank: the next strobe low shows the low byte of the first
//    non-blank byte's address, its rising edge the high byte.
//
// DEVPROG_SIM_CHIP names: mc68701, mc68701u4, with the shared fault stuck=ADDRESS.BIT
// (an offset in the EPROM) and the model's own status=N (the blank check shows status
// N, 0-3, whatever the cells hold) and halt=N (the firmware stops answering after N
// data bytes).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

struct Mc68701Kind {
  bool u4 = false;
  std::uint32_t bytes() const { return u4 ? 0x1000 : 0x800; }
  std::uint32_t eprom_start() const { return u4 ? 0xF000 : 0xF800; }
};

class Mc68701Chip final : public ChipModel {
 public:
  Mc68701Chip(Mc68701Kind kind, EpromPart cells, std::optional<int> status, std::optional<int> halt_after);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  std::uint8_t byte(std::uint32_t offset) const { return std::uint8_t(cells_.read(offset)); }
  const EpromCells& cells() const { return cells_; }
  // The command bytes the firmware took, in order.
  const std::vector<std::uint8_t>& commands() const { return commands_; }
  // The pulse length of the last program command, in ms (0: none).
  int pulse_ms() const { return pulse_ms_; }

 private:
  enum class State { Off, Command, Accept, Program, Read, BlankScan, BlankStatus, BlankLow, BlankHigh, Halted };
  void rising_edge(Socket& socket, std::uint64_t now, std::uint8_t port);
  void take_command(std::uint8_t command, std::uint64_t now);
  void finish_pulse(std::uint64_t now);
  void update_outputs(Socket& socket, std::uint64_t now);
  void forward_breaches(Socket& socket);

  Mc68701Kind kind_;
  EpromCells cells_;
  RulesChecker rules_;
  std::optional<int> status_;
  std::optional<int> halt_after_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  State state_ = State::Off;
  bool strobe_low_ = false;
  bool ack_ = false;  // ready held low for the strobe
  std::uint32_t next_ = 0;  // the next offset in the EPROM
  int data_bytes_ = 0;
  int pulse_ms_ = 0;
  std::uint64_t blank_ready_ns_ = 0;
  std::optional<std::uint32_t> first_not_blank_;
  struct Pulse {
    std::uint64_t start_ns, end_ns;
    std::uint32_t offset;
    std::uint8_t data;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  std::optional<std::uint8_t> port_out_;
  std::vector<std::uint8_t> commands_;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Mc68701Chip> make_mc68701_chip(std::string_view description);

}  // namespace sim::chips
