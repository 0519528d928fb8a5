#include "ns_pal/links.hpp"

namespace ns_pal {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kEa = 0xEA, kF5 = 0xF5;
constexpr port::LatchLine kVopPin = port::ttl_line(2, 0x10), kVhhPin = port::ttl_line(3, 0x80),
                          kSense = port::ttl_line(2, 0x20), kTrigger = port::ttl_line(0, 0x01);
constexpr port::LatchLine kVopSwitch{kEa, 0x10};
constexpr std::uint16_t kVhh = 200, kVop = 110;

constexpr std::array<std::uint8_t, 32> kOrder16{2,  3,  30, 6,  31, 7,  26, 10, 27, 11, 22, 14, 23, 15, 18, 12,
                                                19, 13, 16, 8,  17, 9,  20, 4,  21, 5,  24, 0,  25, 1,  28, 29};
constexpr std::array<std::uint8_t, 40> kOrder20{2,  3,  38, 6,  39, 7,  34, 10, 35, 11, 30, 14, 31, 15,
                                                26, 18, 27, 19, 22, 16, 23, 17, 20, 12, 21, 13, 24, 8,
                                                25, 9,  28, 4,  29, 5,  32, 0,  33, 1,  36, 37};

port::LineBus row_bus() {
  return {{{kE1, 0x08}, {kE1, 0x10}, {kE3, 0x10}, {kE3, 0x08}, {kE3, 0x04}, {kE3, 0x02}, {kE3, 0x01}}, {kE1, kE3}};
}
port::LineBus column_bus() {
  return {{{kE1, 0x20}, {kE1, 0x40}, {kE1, 0x80}, {kE2, 0x01}, {kE2, 0x02}, {kE2, 0x04}}, {kE1, kE2}};
}

}  // namespace

const NsTypeRow* type_row(int type) {
  return type >= 0 && type < int(kTypes.size()) ? &kTypes[std::size_t(type)] : nullptr;
}

std::span<const std::uint8_t> col_order(int columns) {
  if (columns == 40) return kOrder20;
  return kOrder16;
}

NsPalLinks::NsPalLinks(port::Port& port, const console::Buffer& buffer, console::Buffer& work, const NsTypeRow& type)
    : port_(port), buffer_(buffer), work_(work), type_(type) {
  const auto order = col_order(type.columns);
  for (int r = 0; r < type.rows; ++r)
    for (std::uint8_t c : order) order_.push_back({std::uint32_t(r * type.columns + c), r, c, 0});
}

void NsPalLinks::set_row(int row) {
  static const port::LineBus kBus = row_bus();
  port_.lines.put(kBus, unsigned(row));
}

void NsPalLinks::set_column(int column) {
  static const port::LineBus kBus = column_bus();
  port_.lines.put(kBus, unsigned(column));
}

void NsPalLinks::address(const fuselink::FuseSite& site) {
  set_row(site.term);
  set_column(site.line);
}

bool NsPalLinks::senses_blown() { return port_.lines.read(kSense); }

void NsPalLinks::blow(int attempt) {
  port::Delays& d = port_.delays;
  port_.lines.load(kE0, std::uint8_t(1u << attempt));
  d.dly05m();
  d.dly02m();
  for (int i = 0; i < attempt; ++i) {
    d.dly02m();
    d.dly01m();
  }
  port_.lines.raise(kTrigger);
  port_.lines.lower(kTrigger);
}

void NsPalLinks::pins_prepare() {
  port_.io.change_shadow(kE0, 0xE0, 0);
  port_.io.change_shadow(kE1, 0x01, 0);
  port_.io.change_shadow(kE2, 0xE0, 0);
  port_.io.change_shadow(kE3, 0x3F, 0);
  for (std::uint8_t code = kE0; code <= kE3; ++code) port_.io.write_latch(code);
}

void NsPalLinks::vhh(bool on) {
  if (on) {
    port_.lines.raise(kVhhPin);
    port_.delays.dly01m();
    port_.lines.load(kF5, 0x08);
  } else {
    port_.lines.load(kF5, 0);
    port_.delays.dly01m();
    port_.lines.lower(kVhhPin);
  }
}

void NsPalLinks::vop(bool on) {
  if (on) {
    port_.lines.raise(kVopPin);
    port_.lines.raise(kVopSwitch);
  } else {
    port_.lines.lower(kVopSwitch);
    port_.lines.lower(kVopPin);
  }
}

void NsPalLinks::power_up(bool programming) {
  pins_prepare();
  port_.pins.envcc_ramp();
  port_.pins.setvhh(kVhh);
  port_.pins.setvop(kVop);
  port_.delays.waitms(10);
  if (programming) {
    vhh(true);
    port_.delays.waitms(200);
  }
  vop(true);
  port_.delays.dly01m();
}

void NsPalLinks::power_down(bool programming) {
  port::Delays& d = port_.delays;
  if (programming) {
    vhh(false);
    d.waitms(1000);
  }
  port_.io.change_shadow(kE1, 0x01, 0);
  port_.io.change_shadow(kE2, 0xE0, 0);
  port_.io.change_shadow(kE3, 0xFF, 0x1F);
  for (std::uint8_t code : {kE1, kE2, kE3}) port_.io.write_latch(code);
  d.dly01m();
  vop(false);
  d.dly01m();
  port_.io.set_shadow(kE0, 0);
  port_.io.set_shadow(kE1, 0);
  port_.io.change_shadow(kE2, 0x30, 0);
  port_.io.change_shadow(kE3, 0x3F, 0);
  for (std::uint8_t code = kE0; code <= kE3; ++code) port_.io.write_latch(code);
  d.dly01m();
  port_.pins.disvcc();
  port_.pins.levels_off_to_idle();
}

void NsPalLinks::fail_at(std::uint32_t fuse) {
  err_row = int(fuse / std::uint32_t(type_.columns));
  err_column = int(fuse % std::uint32_t(type_.columns));
}

void NsPalLinks::readop() {
  power_up(false);
  fuselink::sense_links(*this, order_, work_);
  power_down(false);
}

int NsPalLinks::progop() {
  power_up(true);
  const fuselink::BlowResult r = fuselink::blow_links(*this, order_, work_, {kAttempts, true, false});
  // Every link sensed once more: one that should stay intact but senses blown (an empty
  // socket's sense line reads so) fails the step too.
  const std::optional<fuselink::FuseSite> failed = r.failed ? r.failed : fuselink::first_mismatch(*this, order_, &work_);
  if (failed) {
    err_row = failed->term;
    err_column = failed->line;
  }
  power_down(true);
  return failed ? 1 : 0;
}

int NsPalLinks::verifyop() {
  readop();
  const auto d = fuselink::first_difference(work_, buffer_, fuse_count());
  if (!d) return 0;
  fail_at(*d);
  return 1;
}

int NsPalLinks::blankop() {
  readop();
  const auto d = fuselink::first_not(work_, fuse_count(), fuselink::kIntact);
  if (!d) return 0;
  fail_at(*d);
  return 1;
}

void NsPalLinks::secureop() {
  power_up(true);
  set_row(kSecurityRow);
  set_column(0);
  for (int k = 1; k <= kAttempts; ++k) blow(k);
  power_down(true);
}

}  // namespace ns_pal
