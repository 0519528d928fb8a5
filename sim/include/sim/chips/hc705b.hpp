#pragma once
// A 68HC705B5-family part on the adaptor of hc705b5-mcu: the part in its bootstrap mode,
// the adaptor's 256-byte loader SRAM and its 8251 USART wired to the part's SCI.
//
// The part: the 68HC05 core (sim/chips/m6805_core) at a 2 MHz bus clock, RAM 0050h-00FFh
// (the stack at its top), the SCI (SCSR 10h: TDRE 80h, TC 40h, RDRF 20h; SCDR 11h) at the
// bootstrap rate of 9600 baud, the EPROM (erased 00h) with its programming register at
// 1Ch (LAT bit 2: a write into the EPROM latches address and data; PGM bit 0: the pulse,
// 4 ms or more with 15.0-17.0 V on VPP, socket pin 29), the EEPROM 0100h-01FFh (erased
// FFh; OPTR its first byte) with its control register at 07h (EELAT bit 1: a write
// latches; EEPGM bit 0 held 10 ms or more: the byte programs, bits 1 -> 0 only, or with
// ER1 (bit 2) erases, with ER1 and ER2 (bit 3) the whole EEPROM erases). The 68HC805B6
// keeps its whole memory in EEPROM. Addresses the part does not implement read 00h on
// the EPROM parts and FFh on the others, and never change.
// The bootstrap firmware, as the programs rely on it: when the part leaves reset
// (socket pin 17) with VHH on /IRQ (pin 31, 7 V or more) it reads the mode pins 24 and
// 23: 10b takes its loader from the adaptor's loader memory (byte 0 a count n, bytes 1
// to n the loader, read with the memory's /OE low), 11b or 01b over the SCI (each
// character into RAM from 0050h until the line has been idle 20 ms); either then runs
// the loader from 0050h. Any other mode leaves the part idle.
// The adaptor: the loader SRAM (A0-A7 pins 1-8, D0-D7 pins 33-40, /WE pin 26, /OE pin 27)
// and the 8251 (sim/chips/i8251, 153.6 kHz clock: 9600 baud in its x16 mode; D0-D7 pins
// 33-40, RESET pin 10, C/D 13, /RD 14, /WR 15, /CS 16, RxRDY out 11, TxRDY out 12) work on
// VCC at socket pin 32; the part's VDD is pins 28 and 30 (4.5-5.5 V).
//
// DEVPROG_SIM_CHIP names: mc68hc705b5, mc68hc805b6, mc68hc705b16, mc68hc705x32,
// mc68hc05b6; faults stuck=ADDRESS.BIT (an EPROM or EEPROM bit that never programs), and
// the model's own nosync (the part's TxD never reaches the USART), sramfault=OFFSET
// (that loader-memory byte reads back with bit 0 inverted) and noise=N (the Nth character
// the part receives arrives with bit 0 inverted).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/eprom_cells.hpp"
#include "sim/chips/i8251.hpp"
#include "sim/chips/m6805_core.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

struct Hc705Range {
  std::uint16_t first = 0, last = 0;  // inclusive; last < first: none
  bool holds(std::uint16_t a) const { return a >= first && a <= last; }
};

struct Hc705bKind {
  const char* name = "";
  std::uint32_t size = 0x2000;  // the address space
  std::array<Hc705Range, 4> eprom{};   // EPROM (erased 00h)
  std::array<Hc705Range, 4> eeprom{};  // EEPROM (erased FFh)
  int vpp_abs_max_mv = 17500;
  std::uint8_t unimplemented = 0x00;  // what the part's holes read
};

// The kinds by name, or null.
const Hc705bKind* hc705b_kind(std::string_view name);

struct Hc705bFaults {
  std::vector<Cell> stuck;  // row = CPU address
  bool nosync = false;
  std::optional<int> sram_fault;  // loader-memory offset
  std::optional<int> noise;       // the Nth character received (1 = first)
};

class Hc705bPart final : public ChipModel, private M6805Bus {
 public:
  Hc705bPart(const Hc705bKind& kind, Hc705bFaults faults);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  const Hc705bKind& kind() const { return kind_; }
  // The EPROM and EEPROM as the part holds them (RAM and holes read as the holes).
  std::uint8_t memory(std::uint16_t address) const;
  // Test set-up: a byte as if programmed before.
  void preset(std::uint16_t address, std::uint8_t value);
  const M6805Core& core() const { return core_; }
  bool running() const { return running_; }
  const I8251& usart() const { return usart_; }
  std::uint8_t loader_memory(int offset) const { return sram_[std::size_t(offset)]; }
  int eprom_pulses() const { return eprom_pulses_; }
  int eeprom_cycles() const { return eeprom_cycles_; }
  int vpp_peak_mv() const { return vpp_peak_mv_; }
  // Characters the part has sent since it was plugged.
  int sent() const { return sent_chars_; }

 private:
  std::uint8_t read(std::uint16_t address) override;
  void write(std::uint16_t address, std::uint8_t value) override;
  bool in_eprom(std::uint16_t a) const;
  bool in_eeprom(std::uint16_t a) const;
  std::uint8_t stuck_bits(std::uint16_t a) const;
  void eprom_control(std::uint8_t value);
  void eeprom_control(std::uint8_t value);
  void power(Socket& socket, bool adaptor_on, bool part_on);
  void leave_reset(const SocketLevels& l, std::uint64_t now);
  void run_loader();
  void advance(Socket& socket, std::uint64_t now);
  void deliver(std::uint64_t until);
  void sci_start_shift();
  void adaptor_bus(Socket& socket, const SocketLevels& l, std::uint64_t now);
  void drive_outputs(Socket& socket);
  void forward_breaches(Socket& socket);

  static constexpr std::uint64_t kCycleNs = 500;  // 2 MHz bus
  Hc705bKind kind_;
  Hc705bFaults faults_;
  M6805Core core_;
  I8251 usart_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  bool adaptor_on_ = false, part_on_ = false, running_ = false, reset_low_ = true;
  bool downloading_ = false;
  std::uint16_t download_at_ = 0;
  std::uint64_t last_char_ns_ = 0;
  std::uint64_t cpu_ns_ = 0;
  std::array<std::uint8_t, 0xB0> ram_{};
  std::array<std::uint8_t, 256> sram_{};
  bool we_low_ = false;
  std::vector<std::uint8_t> eeprom_;  // by address, FFh erased
  EpromCells eprom_cells_;
  std::uint8_t regs_[0x20] = {};
  int vpp_mv_ = 0, vpp_peak_mv_ = 0;
  struct Latched {
    std::uint16_t address;
    std::uint8_t data;
  };
  std::optional<Latched> ep_latch_, ee_latch_;
  std::optional<std::uint64_t> ep_since_, ee_since_;
  int ep_min_mv_ = 0, ep_max_mv_ = 0;
  int eprom_pulses_ = 0, eeprom_cycles_ = 0;
  // SCI.
  std::optional<std::uint8_t> sci_tdr_;
  std::optional<SerialChar> sci_shift_;
  std::uint64_t sci_line_free_ns_ = 0;
  bool rdrf_ = false;
  std::uint8_t rdr_ = 0;
  int received_chars_ = 0, sent_chars_ = 0;
  bool stop_reported_ = false;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Hc705bPart> make_hc705b_part(std::string_view description);

}  // namespace sim::chips
