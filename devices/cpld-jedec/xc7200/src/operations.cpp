// progop, readop, verifyop, blankop and the security programming over the sequences.
#include <algorithm>

#include "xc7200/driver.hpp"

namespace xc7200 {

namespace {

// The codes differ in bit 0 alone. The blank check runs in the program mode too.
constexpr std::uint8_t kProgramMode = 0x14, kReadMode = 0x15;

}  // namespace

// Limits a walk to what both the sequence and the type cover; 1024 groups give at most 16384
// addresses. Without masks the result is 0, so loops bounded by it never reach the null pointer.
std::uint32_t Driver::device_words(const Images& m) const {
  const std::uint32_t groups = m.masks ? m.masks->groups() : 0;
  return std::min<std::uint32_t>(groups * 16, m.end + 1);
}

// Image bytes beyond the buffer count as FF, which leaves their fuses alone. For a 12-bit part low
// byte 34 and high byte 12 give F234: only the low half of the high byte is used.
std::uint16_t Driver::image_word(const Images& m, std::uint32_t a) const {
  if (!word_part(group())) return a < m.image.size() ? m.image[a] : 0xFF;
  const std::uint16_t lo = a < m.image.size() ? m.image[a] : 0xFF;
  const std::uint16_t hi = a + kHighPlane < m.image.size() ? m.image[a + kHighPlane] : 0xFF;
  return std::uint16_t(0xF000 | (hi & 0x0F) << 8 | lo);
}

void Driver::store(std::span<std::uint8_t> into, std::uint32_t a, std::uint16_t v) const {
  if (a < into.size()) into[a] = std::uint8_t(v);
  // Stores the upper four ones along with the data; image_word drops them again when it reads the
  // plane.
  if (word_part(group()) && a + kHighPlane < into.size()) into[a + kHighPlane] = std::uint8_t(v >> 8);
}

namespace {

// The Vop levels of a read mode by group and variant, and the XC7272's VCC level.
struct ReadLevels {
  // In the pairs, index 0 belongs to XC7236 variant 0, XC7272 variant 3 and XC73108 variant 0;
  // index 1 takes the rest. The verify levels are all above the read levels.
  int xc7236[2], xc7272[2], xc7300, xc73108[2], xc7372, xc7272_vcc;
};
constexpr ReadLevels kRead{{69, 58}, {62, 59}, 76, {72, 76}, 75, 122};
constexpr ReadLevels kVerify{{79, 68}, {72, 68}, 80, {76, 80}, 79, 123};

}  // namespace

// Leaves the part powered and ready for read_at; the caller must end with power_down. The ramps
// start at 49 because each power-up leaves Vop there. The variant must already be settled by
// id_check.
void Driver::read_mode(bool verify) {
  const ReadLevels& l = verify ? kVerify : kRead;
  port::Delays& d = port_.delays;
  switch (group()) {
    case Group::Xc7236:
      power_up_7236(kReadMode, false);
      ramp(49, l.xc7236[x72_variant == 0 ? 0 : 1]);
      d.dly2m();
      break;
    case Group::Xc7272:
      power_up_7272(l.xc7272_vcc, true, false);
      ramp(49, l.xc7272[x72_variant == 3 ? 0 : 1]);
      d.dly2m();
      break;
    case Group::Xc7300:
      power_up_7300(kReadMode, false);
      ramp(49, l.xc7300);
      break;
    case Group::Xc73108:
      power_up_x73(kReadMode);
      ramp(49, l.xc73108[x73_variant == 0 ? 0 : 1]);
      break;
    case Group::Xc7372OnXc73108:
      power_up_x73(kReadMode);
      ramp(49, l.xc7372);
      break;
  }
  d.dly2m();
}

int Driver::read_groups(const Images& m, std::span<std::uint8_t> into) {
  read_mode(false);
  const std::uint32_t words = device_words(m);
  // Ignored bits are stored as ones, whatever the part returned.
  for (std::uint32_t a = 0; a < words; ++a) store(into, a, read_at(a) | m.masks->mask(a));
  power_down();
  return kDone;
}

// The ID check comes first because it also fixes the variant that selects the read levels.
int Driver::readop(const Images& m, int which) {
  if (id_check() == kWrongPart) return kWrongPart;
  return read_groups(m, which == 1 ? m.image : m.work);
}

// Compares at the read levels, not at the higher ones used after programming. On the XC73108
// adaptor it stops at the first difference; the other groups read the whole device into the work
// buffer, overwriting it, and then compare. Either way resultadr is the lowest differing address.
int Driver::verifyop(const Images& m) {
  if (id_check() == kWrongPart) return kWrongPart;
  const std::uint32_t words = device_words(m);
  auto differs = [&](std::uint32_t a, std::uint16_t got) {
    const std::uint16_t mask = m.masks->mask(a);
    // The mask is set on both sides, so ignored bits compare equal, and all_ones() cuts both to
    // the width of the part.
    return ((got | mask) & all_ones()) != ((image_word(m, a) | mask) & all_ones());
  };
  if (on_xc73108_adaptor(group())) {
    // Each value read compared with the image at once.
    read_mode(false);
    int result = kDone;
    for (std::uint32_t a = 0; a < words && result == kDone; ++a)
      if (differs(a, read_at(a))) {
        resultadr = a;
        result = kFailed;
      }
    power_down();
    return result;
  }
  read_groups(m, m.work);
  for (std::uint32_t a = 0; a < words; ++a)
    if (a < m.work.size() && differs(a, m.work[a])) {
      resultadr = a;
      return kFailed;
    }
  return kDone;
}

// Powers up at normal levels, then lowers VCC to 112 and Vop to 44 before reading. A word is blank
// when all its bits read one, with the ignored bits counted as ones.
int Driver::blankop(const Images& m) {
  if (id_check() == kWrongPart) return kWrongPart;
  port::Delays& d = port_.delays;
  switch (group()) {
    case Group::Xc7236:
      power_up_7236(kProgramMode, false);
      d.dly1m();
      break;
    case Group::Xc7272: power_up_7272(125, true, false); break;
    case Group::Xc7300: power_up_7300(kProgramMode, false); break;
    default: power_up_x73(kProgramMode); break;
  }
  port_.pins.setvcc(112);
  port_.pins.setvop(44);
  // The lowered levels need time to settle before the first read, and how long depends on the
  // group.
  if (group() == Group::Xc7272) {
    d.dly1m();
    d.dly1m();
  } else {
    d.dly2m();
    if (group() == Group::Xc7236) d.dly2m();
  }
  const std::uint32_t words = device_words(m);
  int result = kDone;
  for (std::uint32_t a = 0; a < words && result == kDone; ++a) {
    if (((read_at(a) | m.masks->mask(a)) & all_ones()) != all_ones()) {
      resultadr = a;
      result = kFailed;
    }
  }
  power_down();
  return result;
}

// One pass over the groups: the first group with a difference ends it, resultadr at its
// last differing address.
int Driver::verify_pass(const Images& m) {
  read_mode(true);
  const std::uint32_t words = device_words(m);
  int result = kDone;
  for (std::uint32_t g = 0; g * 16 < words && result == kDone; ++g) {
    // Runs to the end of the group even after a difference: with mismatches at 0x21 and 0x25,
    // resultadr becomes 0x25 and the group at 0x30 is not read.
    for (std::uint32_t a = g * 16; a < std::min(words, g * 16 + 16); ++a) {
      const std::uint16_t mask = m.masks->mask(a);
      if (((read_at(a) | mask) & all_ones()) != ((image_word(m, a) | mask) & all_ones())) {
        resultadr = a;
        result = kFailed;
      }
    }
  }
  power_down();
  return result;
}

// Has to follow the power-up and precede the first pulse. It holds the Vop pin at VCC, opens the
// Vop switch and only then sets the programming level, so that pulse merely connects a voltage
// which has already settled. power_down releases the lines raised here.
void Driver::before_pulses() {
  port::Delays& d = port_.delays;
  if (on_xc73108_adaptor(group())) {
    // vcc_on_e3b5: pin 30 at VCC between the pulses.
    e3(0x20, true);
    port_.lines.drive({0xED, 0x20}, true);
  } else {
    // vcc_pin25_on_x72
    e3(0x01, true);
    port_.lines.drive({0xEE, 0x40}, true);
  }
  vop_off();
  port_.pins.setvop(on_xc73108_adaptor(group()) ? 122 : 120);
  d.dly2m();
}

// Program strobe low, the Vop pin from VCC to Vop for 0.3 ms, strobe high.
void Driver::pulse(std::uint32_t a, std::uint16_t d) {
  port::Delays& dl = port_.delays;
  setadr(a);
  wrdata(d);
  pgm_strobe(true);
  dl.dly01m();
  // Only the XC7300 group and the adaptor's parts get here, so this just closes the switch,
  // without a ramp.
  vop_on(0);
  dl.dly01m();
  dl.dly01m();
  dl.dly01m();
  vop_off();
  dl.dly01m();
  pgm_strobe(false);
}

// Blows the fuses once and always returns kDone; whether they took is for verify_pass to tell.
// Words that are all ones after masking are skipped, so image byte 00 with mask F0 is written as
// F0, and byte FF is not written.
int Driver::program_pass(const Images& m) {
  port::Delays& d = port_.delays;
  const std::uint32_t words = device_words(m);
  auto value = [&](std::uint32_t a) { return std::uint16_t(image_word(m, a) | m.masks->mask(a)); };
  switch (group()) {
    case Group::Xc7236: {
      power_up_7236(kProgramMode, false);
      ramp(49, x72_variant == 0 ? 139 : 119);
      d.dly2m();
      d.dly2m();
      for (std::uint32_t a = 0; a < words; ++a) {
        const std::uint16_t v = value(a) & 0xFF;
        if (v == 0xFF) continue;
        setadr(a);
        wrdata(v);
        // Vop stays at its programming level for the whole pass here, and the strobe alone makes
        // the 0.3 ms pulse.
        pgm_strobe(true);
        d.dly01m();
        d.dly01m();
        d.dly01m();
        pgm_strobe(false);
      }
      break;
    }
    case Group::Xc7272: {
      power_up_7272(123, false, false);
      d.dly2m();
      d.dly2m();
      // This group is pulsed by Vop itself: up to top and back to low for every word. Both
      // distances are even, so the steps of 2 land exactly on the ends.
      const bool v3 = x72_variant == 3;
      const int top = v3 ? 139 : 119, low = v3 ? 119 : 99;
      bool first = true;
      for (std::uint32_t a = 0; a < words; ++a) {
        const std::uint16_t v = value(a) & 0xFF;
        if (v == 0xFF) continue;
        // The first word starts from the 49 left by the power-up and gets an extra delay at the
        // top; later words start from low, where the previous one ended.
        if (first) {
          ramp(49, top, 2);
          d.dly05m();
          first = false;
        } else {
          ramp(low, top, 2);
        }
        setadr(a);
        wrdata(v);
        e2(0x20, false);
        d.dly01m();
        d.dly01m();
        // Vop must be back at low before E2h bit 5 is released.
        ramp(top, low, 2);
        d.dly50u();
        e2(0x20, true);
      }
      break;
    }
    default: {
      if (group() == Group::Xc7300) power_up_7300(kProgramMode, false);
      else power_up_x73(kProgramMode);
      before_pulses();
      for (std::uint32_t a = 0; a < words; ++a) {
        const std::uint16_t v = value(a) & all_ones();
        if (v != all_ones()) pulse(a, v);
      }
      break;
    }
  }
  power_down();
  return kDone;
}

// The order matters: id_check settles the variant and secure_check picks its level by it. Each
// attempt programs the whole image again, not just the words that failed, and has its own power-up
// before and after the switch to verifying.
int Driver::progop(const Images& m) {
  if (id_check() == kWrongPart) return kWrongPart;
  if (secure_check() == kSecured) return kSecured;
  // vop_sweep_7236 (XC7236 group, once before the attempts) has no steps of its own here.
  const int attempts = group() == Group::Xc73108 ? 7 : 4;
  for (int i = 0; i < attempts; ++i) {
    program_pass(m);
    if (verify_pass(m) == kDone) return kDone;
  }
  return kFailed;
}

// Blows the security fuses at fixed addresses. The data is the complement of the bits secure_check
// tests, so the two must be changed together.
int Driver::securityop() {
  if (id_check() == kWrongPart) return kWrongPart;
  port::Delays& d = port_.delays;
  switch (group()) {
    case Group::Xc7236: {
      power_up_7236(kProgramMode, false);
      ramp(49, x72_variant == 0 ? 139 : 119);
      d.dly2m();
      d.dly2m();
      setadr(0x05EB);
      // F6 has zeros in bits 0 and 3, the pair tested as 0x09 in the read-back; if either still
      // reads one, the result is kFailed.
      wrdata(0xF6);
      pgm_strobe(true);
      d.dly01m();
      d.dly01m();
      pgm_strobe(false);
      power_down();
      power_up_7236(kReadMode, false);
      ramp(49, x72_variant == 0 ? 79 : 68);
      d.dly2m();
      d.dly2m();
      const std::uint16_t v = read_at(0x05EB);
      power_down();
      return (v & 0x09) != 0 ? kFailed : kDone;
    }
    case Group::Xc7272: {
      power_up_7272(123, false, false);
      d.dly2m();
      d.dly2m();
      const bool v3 = x72_variant == 3;
      const int top = v3 ? 139 : 118, low = v3 ? 119 : 99;
      bool first = true;
      for (std::uint32_t a : {0x8000u, 0xBFFFu}) {
        ramp(first ? 49 : low, top);
        if (first) d.dly05m();
        first = false;
        setadr(a);
        // 7F clears bit 7 alone, which secure_check tests at 0x8000.
        wrdata(0x7F);
        e2(0x20, false);
        d.dly1m();
        ramp(top, low);
        e2(0x20, true);
      }
      power_down();
      return kNotChecked;
    }
    case Group::Xc7300: {
      power_up_7300(kProgramMode, false);
      before_pulses();
      const bool pl68 = type_ == 2 || type_ == 7 || type_ == 10;
      const std::uint32_t high = pl68 ? 0x0A62 : 0x0BE2;
      // C3, 03 and F0 leave zeros exactly where secure_check looks, with 3C, FC and 0F. The types
      // that take C3 or 03 also have their second pair of addresses at 0x0A62 instead of 0x0BE2.
      const std::uint8_t data = type_ == 2 || type_ == 7 ? 0xC3 : type_ == 10 ? 0x03 : 0xF0;
      for (std::uint32_t a : {0x05E2u, 0x05E8u, high, high + 6}) pulse(a, data);
      power_down();
      return kNotChecked;
    }
    default: {
      power_up_x73(kProgramMode);
      before_pulses();
      // F003 clears the ten bits of 0FFC, and 03 the six bits of FC.
      const std::uint16_t data = group() == Group::Xc73108 ? 0xF003 : 0x03;
      for (std::uint32_t a : {0x05E2u, 0x05E8u, 0x0A62u, 0x0A68u}) pulse(a, data);
      power_down();
      return kNotChecked;
    }
  }
}

}  // namespace xc7200
