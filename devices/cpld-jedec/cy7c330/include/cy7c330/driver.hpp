#pragma once
// The CY7C33x programming algorithms over the socket lines of the -7C33X adaptor: the
// byte-wide word path of the CY7C330, CY7C331 and CY7C332 (a word programmed until it
// reads back under its mask, then one over-program pulse), the bit path of the
// CY7B333B through its group, row and column registers, the reads, the compare with
// the buffer or the blank state, and the security fuse. The buffers hold a character
// a fuse.

#include <cstdint>
#include <span>
#include <vector>

#include "cpld_kit/word_bus.hpp"
#include "cy7c330/types.hpp"
#include "cy7c330/words.hpp"
#include "port/port.hpp"

namespace cy7c330 {

// Result codes: 0 success, 1 array or miser fuse, 2 architecture fuse (program paths and
// the CY7B333B compare), 3 architecture fuse (compare of the byte-wide types), 4 the
// security fuse not as expected.
inline constexpr int kOk = 0, kArrayFuse = 1, kArchFuse = 2, kArchCompare = 3, kSecurityFailed = 4;

class Cy33xDriver {
 public:
  Cy33xDriver(port::Port& port, int type);
  void select(int type);
  int type() const { return type_; }

  int progop(std::span<const std::uint8_t> fuses);
  int readop(std::span<std::uint8_t> fuses);
  // readop into `work`, then the work buffer against the buffer.
  int verifyop(std::span<const std::uint8_t> fuses, std::span<std::uint8_t> work);
  int blankop(std::span<std::uint8_t> work);
  // 0 when the security fuse reads as blown, else 4.
  int security_test();
  int securityop();
  void cy_powerdown();

  // Where the last operation failed: row, macrocell or term; column, bit or digit
  // (-1: a miser bit).
  Position failed{};
  // Pulses given, in 0.1 ms units of Vhh on the program pin (the byte-wide path) or
  // 50 us pulses (the bit path), for the benchmarks.
  std::uint64_t pulse_units = 0;

 private:
  bool bit_path() const { return kind_of(type_) == Kind::Cy7b333b; }
  void power_up();
  // Byte-wide types: E1's high nibble, the supply and VHH levels, VCC on, 200 ms.
  void supply_on(std::uint8_t e1_high);
  void whole(int group, std::uint8_t value);
  void wait(std::uint16_t ms) { port_.delays.waitms(ms); }

  // Byte-wide path.
  void word_at(const Word& w);
  void prog_byte(int n, std::uint8_t data);
  std::uint8_t read_byte();
  int program_word(const Word& w, std::uint8_t data);

  // Bit path.
  enum class Register : std::uint8_t { Column, Row, Group };
  void set_register(Register r, int value);
  void bit_pulse();
  bool read_bit();
  static int column_code(int k);
  template <class Visit>
  bool walk_bits(Visit visit);

  int compare(std::span<const std::uint8_t> expected, std::span<const std::uint8_t> work, bool blank);

  port::Port& port_;
  int type_;
  cpld_kit::WordBus bus_;
  std::vector<Word> words_;
};

}  // namespace cy7c330
