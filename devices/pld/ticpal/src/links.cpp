#include "ticpal/links.hpp"

namespace ticpal {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE9 = 0xE9, kEa = 0xEA, kEd = 0xED,
                       kEe = 0xEE, kF3 = 0xF3, kF7 = 0xF7;
constexpr port::LatchLine kSensePin = port::ttl_line(1, 0x04), kBlowPin = port::ttl_line(2, 0x10);
constexpr port::LatchLine kSenseVop{kE9, 0x04}, kBlowVop{kEa, 0x10};
constexpr std::uint16_t kVop = 130, kVcc = 125;
constexpr int kSecurityLine = 20;

port::LineBus address_bus() { return {{{kE1, 0x40}, {kE1, 0x80}, {kE2, 0x01}, {kE2, 0x02}, {kE2, 0x04}}, {kE1, kE2}}; }
port::LineBus term_bus() { return {{{kE1, 0x08}, {kE1, 0x10}, {kE1, 0x20}}, {kE1}}; }

}  // namespace

TicpalLinks::TicpalLinks(port::Port& port, const console::Buffer& buffer, console::Buffer& work)
    : port_(port), buffer_(buffer), work_(work) {
  for (int c = 0; c < kColumns; ++c)
    for (int j = 0; j < 8; ++j)
      for (int k = 0; k < 8; ++k) order_.push_back({std::uint32_t(c + 32 * j + 256 * k), j + 8 * k, c, k});
}

void TicpalLinks::set_address(int line) {
  static const port::LineBus kBus = address_bus();
  port_.lines.put(kBus, unsigned(line));
}

void TicpalLinks::set_term(int term) {
  static const port::LineBus kBus = term_bus();
  port_.lines.put(kBus, unsigned(term));
}

void TicpalLinks::address(const fuselink::FuseSite& site) {
  if (site.line != line_) {
    set_address(site.line);
    line_ = site.line;
    term_ = -1;
  }
  if (site.term % 8 != term_) {
    term_ = site.term % 8;
    set_term(term_);
  }
  mask_ = std::uint8_t(0x80 >> site.output);
}

// Data bits 0-2 on E2 bits 5-7, bits 3-7 on E3 bits 0-4.
void TicpalLinks::data_word(std::uint8_t value) {
  port_.io.change_shadow(kE2, 0x1F, std::uint8_t(value << 5));
  port_.io.change_shadow(kE3, 0xE0, std::uint8_t(value >> 3));
  port_.io.write_latch(kE2);
  port_.io.write_latch(kE3);
}

bool TicpalLinks::senses_blown() {
  port_.pins.setvhh(sense_vhh_);
  port_.io.set_shadow(kE0, 0xFF);
  port_.io.write_latch(kE0);
  data_word(0xFF);
  port_.lines.raise(kSensePin);
  port_.lines.raise(kSenseVop);
  port_.delays.dly01m();
  const std::uint8_t e3 = port_.lines.read_pins(kE3), e2 = port_.lines.read_pins(kE2);
  const auto data = std::uint8_t((e3 << 3) | ((e2 >> 5) & 0x07));
  port_.lines.lower(kSenseVop);
  port_.lines.lower(kSensePin);
  port_.pins.setvhh(kLevelVhh[0]);
  return (data & mask_) == 0;
}

void TicpalLinks::pulse(std::uint8_t mask, int extend_rounds) {
  port::Delays& d = port_.delays;
  data_word(0);
  port_.lines.load(kE0, std::uint8_t(~mask));
  port_.lines.raise(kBlowPin);
  port_.lines.raise(kBlowVop);
  data_word(mask);
  d.dly05m();
  d.dly02m();
  d.dly02m();
  d.dly01m();
  for (int i = 0; i < extend_rounds; ++i) {
    d.dly1m();
    d.dly05m();
    d.dly02m();
    d.dly02m();
  }
  data_word(0);
  port_.lines.lower(kBlowVop);
  port_.lines.lower(kBlowPin);
}

void TicpalLinks::blow(int) {
  pulse(mask_, 0);
  sense_vhh_ = kBlownSenseVhh;
}

void TicpalLinks::extra_pulse(int attempt) { pulse(mask_, 3 * (attempt - 1)); }

void TicpalLinks::power_up(std::uint16_t vhh) {
  port_.pins.setvop(kVop);
  port_.pins.setvcc(kVcc);
  port_.pins.setvhh(vhh);
  port_.lines.lower(kSensePin);
  port_.lines.lower(kBlowPin);
  port_.io.change_shadow(kF7, 0x3F, 0x40);
  port_.io.change_shadow(kE3, 0xFF, 0xA0);
  port_.io.change_shadow(kEd, 0xFF, 0x08);
  port_.io.change_shadow(0xF3, 0xFF, 0x20);
  for (std::uint8_t code : {kF7, kE3, kEd, kF3}) port_.io.write_latch(code);
  port_.delays.waitms(200);
  line_ = term_ = -1;
}

void TicpalLinks::power_down() {
  port_.lines.load(kF3, 0);
  port_.lines.load(kEd, 0);
  port_.lines.load(kEe, 0);
  port_.io.change_shadow(kF7, 0x3F, 0);
  port_.io.write_latch(kF7);
  port_.delays.waitms(200);
  port_.pins.setvop(0);
  port_.pins.setvcc(0);
  port_.pins.setvhh(0);
  port_.delays.waitms(200);
  port_.pins.initio();
}

void TicpalLinks::fail_at(std::uint32_t fuse) {
  err_term = int(fuse / kColumns);
  err_line = int(fuse % kColumns);
}

int TicpalLinks::progop() {
  power_up(kLevelVhh[0]);
  // The sense after a pulse is made at kBlownSenseVhh (blow sets it).
  const fuselink::BlowResult r = fuselink::blow_links(*this, order_, work_, {kAttempts, false, true});
  sense_vhh_ = kLevelVhh[0];
  if (r.failed) {
    err_term = r.failed->term;
    err_line = r.failed->line;
    power_down();
    return 1;
  }
  port_.pins.setvop(0);
  port_.delays.waitms(200);
  port_.pins.initio();
  return 0;
}

void TicpalLinks::readop(int level) {
  const std::uint16_t vhh = level >= 0 && level < int(kLevelVhh.size()) ? kLevelVhh[std::size_t(level)] : kLevelVhh[0];
  power_up(vhh);
  sense_vhh_ = vhh;
  fuselink::sense_links(*this, order_, work_);
  sense_vhh_ = kLevelVhh[0];
  power_down();
}

int TicpalLinks::verifyop(int level) {
  readop(level);
  const auto d = fuselink::first_difference(work_, buffer_, kFuses);
  if (!d) return 0;
  fail_at(*d);
  return 1;
}

int TicpalLinks::blankop() {
  readop(2);
  const auto d = fuselink::first_not(work_, kFuses, fuselink::kIntact);
  if (!d) return 0;
  fail_at(*d);
  return 1;
}

int TicpalLinks::secureop() {
  power_up(kLevelVhh[0]);
  set_address(kSecurityLine);
  port_.delays.dly01m();
  port_.lines.raise(kBlowPin);
  port_.lines.raise(kSensePin);
  port_.lines.raise(kSenseVop);
  port_.lines.raise(kBlowVop);
  port_.delays.waitms(70);
  port_.lines.lower(kSenseVop);
  port_.lines.lower(kBlowVop);
  port_.lines.lower(kBlowPin);
  port_.lines.lower(kSensePin);
  power_down();
  return 0;
}

}  // namespace ticpal
