// Power-ups, power-downs and the two checks every operation runs first.
#include <array>

#include "xc7200/driver.hpp"

namespace xc7200 {

namespace {

constexpr std::uint8_t kED = 0xED, kEE = 0xEE, kF3 = 0xF3, kF8 = 0xF8;

// Eight addresses, the bits of each value that count, and two lists of expected values; the list
// number is the variant of the part.
struct Signature {
  std::array<std::uint32_t, 8> addresses;
  std::uint16_t and_mask;
  std::array<std::array<std::uint8_t, 8>, 2> lists;
};

// Each second address is the one before it plus 0x80, and both carry the same expected value.
// kPairs44 has the same addresses in another order, so a list fits only the array it was written
// for.
constexpr std::array<std::uint32_t, 8> kPairs{0x0462, 0x04E2, 0x0463, 0x04E3, 0x0468, 0x04E8, 0x0464, 0x04E4};
constexpr std::array<std::uint32_t, 8> kPairs44{0x0463, 0x04E3, 0x0462, 0x04E2, 0x0464, 0x04E4, 0x0468, 0x04E8};

// Types 2, 7, 10; 8, 9, 14; 11-13; the XC7372 and XC73108 on the XC73108 adaptor.
constexpr Signature kXc7354{kPairs, 0x3C, {{{0x10, 0x10, 0x30, 0x30, 0x00, 0x00, 0x30, 0x30},
                                             {0x10, 0x10, 0x30, 0x30, 0x04, 0x04, 0x04, 0x04}}}};
constexpr Signature kXc7336{kPairs44, 0xFF, {{{0x0C, 0x0C, 0x04, 0x04, 0x0E, 0x0E, 0x00, 0x00},
                                                {0x0C, 0x0C, 0x04, 0x04, 0x06, 0x06, 0x00, 0x00}}}};
constexpr Signature kXc7336A{kPairs44, 0xFF, {{{0x0C, 0x0C, 0x04, 0x04, 0x06, 0x06, 0x01, 0x01},
                                                 {0x0C, 0x0C, 0x04, 0x04, 0x06, 0x06, 0x00, 0x00}}}};
constexpr Signature kXc7372x{kPairs, 0x3C, {{{0x10, 0x10, 0x30, 0x30, 0x04, 0x04, 0x04, 0x04},
                                              {0x10, 0x10, 0x30, 0x30, 0x04, 0x04, 0x04, 0x04}}}};
constexpr Signature kXc73108{kPairs, 0x3C, {{{0x10, 0x10, 0x30, 0x30, 0x00, 0x00, 0x2C, 0x2C},
                                              {0x10, 0x10, 0x30, 0x30, 0x04, 0x04, 0x00, 0x00}}}};

// The group is tested before the type, because type numbers count within one program's table and
// mean something else on the adaptor.
const Signature& signature_of(Group g, int type) {
  if (g == Group::Xc73108) return kXc73108;
  if (g == Group::Xc7372OnXc73108) return kXc7372x;
  if (type == 2 || type == 7 || type == 10) return kXc7354;
  if (type >= 11 && type <= 13) return kXc7336A;
  return kXc7336;
}

// For these types the ID check runs at VCC 122 instead of 125 and without VHH.
bool low_supply_id(Group g, int type) { return g == Group::Xc7300 && type >= 11 && type <= 13; }

}  // namespace

// Switches a supply pin on for 1 ms, off for 0.6 ms and on again; it stays on afterwards.
void Driver::vcc_pulse(std::uint8_t e3_bit, port::LatchLine supply_switch) {
  port::Delays& d = port_.delays;
  e3(e3_bit, true);
  port_.lines.drive(supply_switch, true);
  d.dly1m();
  port_.lines.drive(supply_switch, false);
  e3(e3_bit, false);
  d.dly02m();
  d.dly02m();
  d.dly02m();
  e3(e3_bit, true);
  port_.lines.drive(supply_switch, true);
}

// XC7236 power-up, VCC code 125.
void Driver::power_up_7236(std::uint8_t code, bool id) {
  port::Delays& d = port_.delays;
  pins_idle();
  port_.pins.setvcc(125);
  port_.pins.setvop(49);
  d.waitms(200);
  vcc_on();
  d.waitms(20);
  // During the ID check the variant is not yet known, so the peak follows from the type.
  vop_on(id ? (type_ == 0 ? 109 : 99) : vop_peak());
  d.dly1m();
  mode_entry(code);
  if (id) {
    d.dly01m();
    d.dly2m();
    d.dly2m();
  } else {
    d.dly1m();
  }
}

// Has no mode entry: reading is enabled by pulling E2h bit 4 low, which programming leaves out.
// The level is a parameter because ID check, reading, verifying and programming each use their own
// VCC.
void Driver::power_up_7272(int level, bool read_enable, bool id) {
  port::Delays& d = port_.delays;
  pins_idle();
  port_.pins.setvcc(std::uint16_t(level));
  port_.pins.setvop(49);
  vcc_on();
  d.waitms(20);
  vop_on(id ? 99 : vop_peak());
  d.dly1m();
  if (read_enable) {
    e2(0x10, false);
    d.dly1m();
  }
}

void Driver::power_up_7300(std::uint8_t code, bool id) {
  port::Delays& d = port_.delays;
  // Applies to the ID check alone; later power-ups of the same types use the full sequence.
  const bool low = id && low_supply_id(group(), type_);
  pins_idle();
  port_.pins.setvcc(low ? 122 : 125);
  if (!low) port_.pins.setvhh(165);
  port_.pins.setvop(49);
  if (!low) d.waitms(20);
  // Vop is connected before VCC here, the reverse of the XC7236 and XC7272 power-ups.
  vop_on(0);
  d.waitms(10);
  vcc_on();
  d.waitms(10);
  vcc_pulse(0x02, {kEE, 0x02});  // vccpulse_pin26_x72
  d.dly01m();
  pgm_strobe(false);
  d.dly01m();
  rd_strobe(false);
  d.dly01m();
  // Vop is raised to 9.9 V and later returned to 4.9 V, so callers can ramp from 49. VHH is
  // applied only at the top, between the two ramps.
  ramp(49, 99);
  if (!low) {
    // envhh_e3b0, set_pin_low: VHH onto pin 25 for a millisecond.
    e3(0x01, true);
    latch_bits(kF3, 0x01, true);
    d.dly1m();
    latch_bits(kF3, 0x01, false);
  }
  ramp(99, 49);
  d.dly1m();
  if (!low) {
    d.dly1m();
    d.dly1m();
  }
  mode_entry(code);
  d.dly01m();
  d.dly2m();
}

// The XC73108 adaptor's power-up; settle_ms: the 1 ms steps after the Vop kick.
void Driver::power_up_x73(std::uint8_t code, int settle_ms) {
  port::Delays& d = port_.delays;
  pins_idle();
  port_.pins.setvcc(125);
  port_.pins.setvhh(165);
  port_.pins.setvop(49);
  d.waitms(20);
  vop_on(0);
  d.waitms(10);
  vcc_on();
  d.waitms(200);
  // Comes after the supply has been on for 200 ms and before the strobes are put at rest.
  vcc_pulse(0x10, {kED, 0x40});  // vccpulse_x73: pin 29
  d.dly01m();
  pgm_strobe(false);
  d.dly01m();
  rd_strobe(false);
  d.dly01m();
  ramp(49, 99);
  // f8_on_x73, f8_off_x73: latch F8h bit 5 for a millisecond.
  e3(0x20, true);
  latch_bits(kF8, 0x20, true);
  d.dly1m();
  latch_bits(kF8, 0x20, false);
  ramp(99, 49);
  for (int i = 0; i < settle_ms; ++i) d.dly1m();
  mode_entry(code);
  d.dly01m();
}

// Ends every sequence, after failures too. Vop goes first, then the pin held by before_pulses,
// then the supplies, and only then are the levels set to 0. The waits add up to 1.2 s, so a progop
// that succeeds on its first attempt spends 4.8 s on its four power-downs.
void Driver::power_down() {
  port::Delays& d = port_.delays;
  vop_off();
  if (on_xc73108_adaptor(group())) {
    // vcc_off_e3b5, f8_off_x73
    latch_bits(kED, 0x20, false);
    e3(0x20, false);
    d.waitms(100);
    latch_bits(kF8, 0x20, false);
  } else {
    // vcc_pin25_off_x72
    latch_bits(kEE, 0x40, false);
    e3(0x01, false);
    d.waitms(100);
  }
  vcc_off();
  d.waitms(200);
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  d.waitms(500);
  port_.pins.initio();
  d.waitms(400);
}

// Reads fixed addresses and compares them with the selected type. The variant is updated only on a
// match, and later sequences choose their levels by it, so this must run before them. The part is
// powered down whatever the result.
int Driver::id_check() {
  int result = kDone;
  switch (group()) {
    case Group::Xc7236: {
      power_up_7236(0x14, true);
      for (auto [a, v] : {std::pair{0x0462u, 0xF4}, {0x0463u, 0xFC}, {0x0468u, 0xF0}})
        if ((read_at(a) | 0xF0) != v) result = kWrongPart;
      const int want = type_ == 0 ? 0xF8 : 0xF9;
      if ((read_at(0x0464) | 0xF0) != want) result = kWrongPart;
      if (result == kDone) x72_variant = type_ == 0 ? 0 : 1;
      break;
    }
    case Group::Xc7272: {
      power_up_7272(116, true, true);
      if (read_at(0x07C7) != 0xC4) result = kWrongPart;
      // Types 3 and 5 share one identification and so end up with the same variant, 3.
      const bool plain = type_ == 3 || type_ == 5;
      if (read_at(0x07C6) != (plain ? 0x06 : 0x0A)) result = kWrongPart;
      if (result == kDone) x72_variant = plain ? 3 : 4;
      break;
    }
    default: {
      const Signature& s = signature_of(group(), type_);
      if (group() == Group::Xc7300) power_up_7300(0x14, true);
      else {
        power_up_x73(0x14);
        port_.delays.dly2m();
      }
      int variant = 0;
      for (std::size_t i = 0; i < s.addresses.size(); ++i) {
        const std::uint16_t v = read_at(s.addresses[i]) & s.and_mask;
        // A value found in both lists counts as list 0, and every address overwrites the variant,
        // so the last one decides. On the XC73108 2C at 0x04E4 gives variant 0 and 00 gives
        // variant 1.
        if (v == s.lists[0][i]) variant = 0;
        else if (v == s.lists[1][i]) variant = 1;
        else result = kWrongPart;
      }
      if (result == kDone && group() == Group::Xc73108) x73_variant = variant;
      break;
    }
  }
  power_down();
  return result;
}

// Looks for security fuses that read zero, the state securityop leaves behind. It relies on the
// variant from id_check for its Vop levels.
int Driver::secure_check() {
  port::Delays& d = port_.delays;
  bool secured = false;
  switch (group()) {
    case Group::Xc7236: {
      power_up_7236(0x14, false);
      ramp(49, x72_variant == 0 ? 69 : 58);
      d.dly2m();
      d.dly2m();
      // Both bits must read one for an unsecured part, so a single cleared bit is enough to report
      // it as secured.
      secured = (read_at(0x05EB) & 0x09) != 0x09;
      break;
    }
    case Group::Xc7272: {
      power_up_7272(122, true, false);
      ramp(49, x72_variant == 3 ? 62 : 59);
      d.dly2m();
      d.dly2m();
      secured = (read_at(0x8000) & 0x80) == 0;
      break;
    }
    case Group::Xc7300: {
      power_up_7300(0x15, false);
      ramp(49, 75);
      d.dly2m();
      const bool pl68 = type_ == 2 || type_ == 7 || type_ == 10;
      const std::uint32_t high = pl68 ? 0x0A62 : 0x0BE2;
      // One zero among these bits at any of the four addresses marks the part as secured.
      const std::uint8_t bits = type_ == 2 || type_ == 7 ? 0x3C : type_ == 10 ? 0xFC : 0x0F;
      for (std::uint32_t a : {0x05E2u, 0x05E8u, high, high + 6})
        if ((read_at(a) & bits) != bits) secured = true;
      break;
    }
    default: {
      const bool words = group() == Group::Xc73108;
      // The adaptor's two kinds need different settling here: one step of 1 ms for the XC73108,
      // three for the XC7372.
      power_up_x73(0x15, words ? 1 : 3);
      ramp(49, !words ? 76 : x73_variant == 0 ? 72 : 76);
      d.dly2m();
      const std::uint16_t bits = words ? 0x0FFC : 0xFC;
      for (std::uint32_t a : {0x05E2u, 0x05E8u, 0x0A62u, 0x0A68u})
        if ((read_at(a) & bits) != bits) secured = true;
      break;
    }
  }
  power_down();
  return secured ? kSecured : kDone;
}

}  // namespace xc7200
