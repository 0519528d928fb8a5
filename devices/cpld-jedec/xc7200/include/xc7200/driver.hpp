#pragma once
// The parallel programming mode of the XC7236, XC7272 and XC7300 groups and of the
// XC73108 adaptor's parts through the programmer's latches: the pin routines of each
// group, the power-ups and power-downs, the silicon ID and security checks that every
// operation runs first, and the operations with their result codes. Every operation
// leaves the part powered down; reads are ORed with the class masks.

#include <cstdint>
#include <optional>
#include <span>

#include "cpld_kit/word_bus.hpp"
#include "port/port.hpp"
#include "xc7200/class_tables.hpp"
#include "xc7200/types.hpp"

namespace xc7200 {

inline constexpr int kDone = 0, kFailed = 1, kWrongPart = 2, kSecured = 3;
// Security bits programmed on a part that has no read-back: not checked.
inline constexpr int kNotChecked = 4;

// What an operation works on. image: MemoryBuffer (XC73108: the low plane, then the
// high plane at +10000h); work: workbuf; end: the last device address (bufend).
struct Images {
  std::span<std::uint8_t> image;
  std::span<std::uint8_t> work;
  std::uint32_t end = 0;
  const ImageMasks* masks = nullptr;  // required by every walk of the image
};

inline constexpr std::uint32_t kHighPlane = 0x10000;

class Driver {
 public:
  Driver(port::Port& port, Program program, int type);

  // The type the next operation drives; x72_variant goes back to its index.
  void select(int type);
  int type() const { return type_; }
  Group group() const { return row_->group; }

  int progop(const Images& m);
  // which 1: into the image, else into the work buffer.
  int readop(const Images& m, int which);
  int verifyop(const Images& m);
  int blankop(const Images& m);
  int securityop();

  std::uint32_t resultadr = 0;
  // The type index until an ID check of the XC7236 or XC7272 group sets 0, 1, 3 or 4.
  int x72_variant = 0;
  int x73_variant = 0;

  // The checks, for the tests: 0 the part answers, 2 not; 3 secured, 0 not.
  int id_check();
  int secure_check();
  // A read of single words for the compare: the read mode, words as read, power-down.
  void begin_read() { read_mode(false); }
  std::uint16_t read_word(std::uint32_t a) { return read_at(a); }
  void end_read() { power_down(); }

  // The device word at an address as the image holds it (XC73108: both planes, bits
  // 12-15 set).
  std::uint16_t image_word(const Images& m, std::uint32_t a) const;

 private:
  // Lines and levels
  void setadr(std::uint32_t a);
  void wrdata(std::uint16_t d);
  std::uint16_t rddata();
  std::uint16_t read_at(std::uint32_t a);  // address, read strobe, data
  void rd_strobe(bool active);
  void pgm_strobe(bool active);
  void e2(std::uint8_t mask, bool high);
  void e3(std::uint8_t mask, bool high);
  void latch_bits(std::uint8_t code, std::uint8_t mask, bool on);
  void ramp(int from, int to, int step = 1);
  void mode_code(std::uint8_t code);  // 0: mode_clear_x72
  void pins_idle();
  void vcc_on();
  void vcc_off();
  void vop_on(int peak);
  void vop_off();
  int vop_peak() const;

  // Sequences
  void mode_entry(std::uint8_t code);
  void power_up_7236(std::uint8_t code, bool id);
  void power_up_7272(int level, bool read_enable, bool id);
  void power_up_7300(std::uint8_t code, bool id);
  void power_up_x73(std::uint8_t code, int settle_ms = 3);
  void power_down();
  void pulse(std::uint32_t a, std::uint16_t d);
  void before_pulses();

  // Walks
  int read_groups(const Images& m, std::span<std::uint8_t> into);
  int verify_pass(const Images& m);
  int program_pass(const Images& m);
  // The read (or verify) mode: power-up with code 15h and the Vop of the group.
  void read_mode(bool verify);
  // A supply pin dropped for a millisecond: its TTL bit and switch.
  void vcc_pulse(std::uint8_t e3_bit, port::LatchLine supply_switch);
  std::uint32_t device_words(const Images& m) const;
  void store(std::span<std::uint8_t> into, std::uint32_t a, std::uint16_t v) const;
  std::uint16_t all_ones() const { return word_part(group()) ? 0xFFFF : 0xFF; }

  port::Port& port_;
  Program program_;
  int type_ = 0;
  const TypeRow* row_;
  cpld_kit::WordBus bus_;
};

}  // namespace xc7200
