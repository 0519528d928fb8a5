#pragma once
// A 68HC711/68HC811/68HC11 part in its bootstrap mode on the adaptor of hc711-mcu and
// 68hc811-mcu, with the adaptor's 8251 USART wired to the part's SCI.
//
// The part: an instruction-set model of the 68HC11 core (sim/chips/toolkit/m68hc11_core) at an
// E clock of 2 MHz (8 MHz crystal) running the bootstrap ROM at BE00h-BFFFh (mapped
// while HPRIO's RBOOT is set, as the part leaves reset; clearing it shows what lies under)
// (hc11_rom/bootstrap.s: the FFh sync, the download into RAM with an echo of each byte,
// then a jump to RAM, the download ending at the end of RAM or, on the parts with more
// than 256 bytes of RAM, four idle characters after a byte; the PROGRAM and READ utilities at BF00h and BF03h), its RAM, its
// register block (1000h, or 0000h on the K parts) with the SCI, the free-running timer
// with output compare 1, the block-protect register, the EEPROM and EPROM programming
// control registers and CONFIG, its EEPROM and its EPROM.
//  - EEPROM (and CONFIG): with EELAT set, a write latches the address and data; with
//    the programming bit then held 10 ms or more the byte programs (bits 1 -> 0 only) or
//    erases (ERASE: the byte with BYTE, a 16-byte row with ROW, else the whole array).
//    Block protect bits 0-3 protect the EEPROM, bit 4 CONFIG. A shorter cycle changes
//    nothing.
//  - EPROM: with ELAT set a write latches the byte; the programming bit held 2 ms or
//    more with 11.75-12.75 V on XIRQ/VPPE (socket pin 29) programs it.
//  - CONFIG reads its implemented bits (the others read fixed); NOSEC (bit 3) clear
//    makes the bootstrap ROM erase the EEPROM and CONFIG before it takes the sync.
// The adaptor: VDD on socket pin 32 (4.5-5.5 V, 7.0 V at most), /RESET pin 28, the
// bootstrap mode select pin 30 (high while the part leaves reset, else the part stays
// idle), XIRQ/VPPE pin 29 (13.5 V at most). The 8251 (sim/chips/toolkit/i8251, 500 kHz clock:
// 7812.5 baud in its x64 mode, the SCI's bootstrap rate): D0-D7 pins 33-40, RESET pin
// 10, C/D pin 11, /RD pin 12, /WR pin 13, /CS pin 14, RxRDY out pin 15, TxRDY out pin 16.
//
// DEVPROG_SIM_CHIP names: mc68hc711e9, mc68hc711d3, mc68hc711k4, mc68hc711e20,
// mc68s711e9, mc68hc711ka4, mc68hc11e9, mc68hc11a8, mc68hc11f1, mc68hc811e2; faults
// stuck=ADDRESS.BIT (an EPROM or EEPROM bit that never programs), secured (NOSEC
// programmed), and the model's own nosync (the part's TxD never reaches the USART) and
// noise=N (the Nth character the part sends arrives with bit 0 inverted).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/i8251.hpp"
#include "sim/chips/toolkit/m68hc11_core.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

struct Hc11Range {
  std::uint16_t first = 0;
  std::uint32_t size = 0;
  bool holds(std::uint16_t a) const { return a >= first && std::uint32_t(a - first) < size; }
};

struct Hc11Kind {
  const char* name = "";
  std::uint16_t regs = 0x1000;  // register block
  Hc11Range ram, eeprom;
  std::array<Hc11Range, 2> eprom{};  // EPROM (one-time programmable)
  std::array<Hc11Range, 2> rom{};    // mask ROM (reads FFh here, never programs)
  std::uint8_t eprom_control = 0x3B;  // offset of the EPROM programming register
  std::uint8_t config_bits = 0x0F;    // CONFIG's implemented bits; the others read config_fixed
  std::uint8_t config_fixed = 0x00;
  bool k_sci = false;            // SCI at 70h-77h with a 13-bit baud divider (else 2Bh-2Fh)
  bool variable_download = true;  // the download ends after four idle characters
  std::uint16_t eprom_start() const { return eprom[0].size ? eprom[0].first : 0; }
};

// The kinds by name, or null.
const Hc11Kind* hc11_kind(std::string_view name);

struct Hc11Faults {
  std::vector<Cell> stuck;  // row = CPU address
  bool secured = false;
  bool nosync = false;
  std::optional<int> noise;  // the Nth character sent (1 = first)
};

class Hc11BootstrapPart final : public ChipModel, private M68hc11Bus {
 public:
  Hc11BootstrapPart(const Hc11Kind& kind, Hc11Faults faults);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  const Hc11Kind& kind() const { return kind_; }
  // The memories as the part holds them (no register, latch or protection in the way).
  std::uint8_t memory(std::uint16_t address) const;
  std::uint8_t config() const { return std::uint8_t((config_ & kind_.config_bits) | (kind_.config_fixed & ~kind_.config_bits)); }
  // Test set-up: a byte of EEPROM or EPROM, or CONFIG, as if programmed before.
  void preset(std::uint16_t address, std::uint8_t value);
  void preset_config(std::uint8_t value) { config_ = value; }
  const M68hc11Core& core() const { return core_; }
  bool running() const { return running_; }
  const I8251& usart() const { return usart_; }
  int eprom_pulses() const;
  int eeprom_cycles() const { return eeprom_cycles_; }
  // The highest level XIRQ/VPPE has seen.
  int vppe_peak_mv() const { return vpp_peak_mv_; }

 private:
  std::uint8_t read(std::uint16_t address) override;
  void write(std::uint16_t address, std::uint8_t value) override;
  bool in_rom(std::uint16_t address) const;
  std::uint8_t read_register(std::uint8_t offset);
  void write_register(std::uint8_t offset, std::uint8_t value);
  void eeprom_control(std::uint8_t value);
  void eprom_control(std::uint8_t value);
  void power(Socket& socket, bool on);
  void advance(Socket& socket, std::uint64_t now);
  void deliver(std::uint64_t until);
  void drive_outputs(Socket& socket);
  void forward_breaches(Socket& socket);
  std::uint64_t e_ns() const { return kEClockNs; }
  std::uint64_t sci_bit_ns() const;
  std::uint16_t tcnt() const;
  void sci_start_shift();
  EpromCells* eprom_at(std::uint16_t address);

  static constexpr std::uint64_t kEClockNs = 500;  // 2 MHz
  Hc11Kind kind_;
  Hc11Faults faults_;
  M68hc11Core core_;
  I8251 usart_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  bool powered_ = false, running_ = false, reset_low_ = true;
  std::uint64_t cpu_ns_ = 0;  // the time the core has reached
  std::uint64_t timer_base_ns_ = 0;
  std::vector<std::uint8_t> ram_, regs_, eeprom_;
  std::array<std::uint8_t, 512> rom_{};
  std::vector<EpromCells> eproms_;
  std::uint8_t config_ = 0x0F;
  int vpp_mv_ = 0, vpp_peak_mv_ = 0;
  // EEPROM and EPROM programming in progress.
  struct Latched {
    std::uint16_t address;
    std::uint8_t data;
  };
  std::uint8_t pprog_ = 0, eprog_ = 0;
  std::optional<Latched> ee_latch_, ep_latch_;
  std::optional<std::uint64_t> ee_since_, ep_since_;
  int ep_min_mv_ = 0, ep_max_mv_ = 0;
  int eeprom_cycles_ = 0;
  // SCI.
  std::optional<std::uint8_t> sci_tdr_;
  std::optional<SerialChar> sci_shift_;
  bool sci_break_ = false;
  std::uint64_t sci_line_free_ns_ = 0;
  bool rdrf_ = false, sci_or_ = false, sci_fe_ = false;
  std::uint8_t rdr_ = 0;
  int sent_chars_ = 0;
  bool stop_reported_ = false;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Hc11BootstrapPart> make_hc11_bootstrap_part(std::string_view description);

}  // namespace sim::chips
