#include "gal26cv12/p26_driver.hpp"

namespace gal26cv12 {

namespace {

using port::LatchLine;
using port::ttl_line;

constexpr palce_walk::SerialLines kSerial{ttl_line(1, 0x01), ttl_line(1, 0x02), ttl_line(1, 0x20),
                                          ttl_line(1, 0x10), ttl_line(2, 0x01), ttl_line(1, 0x08)};
constexpr LatchLine kSel = ttl_line(2, 0x02), kEh = ttl_line(2, 0x40), kVop = ttl_line(1, 0x04);
constexpr LatchLine kVcc = ttl_line(3, 0x80);
// The read strobes around each column's clock: E2 bit 4 and E1 bits 6 and 7.
const port::LineSet kColumnStrobe{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0, 0xC0, 0x10, 0, 0}, 0x06};
const port::LineSet kOutsHigh{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0, 0, 0xA0, 0x7F, 0x07}, 0x1C};

constexpr int kVopRest = 43, kVopCheck = 93, kVopH = 105, kVopHErase = 139, kVhhRest = 73;
constexpr int kVccErase = 100, kVccEraseEnd = 135;
constexpr int kProgramMs = 50, kEraseMs = 100;
// Each class's levels stay inside the DAC codes (Vop code + 6, Vhh code + 10).
static_assert(kVopHErase + 6 <= 0xFF && 225 + 10 <= 0xFF);

constexpr std::array<int, 13> kGroupStart{0, 10, 19, 30, 43, 58, 75, 92, 107, 120, 131, 140, 150};

// The 12-bit output word: bit 0 E2 bit 5, bit 1 E2 bit 7, bits 2-8 E3 bits 0-6, bits
// 9-11 E4 bits 0-2; macrocell m shows in bit 11 - m.
int output_word(std::uint8_t e2, std::uint8_t e3, std::uint8_t e4) {
  return (e2 >> 5 & 1) | (e2 >> 7 & 1) << 1 | (e3 & 0x7F) << 2 | (e4 & 0x07) << 9;
}

}  // namespace

const palce_walk::Layout& palce26v12_layout(int type) {
  static const palce_walk::Layout h{52, 150, {kGroupStart.begin(), kGroupStart.end()},
                                    {6, 14, 22, 30, 54, 70, 78, 94, 110, 126, 134, 142},
                                    {6, 21, 37, 51, 79, 97, 105, 121, 139, 159, 173, 189}, 17};
  static const palce_walk::Layout h4{52, 150, {kGroupStart.begin(), kGroupStart.end()},
                                     {10, 22, 35, 48, 61, 74, 87, 100, 113, 126, 138, 149},
                                     {9, 17, 37, 56, 73, 101, 114, 127, 142, 159, 177, 196}, 17};
  return type == 0 ? h : h4;
}

std::optional<P26Class> p26_class(int id, int type) {
  if (type == 0 && (id == 15 || id == 0)) return P26Class{3, kVopH, 225, true};
  if (type == 1 && (id == 8 || id == 12 || id == 13)) return P26Class{4, kVopCheck, 155, false};
  return std::nullopt;
}

P26Driver::P26Driver(DriverContext context)
    : Driver(std::move(context)), serial_(c_.port, kSerial, false), layout_(palce26v12_layout(c_.type.type)) {}

void P26Driver::pins_init() {
  const std::uint8_t init[] = {0x00, 0xA0, 0x7F, 0x07};
  for (int g = 0; g < 4; ++g) lines().load(std::uint8_t(port::latch::kTtl + 1 + g), init[g]);
}

void P26Driver::outs_high() { lines().apply(kOutsHigh); }

void P26Driver::vop_on(int to) {
  lines().raise(kVop);
  lines().raise(port::vop_switch(kVop));
  for (int v = kVopRest; v <= to; ++v) set_vop(v);
}

void P26Driver::vop_off() {
  set_vop(kVopRest);
  delays().dly1m();
  delays().dly2m();
  lines().lower(port::vop_switch(kVop));
  lines().lower(kVop);
}

void P26Driver::power_off() {
  vop_off();
  delays().waitms(20);
  supply_off();
}

void P26Driver::sel(bool high) {
  lines().drive(kSel, high);
  delays().dly01m();
}

void P26Driver::address(int row) {
  sel(true);
  serial_.shift_address(row);
  serial_.idle_mode();
  serial_.data_mode();
}

void P26Driver::data_mode() {
  serial_.idle_mode();
  serial_.data_mode();
  delays().dly05m();
}

void P26Driver::shift_row(const palce_walk::Bits& bits) {
  data_mode();
  serial_.shift(bits);
}

// One Vhh pulse from level `from` up to h - 1; the H part's Vop lifted around it.
void P26Driver::prog_pulse(int from) {
  const int h = class_.vhh_end, v = h * 3 / 5;
  if (class_.lift) {
    if (v >= kVopH) {
      for (int code = kVopH; code <= v; ++code) set_vop(code);
      delays().dly01m();
    } else {
      set_vop(v + 1);
      delays().dly2m();
    }
  }
  serial_.vhh_on(from, h - 1);
  delays().dly01m();
  serial_.strobe(kProgramMs);
  delays().dly01m();
  serial_.set_vhh(kVhhRest);
  delays().dly1m();
  delays().dly2m();
  serial_.vhh_off();
  sel(false);
  if (class_.lift) {
    if (v >= kVopH) {
      set_vop(kVopH);
      delays().dly2m();
    } else {
      for (int code = v; code <= kVopH; ++code) set_vop(code);
    }
    delays().dly01m();
  }
  serial_.idle_mode();
  delays().dly05m();
}

// The bulk erase. The H part takes it through row 56 under a lowered supply, which
// comes back up from where it stands, never through the low codes of a fresh ramp.
void P26Driver::erase(int from) {
  const int h = class_.vhh_end;
  if (class_.lift) {
    vop_off();
    delays().dly10m();
    pins().setvcc(kVccErase);
    lines().lower(kVcc);
    delays().dly10m();
    vop_on(kVopH);
    delays().dly01m();
    for (int v = kVopH; v <= kVopHErase; ++v) set_vop(v);
    address(kP26EraseRow);
    serial_.idle_mode();
    delays().dly05m();
    serial_.vhh_on(from, h - 1);
    delays().dly01m();
    lines().raise(kEh);
    delays().dly01m();
    lines().raise(kVcc);
    for (int v = kVccErase + 1; v <= kVccEraseEnd; v += 2) pins().setvcc(std::uint16_t(v));
    delays().dly10m();
  } else {
    sel(true);
    serial_.vhh_on(from, h - 1);
    delays().dly01m();
    lines().raise(kEh);
    delays().dly01m();
  }
  serial_.strobe(kEraseMs);
  delays().dly01m();
  lines().lower(kEh);
  delays().dly01m();
  serial_.set_vhh(kVhhRest);
  delays().dly1m();
  delays().dly2m();
  serial_.vhh_off();
  delays().dly01m();
  sel(false);
}

palce_walk::ReadMatrix P26Driver::read_cols() {
  palce_walk::ReadMatrix m(layout_);
  sel(false);
  delays().dly01m();
  for (int k = 0; k < layout_.columns; ++k) {
    if (k > 0) {
      outs_high();
      lines().apply(kColumnStrobe);
      lines().raise(kSel);
      lines().lower(kSel);
      lines().raise(kSerial.sclk);
      lines().raise(kSel);
      lines().lower(kSel);
      lines().lower(kSerial.sclk);
      lines().stage(ttl_line(1, 0xC0), false);
      lines().stage(ttl_line(2, 0x10), false);
    }
    const int w = output_word(lines().read_pins(std::uint8_t(port::latch::kTtl + 2)),
                              lines().read_pins(std::uint8_t(port::latch::kTtl + 3)),
                              lines().read_pins(std::uint8_t(port::latch::kTtl + 4)));
    for (int mc = 0; mc < layout_.groups(); ++mc) m.at(mc, k) = w >> (11 - mc) & 1 ? '1' : '0';
  }
  serial_.idle_mode();
  return m;
}

int P26Driver::idcheck() {
  pins_init();
  pins().envcc_ramp();
  delays().waitms(200);
  vop_on(kVopCheck);
  delays().dly10m();
  address(kP26IdRow);
  serial_.shift(palce_walk::same_bits(layout_.term_count, true));
  sel(false);
  const std::uint8_t e3 = lines().read_pins(std::uint8_t(port::latch::kTtl + 3));
  const std::uint8_t e4 = lines().read_pins(std::uint8_t(port::latch::kTtl + 4));
  id = (e4 & 0x07) << 1 | (e3 >> 6 & 1);
  serial_.idle_mode();
  delays().dly05m();
  const std::optional<P26Class> c = p26_class(id, c_.type.type);
  if (!c || !holds_part()) {
    refuse("Device error ");
    power_off();
    return 1;
  }
  class_ = *c;
  return c->number;
}

// With no product term selected a part drives every output low; an empty socket reads
// the latches' high levels, the ID 15 of an H part among them.
bool P26Driver::holds_part() {
  address(0);
  serial_.shift(palce_walk::same_bits(layout_.term_count, false));
  sel(false);
  const int w = output_word(lines().read_pins(std::uint8_t(port::latch::kTtl + 2)),
                            lines().read_pins(std::uint8_t(port::latch::kTtl + 3)),
                            lines().read_pins(std::uint8_t(port::latch::kTtl + 4)));
  serial_.idle_mode();
  return w != 0xFFF;
}

void P26Driver::vop_after_check() {
  for (int v = kVopCheck; v <= class_.vop; ++v) set_vop(v);
  delays().dly10m();
}

int P26Driver::progop() {
  if (idcheck() == 1) return 1;
  const Geometry& g = geometry();
  vop_after_check();
  erase(72);
  delays().waitms(20);
  const palce_walk::FuseAt image = [this](int n) { return char(c_.work.ReadBuffer(std::uint32_t(n))); };
  for (int r = 0; r < g.term_len; ++r) {
    address(r);
    shift_row(palce_walk::row_bits(layout_, r, image));
    prog_pulse(72);
  }
  for (int s = 0; s < 4; ++s) {
    address(kP26S0Row + s);
    shift_row(palce_walk::arch_bits(layout_, [&](int c) { return image(g.arch_base() + 12 * s + c); }));
    prog_pulse(72);
  }
  power_off();
  return 0;
}

int P26Driver::readop() {
  if (idcheck() == 1) return 1;
  const Geometry& g = geometry();
  vop_after_check();
  for (int r = 0; r < g.term_len; ++r) {
    address(r);
    serial_.idle_mode();
    serial_.data_mode();
    serial_.shift(palce_walk::walk_pattern(layout_, 0));
    palce_walk::store_row(layout_, read_cols(), r, [this](int n, char c) { store(n, c == '1'); });
  }
  for (int s = 0; s < 4; ++s) {
    address(kP26S0Row + s);
    delays().dly05m();
    serial_.shift(palce_walk::same_bits(layout_.term_count, false));
    const palce_walk::ReadMatrix m = read_cols();
    for (int c = 0; c < 12; ++c) store(g.arch_base() + 12 * s + c, palce_walk::arch_bit(layout_, m, c) == '1');
  }
  power_off();
  return 0;
}

int P26Driver::secureop() {
  if (idcheck() == 1) return 1;
  vop_after_check();
  address(kP26SecurityRow);
  palce_walk::Bits bits = palce_walk::same_bits(layout_.term_count, true);
  bits.back() = false;
  shift_row(bits);
  prog_pulse(73);
  power_off();
  return 0;
}

int P26Driver::eraseop() {
  if (idcheck() == 1) return 1;
  vop_after_check();
  erase(73);
  power_off();
  return 0;
}

}  // namespace gal26cv12
