#pragma once
// The pin sequences of the MAX 7000 adaptors: power-up and WorkOFF, the Vop ramps, the
// row code on the pins, the chain shifts, the sense reads and the pulses, by group:
// EPM7032 (two chains; data on pins 9 and 10, shift clock pin 29, sense out on pins 11
// and 12, Vop on pin 22), and the EPM7128, EPM7064 and EPM7096 groups of epm7000-cpld
// (four to eight chains on latch E1h, shift clock pin 22, read clock pin 18, Vop on pin
// 29, row codes of 128 and up with their bits 5 and 6 on pins 33 and 34). Fixed
// sequences (power, pulses) are step lists run by the pin driver.

#include <array>
#include <cstdint>

#include "max7000/types.hpp"
#include "port/pin_steps.hpp"
#include "port/port.hpp"

namespace max7000 {

// One row's pattern: 10 bytes (80 positions, bit p = bit p mod 8 of byte p / 8) a chain.
using ChainBits = std::array<std::array<std::uint8_t, 10>, kMaxChains>;
bool bit_at(const ChainBits& a, int chain, int position);
void set_bit(ChainBits& a, int chain, int position);

enum class RowMode : std::uint8_t { Read = 0, Program = 1 };

// The codes of the ID row and the times and level they give.
struct Timing {
  int tbe_ms = 0, tpg_ms = 0, vpg = 0;
};
inline constexpr std::array<int, 8> kTbeMs{10, 20, 30, 40, 60, 100, 200, 500};
inline constexpr std::array<int, 32> kTpgMs{2,  4,  6,  8,  10, 12, 14, 16, 18, 20,  22,  24,  26,  28,  30,  34,
                                            36, 38, 40, 44, 48, 52, 56, 60, 66, 72, 80, 90, 100, 130, 160, 200};
inline constexpr std::array<const char*, 8> kVpgNames{"11.25V", "11.50V", "11.75V", "12.00V",
                                                      "12.25V", "12.50V", "12.75V", "13.00V"};
inline constexpr std::array<int, 8> kVpgCodes{113, 115, 118, 120, 123, 125, 128, 130};
inline constexpr int kReadVhh = 68;

using IdWords = std::array<std::uint16_t, 9>;

class Driver {
 public:
  Driver(port::Port& port, Group group, int chains) : port_(port), group_(group), chains_(chains) {}

  Group group() const { return group_; }
  int chains() const { return chains_; }

  void power_on_max7000();
  void vop_ramp_to(int code);
  void vop_to_vpg() { vop_ramp_to(kVpgCodes[std::size_t(timing.vpg & 7)]); }
  void vhh_read_on(int code);
  void work_off();

  // Fills `read` with the row's cells (0: programmed).
  void read_row(int code);
  // The data array shifted into the row, then one programming pulse of Tpg.
  void program_row(int code);
  // One erase pulse of Tbe (epm7000-cpld: the EPM7128's pgm_pulse or the others').
  void erase_pulse(int ms);

  // The ID row read and its words formed; the codes it holds are the return's timing.
  struct IdRead {
    IdWords words{};
    Timing timing;
  };
  IdRead read_id();

  // The raw pin steps, for the test menus.
  void shift_clock();
  void chain_data(std::uint8_t bits);  // the chains' data pins (E1h), written
  std::uint8_t read_chain_pins() { return port_.io.read_index(0xE1); }
  void tiny_wait() { port_.delays.dly01m(); }
  port::Port& port() { return port_; }

  ChainBits mask{}, data{}, read{};
  Timing timing;
  int vop_shadow = 0;

 private:
  void set(std::uint8_t code, std::uint8_t bits);
  void clear(std::uint8_t code, std::uint8_t bits);
  void set_row_code(int code, RowMode mode);
  void set_row_code_plain(int code);
  void shift(const ChainBits& pattern, int code, RowMode mode);
  void clk_pulse();
  std::array<std::uint16_t, kMaxChains> read_sense16();
  void prog_pulse(int ms);
  void run(const port::StepList& steps) { port_.pins.run(steps.steps()); }

  port::Port& port_;
  Group group_;
  int chains_;
};

}  // namespace max7000
