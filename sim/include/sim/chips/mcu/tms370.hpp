#pragma once
// A TMS370C7xx microcontroller on its bus-stepping adaptor.
//
// The adaptor: every external bus cycle of the part is held (EDS, pin 23, pulled low;
// R/W, pin 21, pulled low in a write cycle) until a rising edge of Step (pin 10)
// releases it. A read cycle takes the byte on pins 1-8 at that edge; a write cycle puts
// its byte on pins 1-8 only while VER (pin 9) is low. A released cycle sets the
// completed flag, which lets EDS1 (pin 24) go high; a low-high edge of Clear (pin 22)
// clears it (EDS1 pulled low again).
//
// The part: powered from a supply switched onto Vdd (pins 30 and 40, 4.5-6.25 V), held
// by Reset (pin 39) low.
// Released with Mode (pin 29) high it runs with its memories off: it reads its reset
// vector over the bus (7FFFh, then 7FFEh) and fetches every instruction over it. It
// knows only these instructions (any other halts it):
//   8Ch hi lo  BR to hi:lo          F7h n p    MOV #n to peripheral 10pp
//   80h p      MOV peripheral to A  21h p      MOV A to peripheral
//   8Ah hi lo  MOV hi:lo to A       8Bh hi lo  MOV A to hi:lo
// Peripherals 1000h-100Fh and every address outside its memories are on the bus.
// 00h into P011 (1011h) turns the on-chip memories on. The data EEPROM (control 101Ah):
// a write latches the byte; 01h starts writing it (the cells take its zeros), 07h starts
// an erase of the array, 00h ends either: a write that lasted 10-200 ms, an erase that
// lasted 20-200 ms, acts. The program EPROM, in banks, one control register each
// (101Eh, 101Ch, 1014h): 40h latches the next write into the bank, 41h starts a program
// pulse, 40h or 00h ends it; a pulse under Mode at 12.75-13.5 V of 0.25-20 ms programs
// the latched byte's zeros.
//
// DEVPROG_SIM_CHIP names (alone, or as the one socket of "tms370:"): tms370c710a,
// tms370c742a, tms370c758a, tms370c758b, tms370c756a, tms370c610a; the shared fault
// stuck=ADDRESS.BIT (ADDRESS decimal or 0x hex, in the EEPROM or the EPROM); the
// model's own pulses=K (each EPROM cell needs K pulses) and halt=N (the part stops
// after N bus cycles: it answers nothing more).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

struct Tms370Bank {
  std::uint16_t control;  // its control register
  std::uint32_t first, last;
};

struct Tms370Part {
  std::string name;
  std::uint32_t eeprom_start = 0, eeprom_size = 0;
  std::uint32_t eprom_start = 0, eprom_size = 0;
  std::vector<Tms370Bank> banks;
  std::vector<Cell> stuck;
  int pulses_per_cell = 1;
  std::optional<int> halt_after;  // bus cycles
};

// The part a name stands for, blank; nothing for an unknown name.
std::optional<Tms370Part> tms370_part(std::string_view name);

inline constexpr std::uint64_t kTms370EepromWriteNs = 10'000'000, kTms370EepromEraseNs = 20'000'000;
inline constexpr std::uint64_t kTms370EepromLongestNs = 200'000'000;
inline constexpr std::uint64_t kTms370EpromPulseNs = 250'000, kTms370EpromLongestNs = 20'000'000;
inline constexpr int kTms370EpromMinMv = 12750, kTms370EpromMaxMv = 13500;

class Tms370Chip final : public ChipModel {
 public:
  explicit Tms370Chip(Tms370Part part);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Tms370Part& part() const { return part_; }
  std::uint8_t eeprom(std::uint32_t address) const { return std::uint8_t(eeprom_.read(address)); }
  std::uint8_t eprom(std::uint32_t address) const { return std::uint8_t(eprom_.read(address)); }
  const EpromCells& eprom_cells() const { return eprom_; }
  const RulesChecker& rules() const { return rules_; }
  // Bus cycles released since power-up.
  std::uint64_t cycles() const { return cycles_; }

 private:
  struct BusCycle {
    bool write = false;
    std::uint16_t address = 0;
    std::uint8_t data = 0;
  };
  enum class Phase { Off, Reset, VectorLow, VectorHigh, Fetch, DataRead, Halted };
  struct Pulse {
    std::uint64_t start_ns;
    std::uint32_t address;  // the latched byte, if any
    std::uint8_t data;
    bool latched;
    int min_mv, max_mv;
  };

  void reset_state(Socket& socket);
  void power_off(Socket& socket);
  void release_cycle(Socket& socket);
  void drive_pins(Socket& socket, const SocketLevels& levels);
  // The CPU: runs until it waits on a bus cycle (or halts).
  void fetch(Socket& socket, std::uint16_t address);
  void took(Socket& socket, std::uint8_t byte);
  void execute(Socket& socket);
  void read(Socket& socket, std::uint16_t address);
  void write(Socket& socket, std::uint16_t address, std::uint8_t value);
  void next(Socket& socket) { fetch(socket, pc_); }
  void halt(Socket& socket, std::string why);
  bool on_bus(std::uint32_t address) const;
  std::uint8_t internal_read(std::uint32_t address) const;
  void internal_write(Socket& socket, std::uint32_t address, std::uint8_t value);
  void eeprom_control(Socket& socket, std::uint8_t value);
  void eprom_control(Socket& socket, std::size_t bank, std::uint8_t value);
  void forward_breaches(Socket& socket);
  static std::string hex(std::uint32_t value);

  Tms370Part part_;
  EpromCells eeprom_, eprom_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::vector<Breach> rules_breach_;  // sequences it does not know, not yet in the socket's log
  std::optional<SocketLevels> levels_;
  std::optional<std::array<int, 3>> checked_;  // the levels the rules last saw

  Phase phase_ = Phase::Off;
  std::optional<BusCycle> held_;
  bool completed_ = false, step_ = false, clear_ = false;
  std::uint64_t cycles_ = 0;
  bool stopped_ = false;  // halt_after reached: no bus cycle ever again
  std::uint16_t pc_ = 0;
  std::uint8_t a_ = 0, vector_low_ = 0;
  std::vector<std::uint8_t> instruction_;
  bool memories_on_ = false;
  // The EEPROM: the latched byte and the cycle under way (01h write, 07h erase).
  std::optional<std::pair<std::uint32_t, std::uint8_t>> eeprom_latch_;
  std::uint8_t eeprom_control_ = 0;
  std::uint64_t eeprom_started_ns_ = 0;
  // The EPROM: each bank's control value, the latched byte, the pulse under way.
  std::vector<std::uint8_t> bank_control_;
  std::optional<std::pair<std::uint32_t, std::uint8_t>> eprom_latch_;
  std::optional<Pulse> pulse_;
  int mode_mv_ = 0;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Tms370Chip> make_tms370_chip(std::string_view description);
// The same, with `error` saying why a description is refused where it names a cell the
// part does not have.
std::unique_ptr<Tms370Chip> make_tms370_chip(std::string_view description, std::string& error);

}  // namespace sim::chips
