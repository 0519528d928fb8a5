#pragma once
// The memory-card adaptor on the 40-pin socket: an address counter the program resets
// and clocks (the card address is never written as a number), two data latches that
// hold a word for writing or comparing, a comparator read back on E2h bits 4 and 5, the
// write strobe, the common/attribute memory select and the switched card supplies.
//
// E0h/E1h: the low and high data byte. E2h: bit 0 the counter clock, bit 1 the write
// strobe, bits 2 and 6 the phase (read: 6 set, 2 clear; idle: 2 set, 6 clear), bits 4
// and 5 raised before a comparator read, bit 7 cleared at an operation's start. E3h:
// bit 3 set at the start, bit 4 cleared for the word-wide flash kinds, bit 5 a high
// pulse resets the counter. E4h: bit 0 low while a word is read into the PC, bit 1 the
// 5 V flash mode, bit 2 set at the start, bits 4 and 5 the memory select (both clear:
// common; 4 alone: attribute; both set: released), bit 6 (read) the write-protect
// switch, bit 7 cleared by the OTP page programming. The card's VCC is the VHH switch
// F3h bit 6, its VPP the Vop switches EBh bits 1 and 2.

#include <cstdint>

#include "port/port.hpp"

namespace memory_card {

// The comparator's bits: the low or the high byte differs from its latch.
inline constexpr std::uint8_t kLowDiffers = 0x10, kHighDiffers = 0x20;

class CardAdaptor {
 public:
  explicit CardAdaptor(port::Port& port) : port_(port) {}

  // Port level: a latch bit set or cleared, the whole shadow written.
  void set(std::uint8_t code, std::uint8_t mask) { port_.lines.drive({code, mask}, true); }
  void clear(std::uint8_t code, std::uint8_t mask) { port_.lines.drive({code, mask}, false); }
  void load(std::uint8_t code, std::uint8_t value) { port_.lines.load(code, value); }

  void reset_counter() { port_.lines.pulse({0xE3, 0x20}, true); }
  void clock() { port_.lines.pulse({0xE2, 0x01}, false); }
  void clocks(std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i) clock();
  }
  void read_phase() { phase(0x40); }
  void idle_phase() { phase(0x04); }
  void strobe() { port_.lines.pulse({0xE2, 0x02}, false); }
  void strobe_low() { clear(0xE2, 0x02); }
  void strobe_high() { set(0xE2, 0x02); }

  // The word at the counter: E4h bit 0 low, read phase, the latches at FFh, high byte
  // then low byte, bit 0 high again, idle phase.
  std::uint16_t read_word();
  // The same without touching E4h bit 0 or the phase bits the caller set (the display's
  // and the status reads' forms bring their own).
  std::uint16_t read_latched_word();
  void load_word(std::uint16_t w) {
    load(0xE0, std::uint8_t(w));
    load(0xE1, std::uint8_t(w >> 8));
  }
  // The comparator against the word in the latches: read phase, bits 4 and 5 raised,
  // the status read, idle phase. Returns the differ bits.
  std::uint8_t compare();
  // The comparator read alone (the phase left as it is).
  std::uint8_t compare_read();
  void write_word(std::uint16_t w) {
    load_word(w);
    strobe();
  }
  void command(std::uint8_t c) { write_word(std::uint16_t(c << 8 | c)); }

  // The memory select: common, attribute, released.
  void select_common() { clear(0xE4, 0x30); }
  void select_attribute() {
    clear(0xE4, 0x20);
    set(0xE4, 0x10);
  }
  void release_memory() { set(0xE4, 0x30); }

  // E4h with bits 0-5 and 7 set, then bit 6 read: the switch set.
  bool write_protected();
  // E4h bit 2 and E3h bit 3 from `value`, each written.
  void e4b2_e3b3_write(std::uint8_t value);

  // Supplies.
  void setvcc(int code) { port_.pins.setvcc(std::uint16_t(code)); }
  void setvhh(int code) { port_.pins.setvhh(std::uint16_t(code)); }
  void setvop(int code) { port_.pins.setvop(std::uint16_t(code)); }
  void envcc() {
    load(0xEF, 0);
    set(0xED, 0x08);
  }
  void disvcc() { load(0xED, 0); }
  void card_vcc_on() { set(0xF3, 0x40); }
  void card_vcc_off() { load(0xF3, 0); }
  void card_vpp_on() { set(0xEB, 0x06); }
  void card_vpp_off() { load(0xEB, 0); }
  void initio() { port_.pins.initio(); }
  void waitms(int ms) { port_.delays.waitms(ms); }

 private:
  void phase(std::uint8_t set_bits) {
    port_.io.change_shadow(0xE2, 0xBB, set_bits);
    port_.io.write_latch(0xE2);
  }
  port::Port& port_;
};

}  // namespace memory_card
