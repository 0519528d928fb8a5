#pragma once
// A PIC16 part with a 14-bit core in its serial programming mode, on one socket layout of
// the pic16-mcu adaptors: the EPROM parts (PIC16C61, 16C62, 16C63, 16C64, 16C65, 16C71,
// 16C73, 16C74, 16C620, 16C621, 16C622) and the PIC16C84 (EEPROM program memory and a
// 64-byte data EEPROM).
//
// Layouts (socket pins): VDD is the VCC switched onto the layout's supply pin; MCLR/VPP,
// the clock (RB6) and the data line (RB7) each sit on one socket pin.
// The part enters programming mode when MCLR rises to the programming level (12.0 V or
// more) while the supply is up and clock and data are low; its address counter then
// stands on word 0. It leaves the mode when MCLR falls below that level or the supply
// goes. Commands are 6 bits taken on the falling clock edges, least significant first:
// 0 load configuration (a data frame follows; the counter moves to 2000h: the four IDs at
// 2000h-2003h, the configuration word at 2007h), 2 load data and 3 load data memory (a
// 16-clock frame: start bit, the word or byte, stop bits), 4 read data and 5 read data
// memory (the part drives bits 1 to 14 of the frame from the rising edges on, then
// releases the line), 6 increment address, 8 begin programming, 14 end programming.
// EPROM parts: the time between begin and end programming is a program pulse (VPP 12.25-
// 13.25 V, VDD 4.75-5.25 V, 0.1-100 ms) that takes the loaded word's zeros.
// PIC16C84: begin programming starts a self-timed erase and write of the loaded word (or
// data byte, after load data memory) that takes 10 ms; a command that comes sooner cuts it
// and nothing is written. Commands 1 and 7, then begin programming, erase the whole part
// (program memory, IDs, configuration, data memory) in the same 10 ms.
// Code protection (the configuration's protection field at 0) makes the protected words
// read 0000h and no longer program; the EPROM parts with a two-bit field protect the upper
// half (10), the upper three quarters (01) or all (00); the 16C620 only at 00, the 16C621
// the upper half at 01 and all at 00.
//
// DEVPROG_SIM_CHIP names: pic16c84, pic16c71, pic16c61, pic16c620, pic16c621, pic16c622,
// pic16c62, pic16c63, pic16c73, pic16c64, pic16c65, pic16c74, and the PIC16C923 and
// PIC16C924 (4096 words, the two-bit field; programmed from VDD 4.25 V and VPP 12.0 V)
// on the -PIC16C924 adaptor: pic16c923, pic16c924; with the shared faults
// stuck=ADDR.BIT and secured (all code protected), and the model's own pulses=K (each
// EPROM bit needs K pulses).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr std::uint32_t kPic16IdAddress = 0x2000, kPic16ConfigAddress = 0x2007;

// The socket pins of one layout.
struct Pic16Pins {
  int vdd, mclr, clock, data;
  const char* vdd_name;
  const char* mclr_name;
};
inline constexpr Pic16Pins kPic16Layout18{7, 5, 27, 28, "VDD (socket pin 7)", "MCLR/VPP (socket pin 5)"},
    kPic16Layout30{29, 6, 33, 34, "VDD (socket pin 29)", "MCLR/VPP (socket pin 6)"},
    kPic16Layout40{9, 24, 39, 40, "VDD (socket pin 9)", "MCLR/VPP (socket pin 24)"},
    // The "-PIC16C924" adaptor of pic-17c75x: MCLR from VHH.
    kPic16Layout924{25, 15, 23, 24, "VDD (socket pin 25)", "MCLR/VPP (socket pin 15)"};

struct Pic16Part {
  std::uint32_t program_words = 1024;
  std::uint32_t data_bytes = 0;
  bool eeprom = false;  // the PIC16C84
  Pic16Pins pins = kPic16Layout18;
  // Protected eighths of program memory from the top, by the protection field's value;
  // the field is configuration bit 4 (one bit) or bits 5 and 4.
  int protection_bits = 2;
  std::array<std::uint8_t, 4> protected_eighths{8, 6, 4, 0};
  // The supply and VPP a program pulse needs (EPROM parts).
  int program_vdd_min_mv = 4750, program_vdd_max_mv = 5250;
  int vpp_min_mv = 12250, vpp_max_mv = 13250;
};

// The part a DEVPROG_SIM_CHIP name gives (no faults), or nothing.
std::optional<Pic16Part> pic16_part(std::string_view name);

class Pic16SerialChip final : public ChipModel {
 public:
  Pic16SerialChip(Pic16Part part, EpromPart cells, bool secured);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Pic16Part& part() const { return part_; }
  std::uint16_t word(std::uint32_t address) const;
  std::uint16_t configuration() const { return word(kPic16ConfigAddress); }
  std::uint8_t data_byte(std::uint32_t address) const { return address < data_.size() ? data_[address] : 0xFF; }
  bool protects(std::uint32_t address) const;
  bool programming_mode() const { return mode_.has_value(); }
  // Program pulses (EPROM) or self-timed writes (EEPROM) that ended, and every command
  // the part took.
  int pulses_ended() const { return pulses_ended_; }
  std::uint64_t last_pulse_ns() const { return last_pulse_ns_; }
  int writes_done() const { return writes_done_; }
  // The length of every program pulse that counted.
  std::uint64_t pulse_ns() const { return cells_.pulse_ns(); }
  const std::vector<std::uint8_t>& commands() const { return commands_; }

 private:
  enum class Frame : std::uint8_t { Command, LoadConfiguration, LoadData, LoadDataMemory, Read };
  enum class Write : std::uint8_t { Word, DataByte, ChipErase };
  struct Mode {
    std::uint32_t counter = 0;
    Frame frame = Frame::Command;
    int bit = 0;
    std::uint32_t shift = 0;
    std::uint16_t latched = 0x3FFF;
    std::uint8_t latched_byte = 0xFF;
    bool data_loaded_last = false;
    std::uint16_t out = 0x3FFF;
    std::uint8_t previous[2] = {0xFF, 0xFF};  // the last two commands
  };
  struct Pulse {
    std::uint64_t start_ns;
    int min_mv, max_mv, vdd_min_mv, vdd_max_mv;
  };
  struct TimedWrite {
    std::uint64_t done_ns;
    Write what;
    std::uint32_t address;
  };

  void clock_rose(Socket& socket);
  void clock_fell(Socket& socket, bool data);
  void decode(Socket& socket, std::uint8_t command);
  void begin_programming(Socket& socket);
  void end_pulse(std::uint64_t now);
  void finish_write(std::uint64_t now);
  std::uint16_t read_word(std::uint32_t address) const;
  bool writable(std::uint32_t address) const;
  void write_eeprom_word(std::uint32_t address, std::uint16_t value);
  void forward_breaches(Socket& socket);

  Pic16Part part_;
  EpromCells cells_;            // EPROM parts
  std::vector<std::uint16_t> eeprom_;  // PIC16C84 program memory, IDs and configuration
  std::vector<std::uint8_t> data_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  std::optional<Mode> mode_;
  std::optional<Pulse> pulse_;
  std::optional<TimedWrite> write_;
  bool clock_ = false;
  bool mclr_programming_ = false;
  int vdd_mv_ = 0, vpp_mv_ = 0;
  int pulses_ended_ = 0, writes_done_ = 0;
  std::uint64_t last_pulse_ns_ = 0;
  std::vector<std::uint8_t> commands_;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Pic16SerialChip> make_pic16_serial_chip(std::string_view description);

}  // namespace sim::chips
