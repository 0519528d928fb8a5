#pragma once
// The inside of a simulated 68HC705 part as its bootstrap firmware leaves it to a loader:
// the 68HC05 core (sim/chips/toolkit/m6805_core) at a 2 MHz bus clock, RAM from 0050h (to 00FFh
// unless the part has more; the stack at 00C0h-00FFh), the SCI (SCSR 10h: TDRE 80h, TC 40h, RDRF 20h; SCDR 11h) at the bootstrap
// rate of 9600 baud wired to the adaptor's 8251, the EPROM (erased 00h, FFh on some
// parts) with its programming register at 1Ch (LAT bit 2: a write into the EPROM latches address and
// data; PGM bit 0: the pulse, as long as the part's minimum or more with VPP within its
// window) and the EEPROM (erased FFh) with its control register at 07h (EELAT bit 1: a
// write latches; EEPGM bit 0 held 10 ms or more: the byte programs, bits 1 -> 0 only, or
// with ER1 (bit 2) erases, with ER1 and ER2 (bit 3) the whole EEPROM erases; where the
// part says so only with VPP within its window). Addresses the part does not implement
// read as its `unimplemented` byte and never change. Ports A-D (data 00h-03h, direction
// 04h-07h where the part has no EEPROM control there): a bit set in the direction
// register drives the pin with the data bit, a clear one reads the pin (`port_pins`).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/i8251.hpp"
#include "sim/chips/toolkit/m6805_core.hpp"

namespace sim::chips {

struct Hc705Range {
  std::uint16_t first = 1, last = 0;  // inclusive; last < first: none
  bool holds(std::uint16_t a) const { return a >= first && a <= last; }
};

struct Hc705Memory {
  std::uint32_t size = 0x2000;          // the address space
  std::array<Hc705Range, 6> eprom{};    // EPROM
  bool eprom_erased_ff = false;         // erased 00h unless set
  std::array<Hc705Range, 6> eeprom{};   // EEPROM (erased FFh)
  std::uint8_t unimplemented = 0x00;    // what the part's holes read
  std::uint64_t eprom_pulse_ns = 4'000'000;
  int vpp_min_mv = 15000, vpp_max_mv = 17000, vpp_abs_max_mv = 17500;
  bool eeprom_needs_vpp = false;
  bool ports = false;  // 04h-07h are the port direction registers (no EEPROM control)
  std::uint16_t ram_last = 0x00FF;
  std::uint16_t loader_room = 0xAA;  // what a download may fill from 0050h
};

struct Hc705Faults {
  std::vector<Cell> stuck;       // row = CPU address
  bool nosync = false;           // the part's TxD never reaches the USART
  std::optional<int> noise;      // the Nth character received arrives with bit 0 inverted
};

class Hc705Mcu final : private M6805Bus {
 public:
  Hc705Mcu(const Hc705Memory& memory, Hc705Faults faults, I8251& usart);

  // VDD came or went: registers, RAM, SCI and latches cleared (the memories keep).
  void power(bool on);
  // The reset pin went low: the core and any download stop.
  void hold();
  // The firmware takes each character into RAM from 0050h; with `run_after_idle` it runs
  // the loader once the line has been idle 20 ms (else it waits for `run`).
  void download(std::uint64_t now, bool run_after_idle);
  // The firmware takes a count n, then n characters into RAM from 0050h, and runs them.
  void download_counted(std::uint64_t now);
  // The firmware takes `length` characters into RAM from 0050h and runs them.
  void download_length(std::uint64_t now, int length);
  // What the firmware does as it jumps to the loader (its port lines).
  void set_before_run(std::function<void()> step) { before_run_ = std::move(step); }
  // The firmware sends every EPROM byte through the SCI, range by range in address
  // order, back to back; `dump_done` once the last character has left.
  void dump_eprom(std::uint64_t now);
  bool dumping() const { return dump_.has_value(); }
  bool dump_done() const { return dump_ && dump_->done && !sci_tdr_ && !sci_shift_; }
  // The firmware's own setting of a port's data and direction registers.
  void set_port(int port, std::uint8_t data, std::uint8_t direction);
  // The firmware runs the loader in RAM from 0050h.
  void run(std::uint64_t now);
  // The levels on a port's pins as the part reads them (ports set in the memory).
  void set_port_pins(std::function<std::uint8_t(int port)> pins) { port_pins_ = std::move(pins); }
  // What the part drives on a port: the data bits where the direction bit is set.
  std::uint8_t port_data(int port) const { return regs_[port & 3]; }
  std::uint8_t port_direction(int port) const { return m_.ports ? regs_[4 + (port & 3)] : 0; }
  // RAM from 0050h, as the firmware copies a loader in.
  void load_ram(std::span<const std::uint8_t> bytes);
  // The core and both serial lines up to `now`. An unknown opcode's text, once.
  std::optional<std::string> advance(std::uint64_t now);
  void set_vpp(int mv);

  std::uint8_t memory(std::uint16_t address) const;
  void preset(std::uint16_t address, std::uint8_t value);
  bool running() const { return running_; }
  bool downloading() const { return downloading_; }
  const M6805Core& core() const { return core_; }
  int eprom_pulses() const { return eprom_pulses_; }
  int eeprom_cycles() const { return eeprom_cycles_; }
  int sent() const { return sent_chars_; }
  std::uint8_t ram(std::uint16_t address) const { return ram_[std::size_t(address - kRamFirst)]; }

  static constexpr std::uint16_t kRamFirst = 0x0050, kLoaderStart = 0x0050, kLoaderRoom = 0xAA;  // the stack above

 private:
  std::uint8_t read(std::uint16_t address) override;
  void write(std::uint16_t address, std::uint8_t value) override;
  // All but SCDR, whose read clears RDRF: the rest change through the core's writes, the
  // characters `advance` stops at and the socket's levels, which hold during an advance.
  bool steady(std::uint16_t address) const override;
  bool in_eprom(std::uint16_t a) const;
  bool in_eeprom(std::uint16_t a) const;
  bool vpp_ok() const { return vpp_mv_ >= m_.vpp_min_mv && vpp_mv_ <= m_.vpp_max_mv; }
  std::uint8_t stuck_bits(std::uint16_t a) const;
  void eprom_control(std::uint8_t value);
  void eeprom_control(std::uint8_t value);
  void deliver(std::uint64_t until);
  void sci_start_shift();
  void feed_dump();
  void clear_state();

  static constexpr std::uint64_t kCycleNs = 500;  // 2 MHz bus
  Hc705Memory m_;
  Hc705Faults faults_;
  I8251& usart_;
  M6805Core core_;
  bool on_ = false, running_ = false, downloading_ = false, run_after_idle_ = false, stop_reported_ = false;
  std::optional<int> counted_;  // the count of a counted download, once it came
  bool counting_ = false;
  std::function<std::uint8_t(int)> port_pins_;
  std::function<void()> before_run_;
  struct Dump {
    std::size_t range = 0;
    std::uint32_t next = 0;
    bool done = false;
  };
  std::optional<Dump> dump_;
  std::uint16_t download_at_ = 0;
  std::uint64_t last_char_ns_ = 0, cpu_ns_ = 0;
  std::vector<std::uint8_t> ram_;
  std::vector<std::uint8_t> eeprom_;
  EpromCells eprom_cells_;
  std::uint8_t regs_[0x20] = {};
  int vpp_mv_ = 0;
  struct Latched {
    std::uint16_t address;
    std::uint8_t data;
  };
  std::optional<Latched> ep_latch_, ee_latch_;
  std::optional<std::uint64_t> ep_since_, ee_since_;
  int ep_min_mv_ = 0, ep_max_mv_ = 0, ee_min_mv_ = 0;
  int eprom_pulses_ = 0, eeprom_cycles_ = 0;
  std::optional<std::uint8_t> sci_tdr_;
  std::optional<SerialChar> sci_shift_;
  std::uint64_t sci_line_free_ns_ = 0;
  bool rdrf_ = false;
  std::uint8_t rdr_ = 0;
  int received_chars_ = 0, sent_chars_ = 0;
};

}  // namespace sim::chips
