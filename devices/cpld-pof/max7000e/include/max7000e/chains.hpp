#pragma once
// The socket primitives of the MAX 7000E adaptors: control lines, the address, column
// and data chains, the sense reads, power-up and power-down, the pulse timers. Which
// latch bit each line is depends on the adaptor group: A (EPM7128E/S), B (EPM7160E),
// A' (EPM7192E), B' (EPM7256E).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "port/port.hpp"

namespace max7000e {

enum class Group : std::uint8_t { A, B, A2, B2 };  // A2, B2: A' and B'

// epm7128e-7160e (groups A and B) or epm7192e-7256e (A' and B').
constexpr bool wide(Group g) { return g == Group::A2 || g == Group::B2; }

struct GroupLines {
  port::LatchLine ctl1, ctl2, ctl3, ctl4, ctl5, ctl6, ctl7, shift_clock, data_clock, pulse_line;
  port::LatchLine vhh_pin;
  std::uint8_t chain_latch;            // the latch of the chain data bits
  std::uint8_t chain_keep;             // its bits that are not chain bits
  std::array<std::uint8_t, 4> address_bits;
  std::uint8_t column_bit;
};
const GroupLines& group_lines(Group g);

// How the chains of the part in the socket are shifted.
struct ChainShape {
  Group group = Group::A;
  int address_stages = 106;          // L of shift_addr
  std::array<std::uint8_t, 4> address_bits{};  // the chain data bit of each line
  int column_stages = 57;
  std::vector<int> clear_passes;     // chain_clear: shift clocks of each pass
};
// The shape of a group; `newer` the newer silicon's 108-stage chains (and in A' its
// two chains on bits 1 and 2).
ChainShape chain_shape(Group g, bool newer);

// The codes of ID word 4 and the pulse times they give.
struct PulseCodes {
  int vpg = 0, tpg = 0, tbe = 0;
};
inline constexpr std::array<int, 8> kVopByVpg{112, 115, 117, 120, 122, 125, 127, 130};
inline constexpr std::array<int, 8> kTbeMs{10, 20, 30, 40, 60, 100, 200, 500};
// wait_tpg in ms for a Tpg code; 0 for code 0.
int tpg_ms(Group g, int code);

class Chains {
 public:
  Chains(port::Port& port, ChainShape shape) : port_(port), shape_(std::move(shape)), lines_(group_lines(shape_.group)) {}

  const ChainShape& shape() const { return shape_; }
  Group group() const { return shape_.group; }

  void on(port::LatchLine l) { port_.lines.raise(l); }
  void off(port::LatchLine l) { port_.lines.lower(l); }
  void pulse(port::LatchLine l) { port_.lines.pulse(l, true); }
  const GroupLines& lines() const { return lines_; }

  void ttl_init();
  void vcc_on();
  void vcc_off();
  void vop_on();
  void vop_off();
  void vhh_pin_on();
  void vhh_pin_off();
  void setvop(int code) { port_.pins.setvop(std::uint16_t(code)); }
  void setvhh(int code) { port_.pins.setvhh(std::uint16_t(code)); }
  void setvcc(int code) { port_.pins.setvcc(std::uint16_t(code)); }
  void wait_ms(int ms) { port_.delays.waitms(std::uint16_t(ms)); }
  // Power-up steps 1 to 3 of every sequence: TTL idle, the DACs (Vhh when given), the
  // supply, the programming level.
  void power_up(int vop_code, std::optional<int> vhh_code, bool wait_after_vop_dac = true);
  void work_off();

  void chain_clear();
  void shift_addr(int position, int line);
  void shift_col(int position);
  void set_chain_bits(std::uint8_t v);
  void data_word(std::uint16_t v);
  std::uint16_t read_port_word();
  // 80 words, the first for chain position 79 (wrapped in ctl7 off/on in A' and B').
  void shift_data(const std::array<std::uint16_t, 80>& words);
  // All data bits set.
  std::uint16_t ones() const;
  void program_pulse(const PulseCodes& codes);
  // The programming step: all-ones data word and chain bits F0h in epm7128e-7160e
  // (without the word when `ones_word` is false), chain bits `wide_bits` in epm7192e-7256e.
  void program_step(const PulseCodes& codes, std::uint8_t wide_bits, bool ones_word = true);
  void wait_tpg(const PulseCodes& codes) { wait_ms(tpg_ms(shape_.group, codes.tpg)); }
  void wait_tbe(const PulseCodes& codes) { wait_ms(kTbeMs[std::size_t(codes.tbe & 7)]); }

  // One read pass: the target shifted, the select words of phase c clocked in, the
  // sense set-up, then the 16 sense words. With `only`, the single-word form: only word
  // `only` (0-based) is read, the others clocked past.
  struct Target {
    bool column = false;
    int index = 0, line = 0;
  };
  std::array<std::uint16_t, 16> read_pass(const Target& t, int phase, std::optional<int> only = std::nullopt);
  // The pass of an ID check: address 0 on `line`, one select word in five.
  std::array<std::uint16_t, 16> id_pass(int line, bool new_chain = false);

 private:
  void select(const Target& t, const std::array<std::uint16_t, 80>& words, bool new_chain = false);

  port::Port& port_;
  ChainShape shape_;
  const GroupLines& lines_;
};

}  // namespace max7000e
