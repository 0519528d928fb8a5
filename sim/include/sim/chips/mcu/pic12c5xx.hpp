#pragma once
// A PIC12C508 or PIC12C509 in its serial programming mode, on the pic12c5xx-mcu adaptor.
//
// Adaptor: the part's VDD is the VCC switched onto socket pin 9; MCLR/VPP joins socket
// pins 12 and 17, the clock (GP1) pins 22 and 30, the data line (GP0) pins 23 and 31 (a
// joined line is high only while both pins are; the part pulls both low).
// The part enters programming mode when MCLR rises to the programming level (12.0 V or
// more) while the supply is up and clock and data are low; its address counter then
// stands on the configuration word (FFFh), and the first increment moves it to 0. It
// leaves the mode when MCLR falls below that level or the supply goes.
// Commands are 6 bits taken on the falling clock edges, least significant first: 2 load
// data (a 16-clock frame: start bit, the 12-bit word, stop bits), 4 read data (the part
// drives each of 16 bits from a rising edge on: start bit 0, the word, then releases the
// line), 6 increment address, 8 begin and 14 end programming: the time between them is a
// program pulse (VPP 12.75-13.25 V, VDD 4.5-5.5 V, 0.1-100 ms) that takes the loaded
// word's zeros into the word at the counter. Program memory 0-1FFh (508) or 0-3FFh (509),
// the four ID words after it, the configuration word at FFFh (5 bits, the others read 1).
// With code protection on (configuration bit 3 at 0) program words from 40h on read 000h
// and no longer program. The last program word holds the oscillator calibration (OSCCAL)
// as shipped.
//
// DEVPROG_SIM_CHIP names: pic12c508, pic12c509, with the shared faults stuck=ADDR.BIT and
// secured (code protection set), and the model's own osccal=HHH (the calibration word,
// hex; C80h when not given) and pulses=K (each bit needs K pulses).

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr std::uint32_t kPicConfigAddress = 0xFFF;
inline constexpr std::uint16_t kPicDefaultOsccal = 0xC80;

class Pic12c5xxChip final : public ChipModel {
 public:
  Pic12c5xxChip(std::uint32_t program_words, EpromPart cells, std::uint16_t osccal, bool secured);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint32_t program_words() const { return program_words_; }
  std::uint16_t word(std::uint32_t address) const { return cells_.read(address); }
  std::uint16_t configuration() const { return cells_.read(kPicConfigAddress); }
  bool protected_memory() const { return !(configuration() & 0x08); }
  const EpromCells& cells() const { return cells_; }
  bool programming_mode() const { return mode_.has_value(); }
  // The supply levels (mV) at which program memory was read, for the verify margins.
  const std::set<int>& read_supplies() const { return read_supplies_; }
  // Every program pulse that ended, and the width of the last.
  int pulses_ended() const { return pulses_ended_; }
  std::uint64_t last_pulse_ns() const { return last_pulse_ns_; }

 private:
  enum class Frame : std::uint8_t { Command, LoadData, ReadData };
  struct Mode {
    std::uint32_t counter = kPicConfigAddress;
    Frame frame = Frame::Command;
    int bit = 0;
    std::uint32_t shift = 0;
    std::uint16_t latched = 0xFFF;
    std::uint16_t out = 0xFFF;
  };
  struct Pulse {
    std::uint64_t start_ns;
    int min_mv, max_mv, vdd_min_mv, vdd_max_mv;
  };

  void clock_rose(Socket& socket);
  void clock_fell(Socket& socket, bool data);
  void decode(Socket& socket, std::uint8_t command);
  void end_pulse(std::uint64_t now);
  std::uint16_t read_word(std::uint32_t address, int vdd_mv);
  bool programmable(std::uint32_t address) const;
  void forward_breaches(Socket& socket);

  std::uint32_t program_words_;
  EpromCells cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  std::optional<Mode> mode_;
  std::optional<Pulse> pulse_;
  bool clock_ = false;
  bool mclr_programming_ = false;
  int vdd_mv_ = 0, vpp_mv_ = 0;
  std::set<int> read_supplies_;
  int pulses_ended_ = 0;
  std::uint64_t last_pulse_ns_ = 0;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Pic12c5xxChip> make_pic12c5xx_chip(std::string_view description);

}  // namespace sim::chips
