#include "plhs473/links.hpp"

#include "fuselink/module.hpp"

namespace plhs473 {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE3 = 0xE3, kE4 = 0xE4, kE8 = 0xE8, kF5 = 0xF5, kF7 = 0xF7;

constexpr std::array<std::uint8_t, 73> kColumns{
    16, 18, 20, 22, 24, 26, 28, 30, 80, 82, 84, 86, 88, 90, 92,  94,  112, 114, 116, 118, 117, 119, 113, 115, 93,
    95, 89, 91, 85, 87, 81, 83, 29, 31, 25, 27, 21, 23, 17, 19,  33,  32,  35,  34,  37,  36,  39,  38,  97,  96,
    99, 98, 101, 100, 103, 102, 105, 104, 41, 40, 43, 42, 15, 14, 13, 12, 12, 11, 10, 9, 8, 8, 13};

// The term code of polarity link i.
std::uint8_t polarity_term(int i) { return i <= 3 || i == 9 ? 24 : 28; }

}  // namespace

std::optional<std::uint8_t> column_code(int k) {
  if (k < 0 || std::size_t(k) >= kColumns.size()) return std::nullopt;
  return kColumns[std::size_t(k)];
}

Plhs473Links::Plhs473Links(port::Port& port, console::Buffer& work) : port_(port), work_(work) {
  for (int t = 0; t < kTerms; ++t)
    for (int j = 0; j < kWidth; ++j) array_sites_.push_back({std::uint32_t(t * kWidth + j), t, j, 0, kArrayLink});
  for (int i = 0; i < kPolarityCount; ++i)
    polarity_sites_.push_back({kPolarity + std::uint32_t(i), polarity_term(i), i, kWidth + i, kPolarityLink});
}

void Plhs473Links::frame_on(bool vop) {
  port_.pins.setvhh(kVhh);
  if (vop) port_.pins.setvop(kVop);
  port_.io.change_shadow(kE3, 0x08, 0);
  port_.io.write_latch(kE3);
  port_.pins.setvcc(kVcc);
}

void Plhs473Links::frame_off() {
  fuselink::close_operation(port_);
}

// VHH on pin 32.
void Plhs473Links::power(bool on) {
  port::PortState& io = port_.io;
  io.change_shadow(kF7, 0x3F, on ? 0x80 : 0);
  io.change_shadow(kE3, 0x7F, on ? 0x80 : 0);
  io.change_shadow(kF5, 0xF7, on ? 0x08 : 0);
  if (on) {
    io.write_latch(kF7);
    io.write_latch(kE3);
    io.write_latch(kF5);
    port_.delays.dly01m();
  } else {
    io.write_latch(kF5);
    io.write_latch(kE3);
    io.write_latch(kF7);
  }
}

// Vop on pin 5 with pins 29 and 30 high and pin 1 taken low; at least kPulseFloorNs,
// the longer pulse kLongerCounts counts more.
void Plhs473Links::pulse(bool longer) {
  port::PortState& io = port_.io;
  io.change_shadow(kE3, 0xFF, 0x10);
  io.write_latch(kE3);
  io.change_shadow(kE3, 0xFF, 0x20);
  io.write_latch(kE3);
  io.change_shadow(kE3, 0xDF, 0);
  io.change_shadow(kE0, 0xFE, 0);
  io.change_shadow(kE8, 0xFF, 0x10);
  io.write_latch(kE8);
  io.write_latch(kE0);
  io.change_shadow(kE8, 0xAF, 0);
  io.ID__WR(kE8);
  port_.delays.clock().wait_step_ns(kPulseFloorNs + (longer ? kLongerCounts * kCountNs : 0), "pulse floor");
  io.DATA__WR(*io.shadow(kE8));
  io.write_latch(kE3);
  io.change_shadow(kE0, 0xFF, 0x01);
  io.write_latch(kE0);
  io.change_shadow(kE3, 0xEF, 0);
  io.write_latch(kE3);
}

bool Plhs473Links::read_bit() {
  port::PortState& io = port_.io;
  io.change_shadow(kE0, 0xFE, 0);
  io.write_latch(kE0);
  const bool blown = (io.read_index(kE3) & 0x08) == 0;
  io.change_shadow(kE0, 0xFF, 0x01);
  io.write_latch(kE0);
  return blown;
}

void Plhs473Links::address(const fuselink::FuseSite& site) {
  site_ = &site;
  port_.io.set_shadow(kE1, std::uint8_t(site.term));
  port_.io.write_latch(kE1);
  // Every site's column entry lies in the table: the array's 0-61, the polarity's 62-72.
  port_.io.set_shadow(kE4, *column_code(site.output ? site.output : site.line));
  port_.io.write_latch(kE4);
}

void Plhs473Links::blow(int attempt) {
  ++pulses_;
  after_blow_ = true;
  power(true);
  pulse(attempt > 1);
}

bool Plhs473Links::senses_blown() {
  const bool after = after_blow_;
  after_blow_ = false;
  if (!after) power(true);
  const bool blown = read_bit();
  power(false);
  if (after && site_->code == kArrayLink) port_.delays.dly1m();
  if (after && site_->code == kPolarityLink) port_.delays.dly02m();
  return blown;
}

int Plhs473Links::fail(const fuselink::FuseSite& site) {
  err_term = site.code == kArrayLink ? site.term : 0;
  err_fuse = site.line;
  return site.code;
}

int Plhs473Links::progop() {
  frame_on(true);
  const fuselink::BlowPolicy policy{kAttempts, false, false};
  fuselink::BlowResult r = fuselink::blow_links(*this, array_sites_, work_, policy);
  if (r.ok()) r = fuselink::blow_links(*this, polarity_sites_, work_, policy);
  frame_off();
  return r.failed ? fail(*r.failed) : 0;
}

void Plhs473Links::readop() {
  frame_on(false);
  fuselink::sense_links(*this, array_sites_, work_);
  fuselink::sense_links(*this, polarity_sites_, work_);
  frame_off();
}

int Plhs473Links::compare(const console::Buffer* expected) {
  frame_on(expected != nullptr);
  auto d = fuselink::first_mismatch(*this, array_sites_, expected);
  if (!d) d = fuselink::first_mismatch(*this, polarity_sites_, expected);
  frame_off();
  return d ? fail(*d) : 0;
}

int Plhs473Links::verifyop() { return compare(&work_); }
int Plhs473Links::blankop() { return compare(nullptr); }

}  // namespace plhs473
