#include "eeprom_gang/bus.hpp"

#include <array>

namespace eeprom_gang {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;
constexpr std::uint8_t kE8 = 0xE8, kEB = 0xEB, kVccEnable = 0xED, kOtherEnables = 0xEF;

struct Bit {
  std::uint8_t code, mask;
};
constexpr Bit b(std::uint8_t code, int bit) { return {code, std::uint8_t(1u << bit)}; }

// One ADRSET variant: the bits cleared first, then A8 upward.
struct AddressKind {
  std::array<Bit, 12> cleared;
  std::array<Bit, 11> high;  // A8 to A18
};
const AddressKind& address_kind(int kind) {
  static const std::array<AddressKind, 15> kKinds = [] {
    std::array<AddressKind, 15> k{};
    const Bit a8 = b(kE3, 6), a9 = b(kE3, 5), a10 = b(kE3, 2), a11 = b(kE3, 4), a12 = b(kE0, 7), a13 = b(kE3, 7);
    const Bit e40 = b(kE4, 0), e06 = b(kE0, 6), e05 = b(kE0, 5), e41 = b(kE4, 1), e04 = b(kE0, 4), e42 = b(kE4, 2);
    k[0] = {{a10, a9, a8}, {a8}};
    k[1] = {{a10, a9, a8}, {a8, a9, a10}};
    k[2] = {{a10, a11, a9, a8, a12}, {a8, a9, a10, a11, a12}};
    k[3] = {{a10, a11, a9, a8, a13, a12, e40}, {a8, a9, a10, a11, a12, a13, e40}};
    k[4] = {{a10, a11, a9, a8, a13, a12, e40, e06}, {a8, a9, a10, a11, a12, a13, e40, e06}};
    k[5] = {{a10, a11, a9, a8, a13, a12, e40, e06, e05}, {a8, a9, a10, a11, a12, a13, e40, e06, e05}};
    k[6] = {{a10, a11, a9, a8, a13, a12, e40, e06, e05, e41}, {a8, a9, a10, a11, a12, a13, e40, e06, e05, e41}};
    k[7] = {{a10, a11, a9, a8, a13, a12, e40, e06, e05, e41, e04},
            {a8, a9, a10, a11, a12, a13, e40, e06, e05, e41, e04}};
    k[8] = {{a10, a11, a9, a8, a13, e06, a12}, {a8, a9, a10, a11, a12, a13, e06}};
    k[9] = {{a10, a11, a9, a8, a13, e05, e06, a12, e42}, {a8, a9, a10, a11, a12, a13, e06, e42, e05}};
    k[10] = {{a10, a11, a9, a8, a13, e05, e06, a12, e40, e41, e42}, {a8, a9, a10, a11, a12, a13, e40, e06, e05, e41, e42}};
    k[11] = {{a11, a9, a8}, {a8, a9, b(kE3, 4)}};
    k[12] = {{a10, a11, a9, a8}, {a8, a9, b(kE3, 4), b(kE3, 2)}};
    k[14] = {{a10, a11, a9, a8, a13, e04, e05, e06, a12, e41, e42}, {a8, a9, a10, a11, a12, a13, e06, e42, e05, e41, e04}};
    return k;
  }();
  return kKinds[std::size_t(kind)];
}

// The chip select of each socket: E3h bit 1, E0h bits 0 to 2.
constexpr std::array<Bit, kSockets> kChipSelects = {Bit{kE3, 0x02}, Bit{kE0, 0x01}, Bit{kE0, 0x02}, Bit{kE0, 0x04}};

// A0-A7 on E1h bits 7 down to 0.
std::uint8_t low_address_image(std::uint32_t a) { return reversed(std::uint8_t(a)); }

}  // namespace

std::uint8_t reversed(std::uint8_t v) {
  std::uint8_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (v >> i & 1) r = std::uint8_t(r | (0x80 >> i));
  return r;
}

void GangBus::DATASET(std::uint8_t v) {
  if (type_.special == Special::H3300) v = reversed(v);
  port_.io.change_shadow(kE2, 0, std::uint8_t((v & 0x07) | ((v & 0x78) << 1)));
  write(kE2);
  stage(kE3, 0x01, v & 0x80);
  write(kE3);
}

std::uint8_t GangBus::READDAT() {
  const std::uint8_t e3 = port_.io.read_index(kE3);
  const std::uint8_t e2 = port_.io.read_index(kE2);
  const auto v = std::uint8_t((e2 & 0x07) | ((e2 & 0xF0) >> 1) | (e3 & 0x01 ? 0x80 : 0));
  return type_.hughes ? reversed(v) : v;
}

void GangBus::data_release() {
  port_.io.change_shadow(kE2, 0, 0xF7);
  write(kE2);
  stage(kE3, 0x01, true);
  write(kE3);
}

void GangBus::ADRSET(std::uint32_t a) {
  const int kind = type_.row.adr_kind;
  if (kind == 13) {
    // The multiplexed bus: A8-A12 direct, the low byte latched from the data lines.
    page_counter = std::uint16_t(a & 0xFF);
    port_.io.change_shadow(kE3, std::uint8_t(~0x1D), std::uint8_t((a >> 8 & 1 ? 0x10 : 0) | (a >> 9 & 1 ? 0x08 : 0) |
                                                                   (a >> 10 & 1 ? 0x01 : 0) | (a >> 11 & 1 ? 0x04 : 0)));
    write(kE3);
    stage(kE1, 0x02, a >> 12 & 1);
    write(kE1);
    const bool x68 = type_.row.erase_kind == -7;
    stage(kE3, 0x20, !x68);
    write(kE3);
    const std::uint8_t low = std::uint8_t(page_counter);
    port_.io.change_shadow(kE1, 0x3F, std::uint8_t((low & 1 ? 0x40 : 0) | (low & 2 ? 0x80 : 0)));
    port_.io.change_shadow(kE2, 0x88, std::uint8_t((low >> 2 & 0x07) | ((low >> 5 & 0x07) << 4)));
    write(kE2);
    write(kE1);
    stage(kE3, 0x20, x68);
    write(kE3);
    data_release();
    return;
  }
  const AddressKind& k = address_kind(kind);
  std::uint8_t touched = 0x02;  // E1h
  for (const Bit& c : k.cleared)
    if (c.code) {
      stage(c.code, c.mask, false);
      touched |= std::uint8_t(1u << (c.code - kE0));
    }
  for (std::size_t i = 0; i < k.high.size(); ++i)
    if (k.high[i].code && (a >> (8 + i) & 1)) stage(k.high[i].code, k.high[i].mask, true);
  port_.io.change_shadow(kE1, 0, low_address_image(a));
  for (int g = 0; g < 5; ++g)
    if (touched >> g & 1) write(std::uint8_t(kE0 + g));
  page_counter = std::uint16_t(a & 0xFF);
}

bool GangBus::vpp_on_pin28() const { return port_.io.shadow(kEB).value_or(0) & 0x08; }

void GangBus::cs_lines(int socket, bool high) {
  if (socket == kAllSockets) {
    for (const Bit& c : kChipSelects) stage(c.code, c.mask, high);
    write(kE3);
    write(kE0);
    return;
  }
  const Bit c = kChipSelects[std::size_t(socket)];
  stage(c.code, c.mask, high);
  write(c.code);
}

void GangBus::ce_on(int socket) {
  const Special s = type_.special;
  if (s == Special::AT28HC191 && vpp_on_pin28()) return;
  cs_lines(socket, s == Special::XL46C15 || s == Special::ActiveHighCs || s == Special::AT28HC191);
}

void GangBus::ce_off(int socket) {
  const Special s = type_.special;
  if (s == Special::AT28HC191 && vpp_on_pin28()) return;
  cs_lines(socket, !(s == Special::XL46C15 || s == Special::ActiveHighCs || s == Special::AT28HC191));
}

void GangBus::all_ce_low() { cs_lines(kAllSockets, false); }
void GangBus::all_ce_high() { cs_lines(kAllSockets, true); }

void GangBus::oe_low() {
  switch (type_.special) {
    case Special::H3300: return pin(27, false);
    case Special::AT28HC191:
      pin(27, true);
      if (!vpp_on_pin28()) pin(28, false);
      return;
    default: return pin(28, false);
  }
}

void GangBus::oe_high() {
  switch (type_.special) {
    case Special::H3300: return pin(27, true);
    case Special::AT28HC191:
      if (vpp_on_pin28())
        all_ce_high();
      else
        pin(28, true);
      return pin(27, false);
    default: return pin(28, true);
  }
}

void GangBus::adr_reload() {
  if (type_.special == Special::AT29C040) stage(kE3, 0x40, page_counter >> 8 & 1);
  port_.io.change_shadow(kE1, 0, low_address_image(page_counter));
  write(kE1);
  if (type_.special == Special::AT29C040) write(kE0);
}

void GangBus::vpp_on() {
  switch (type_.row.vpp_pin) {
    case 1: port_.io.set_latch_bits(kE8, 0x10); return;
    case 2: port_.io.set_latch_bits(kE8, 0x40); return;
    case 3:
      port_.io.set_latch_bits(kEB, 0x08);
      all_ce_high();
      return;
    case 4: port_.io.set_latch_bits(kEB, 0x10); return;
    default: return;
  }
}

void GangBus::vpp_off() {
  switch (type_.row.vpp_pin) {
    case 1: port_.io.clear_latch_bits(kE8, 0x10); return;
    case 2: port_.io.clear_latch_bits(kE8, 0x40); return;
    case 3: port_.io.clear_latch_bits(kEB, 0x08); return;
    case 4: port_.io.clear_latch_bits(kEB, 0x10); return;
    default: return;
  }
}

void GangBus::we_low() {
  switch (type_.row.we_kind) {
    case 1: return pin(7, false);
    case 2: return all_ce_low();
    case 3: return pin(28, false);
    case 4: return pin(29, false);
    case 5: return pin(33, false);
    case 6: return pin(35, false);
    case 7:
      all_ce_low();
      port_.io.set_latch_bits(kEB, 0x08);
      return;
    case 9:
      stage(kE3, 0x40, false);
      write(kE3);
      stage(kE2, 0x80, false);
      write(kE2);
      return;
    default: return;
  }
}

void GangBus::we_high() {
  switch (type_.row.we_kind) {
    case 1: return pin(7, true);
    case 2: return all_ce_high();
    case 3: return pin(28, true);
    case 4: return pin(29, true);
    case 5: return pin(33, true);
    case 6: return pin(35, true);
    case 7:
      port_.io.clear_latch_bits(kEB, 0x08);
      port_.delays.dly01m();
      return pin(28, false);
    case 9:
      stage(kE2, 0x80, true);
      write(kE2);
      stage(kE3, 0x40, true);
      write(kE3);
      return;
    default: return;
  }
}

void GangBus::jedec_command(std::uint8_t command) {
  const std::uint8_t e2 = std::uint8_t((command & 0x7F) << 1);
  const std::uint8_t e3 = std::uint8_t(0x4C | (command >> 7));
  const std::array<std::array<std::uint8_t, 5>, 3> images = {{
      {0x90, 0xAA, 0x52, 0x4D, 0xFF},
      {0x10, 0x55, 0xA5, 0xB8, 0xFE},
      {0x90, 0xAA, e2, e3, 0xFF},
  }};
  for (const auto& image : images) {
    for (int g = 0; g < 5; ++g) port_.io.load_latch(std::uint8_t(kE0 + g), image[std::size_t(g)]);
    pin(35, false);
    pin(35, true);
  }
  pin(26, true);
}

void GangBus::envcc() {
  port_.io.load_latch(kOtherEnables, 0);
  const int p = type_.row.pins;
  port_.io.load_latch(kVccEnable, p == 24 ? 0x08 : p == 28 ? 0x04 : p == 32 ? 0x02 : 0x40);
  const Special s = type_.special;
  if (s == Special::XL46C15 || s == Special::ActiveHighCs) ce_off(kAllSockets);
  if (s == Special::AT28HC191) {
    oe_high();
    ce_off(kAllSockets);
  }
}

std::uint8_t GangBus::rdsock(int socket) {
  ce_on(socket);
  oe_low();
  port_.delays.dly50u();
  const std::uint8_t v = READDAT();
  oe_high();
  ce_off(socket);
  return v;
}

void GangBus::pin(int n, bool high) {
  const auto code = std::uint8_t(kE0 + (n - 1) / 8);
  stage(code, std::uint8_t(1u << ((n - 1) % 8)), high);
  write(code);
}

void GangBus::vop_pin(int n, bool on) {
  const auto mask = std::uint8_t(1u << ((n - 1) % 8));
  const auto code = std::uint8_t(kE8 + (n - 1) / 8);
  if (on)
    port_.io.set_latch_bits(code, mask);
  else
    port_.io.clear_latch_bits(code, mask);
}

}  // namespace eeprom_gang
