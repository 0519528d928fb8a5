#include "pls100/links.hpp"

#include "fuselink/module.hpp"

namespace pls100 {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kE8 = 0xE8, kEA = 0xEA,
                       kED = 0xED, kEF = 0xEF, kF1 = 0xF1, kF2 = 0xF2, kF3 = 0xF3, kF5 = 0xF5, kF7 = 0xF7;

}  // namespace

Pls100Links::Pls100Links(port::Port& port, console::Buffer& work) : port_(port), work_(work) {
  for (int i = 0; i < kOutputs; ++i) polarity_sites_.push_back({kPolarity + std::uint32_t(i), 0, i, i, kPolarityLink});
  for (int t = 0; t < kTerms; ++t) {
    for (int j = 0; j < kAndColumns; ++j) and_sites_.push_back({std::uint32_t(t * kWidth + j), t, j, 0, kArrayLink});
    for (int j = 0; j < kOutputs; ++j)
      or_sites_.push_back({std::uint32_t(t * kWidth + kAndColumns + j), t, kAndColumns + j, j, kArrayLink});
  }
}

void Pls100Links::select_e8_times(int n) {
  for (int i = 0; i < n; ++i) port_.io.ID__WR(kE8);
}

void Pls100Links::setup() {
  port::PortState& io = port_.io;
  io.change_shadow(kEF, 0xFF, 0xC1);
  io.write_latch(kEF);
  for (int i = 0; i < 4; ++i) port_.delays.dly50m();
  io.change_shadow(kE4, 0xFD, 0);
  io.change_shadow(kE3, 0x7F, 0);
  io.change_shadow(kE0, 0xFE, 0);
  io.write_latch(kE0);
  io.write_latch(kE3);
  io.write_latch(kE4);
  port_.pins.setvcc(kVcc);
}

void Pls100Links::frame_on() {
  port_.pins.setvhh(port_.io.is_tm300 ? kVhhEarlierModel : kVhh);
  port_.pins.setvop(kVop);
  setup();
}

void Pls100Links::frame_off() {
  fuselink::close_operation(port_);
}

// VHH on pin 32 (F7 bits 7-6 stay 00b on the earlier model).
void Pls100Links::power(bool on) {
  port::PortState& io = port_.io;
  if (on) {
    io.change_shadow(kE4, 0xFF, 0x02);
    io.change_shadow(kE3, 0xFF, 0x80);
    io.change_shadow(kF7, 0x3F, io.is_tm300 ? 0 : 0x80);
    io.change_shadow(kF5, 0xFF, 0x08);
    io.write_latch(kF7);
    io.write_latch(kE4);
    io.write_latch(kE3);
    io.write_latch(kF5);
    port_.delays.dly50m();
    port_.delays.dly50m();
    return;
  }
  port_.delays.dly10m();
  io.change_shadow(kF7, 0x3F, 0);
  io.change_shadow(kE4, 0xFD, 0);
  io.change_shadow(kE3, 0x7F, 0);
  io.change_shadow(kF5, 0xF7, 0);
  io.write_latch(kF5);
  io.write_latch(kE3);
  io.write_latch(kE4);
  io.write_latch(kF7);
}

// VCC on pin 34 for the AND array.
void Pls100Links::vcc(bool on) {
  port::PortState& io = port_.io;
  if (on) {
    io.change_shadow(kE4, 0xFF, 0x02);
    io.change_shadow(kED, 0xFF, 0x04);
    io.write_latch(kE4);
    io.write_latch(kED);
    port_.delays.dly50m();
    port_.delays.dly50m();
    return;
  }
  port_.delays.dly10m();
  io.change_shadow(kE4, 0xFD, 0);
  io.change_shadow(kED, 0xFB, 0);
  io.write_latch(kED);
  io.write_latch(kE4);
}

// Every input at VHH (input 15 on pin 7 by Vop).
void Pls100Links::and_setup() {
  port::PortState& io = port_.io;
  io.change_shadow(kE0, 0x3F, 0xC0);
  io.change_shadow(kE8, 0xFF, 0x40);
  io.set_shadow(kE1, 0xFF);
  io.set_shadow(kF1, 0xFF);
  io.change_shadow(kE3, 0x80, 0x7F);
  io.change_shadow(kF3, 0x80, 0x7F);
  for (std::uint8_t code : {kE0, kE1, kE3, kE8, kF1, kF3}) io.write_latch(code);
}

void Pls100Links::and_done() {
  port::PortState& io = port_.io;
  io.change_shadow(kE0, 0xFF, 0x80);
  io.set_shadow(kE1, 0xFF);
  io.change_shadow(kE3, 0x80, 0x7F);
  io.set_shadow(kE8, 0);
  io.set_shadow(kF1, 0);
  io.set_shadow(kF3, 0);
  for (std::uint8_t code : {kE8, kF1, kF3, kE0, kE1, kE3}) io.write_latch(code);
}

// Input column/2 off VHH, and low for an even column; `on` false puts it back.
void Pls100Links::select_input(int column, bool on) {
  port::PortState& io = port_.io;
  const int h = column / 2;
  const bool even = column % 2 == 0;
  std::uint8_t ttl = 0, vhh = 0, bit = 0;
  if (h < 8) ttl = kE1, vhh = kF1, bit = std::uint8_t(1u << h);
  else if (h < 15) ttl = kE3, vhh = kF3, bit = std::uint8_t(1u << (h - 8));
  if (on) {
    if (h == 15) {
      io.set_shadow(kE8, 0);
      io.write_latch(kE8);
      if (even) {
        io.change_shadow(kE0, 0x3F, 0);
        io.write_latch(kE0);
      }
      return;
    }
    io.change_shadow(vhh, std::uint8_t(~bit), 0);
    io.write_latch(vhh);
    if (even) {
      io.change_shadow(ttl, std::uint8_t(~bit), 0);
      io.write_latch(ttl);
    }
    return;
  }
  if (h == 15) {
    io.change_shadow(kE0, 0x3F, 0xC0);
    io.write_latch(kE0);
    io.set_shadow(kE8, 0x40);
    io.write_latch(kE8);
    return;
  }
  if (even) {
    io.change_shadow(ttl, 0xFF, bit);
    io.write_latch(ttl);
  }
  io.change_shadow(vhh, 0xFF, bit);
  io.write_latch(vhh);
}

// Vop on pin 1, then on pin 5 for the pulse (at least kPulseFloorNs).
void Pls100Links::and_pulse() {
  port::PortState& io = port_.io;
  io.change_shadow(kE0, 0xFF, 0x01);
  io.change_shadow(kE8, 0xFF, 0x01);
  io.write_latch(kE0);
  io.write_latch(kE8);
  io.change_shadow(kE8, 0xFF, 0x10);
  select_e8_times(4);
  io.DATA__WR(*io.shadow(kE8));
  port_.delays.clock().wait_step_ns(kPulseFloorNs, "pulse floor");
  io.change_shadow(kE8, 0xEF, 0);
  select_e8_times(4);
  io.DATA__WR(*io.shadow(kE8));
  io.change_shadow(kE0, 0xFE, 0);
  io.change_shadow(kE8, 0xFE, 0);
  io.write_latch(kE8);
  io.write_latch(kE0);
}

bool Pls100Links::and_read() {
  port::PortState& io = port_.io;
  io.change_shadow(kE8, 0xFF, 0x10);
  select_e8_times(4);
  io.DATA__WR(*io.shadow(kE8));
  const bool blown = (io.read_index(kE2) & 0x80) != 0;
  io.change_shadow(kE8, 0xEF, 0);
  io.write_latch(kE8);
  return blown;
}

// Output `output` high with Vop on it (at least kPulseFloorNs).
void Pls100Links::polarity_pulse(int output) {
  port::PortState& io = port_.io;
  const auto bit = std::uint8_t(1u << output);
  io.set_shadow(kE2, bit);
  io.set_shadow(kEA, bit);
  io.write_latch(kE2);
  io.write_latch(kEA);
  port_.delays.clock().wait_step_ns(kPulseFloorNs, "pulse floor");
  io.set_shadow(kEA, 0);
  for (int i = 0; i < 4; ++i) io.ID__WR(kEA);
  io.DATA__WR(0);
  io.set_shadow(kE2, 0);
  io.write_latch(kE2);
}

void Pls100Links::release_outputs() {
  port_.io.set_shadow(kE2, 0xFF);
  port_.io.write_latch(kE2);
}

std::uint8_t Pls100Links::read_outputs() {
  port::PortState& io = port_.io;
  io.change_shadow(kE0, 0xCF, 0);
  io.write_latch(kE0);
  io.write_latch(kE0);
  const std::uint8_t outputs = io.read_index(kE2);
  io.change_shadow(kE0, 0xFF, 0x30);
  io.write_latch(kE0);
  return outputs;
}

std::uint8_t Pls100Links::polarity_of(const console::Buffer* image) const {
  std::uint8_t p = 0;
  if (image)
    for (int i = 0; i < kOutputs; ++i)
      if (image->ReadBuffer(kPolarity + std::uint32_t(i)) == fuselink::kBlown) p |= std::uint8_t(1u << i);
  return p;
}

void Pls100Links::enter(Pass pass) {
  pass_ = pass;
  term_ = -1;
  selected_column_ = -1;
  if (pass == Pass::And) {
    vcc(true);
    and_setup();
  } else if (pass == Pass::Or) {
    // The outputs are released before they are read (the AND pass left its term on them).
    release_outputs();
    power(true);
  }
}

void Pls100Links::leave_and_pass() {
  if (selected_column_ >= 0) select_input(selected_column_, false);
  selected_column_ = -1;
  and_done();
  vcc(false);
}

void Pls100Links::address(const fuselink::FuseSite& site) {
  site_ = &site;
  port::PortState& io = port_.io;
  if (pass_ == Pass::And) {
    if (selected_column_ >= 0) select_input(selected_column_, false);
    if (term_ != site.term) {
      io.change_shadow(kE2, 0xC0, std::uint8_t(site.term & 0x3F));
      io.write_latch(kE2);
      term_ = site.term;
    }
    select_input(site.line, true);
    selected_column_ = site.line;
  } else if (pass_ == Pass::Or && term_ != site.term) {
    io.change_shadow(kE1, 0xC0, std::uint8_t(site.term & 0x3F));
    io.write_latch(kE1);
    term_ = site.term;
  }
}

void Pls100Links::blow(int) {
  ++pulses_;
  port::PortState& io = port_.io;
  switch (pass_) {
    case Pass::Polarity: polarity_pulse(site_->output); return;
    case Pass::And: and_pulse(); return;
    case Pass::Or:
      io.set_shadow(kF2, std::uint8_t(1u << site_->output));
      io.write_latch(kF2);
      and_pulse();
      io.set_shadow(kEA, 0);
      io.write_latch(kEA);
      // VHH comes off the output before the output is read.
      io.set_shadow(kF2, 0);
      io.write_latch(kF2);
      return;
  }
}

bool Pls100Links::senses_blown() {
  switch (pass_) {
    case Pass::Polarity: {
      release_outputs();
      power(true);
      const std::uint8_t c = read_outputs();
      power(false);
      return (c >> site_->output & 1) != 0;
    }
    case Pass::And: return and_read();
    case Pass::Or: return ((read_outputs() ^ polarity_) >> site_->output & 1) == 0;
  }
  return false;
}

int Pls100Links::fail(const fuselink::FuseSite& site) {
  err_term = site.term;
  err_fuse = site.line;
  return site.code;
}

int Pls100Links::progop() {
  frame_on();
  polarity_ = polarity_of(&work_);
  const fuselink::BlowPolicy policy{kAttempts, false, false};
  enter(Pass::Polarity);
  fuselink::BlowResult r = fuselink::blow_links(*this, polarity_sites_, work_, policy);
  if (r.ok()) {
    enter(Pass::And);
    r = fuselink::blow_links(*this, and_sites_, work_, policy);
    leave_and_pass();
  }
  if (r.ok()) {
    enter(Pass::Or);
    const fuselink::BlowResult o = fuselink::blow_links(*this, or_sites_, work_, policy);
    power(false);
    r.failed = o.failed;
  }
  frame_off();
  return r.failed ? fail(*r.failed) : 0;
}

void Pls100Links::readop() {
  frame_on();
  power(true);
  polarity_ = read_outputs();
  power(false);
  for (int i = 0; i < kOutputs; ++i)
    work_.WriteToBuffer(polarity_ >> i & 1 ? fuselink::kBlown : fuselink::kIntact, kPolarity + std::uint32_t(i));
  enter(Pass::And);
  fuselink::sense_links(*this, and_sites_, work_);
  leave_and_pass();
  enter(Pass::Or);
  fuselink::sense_links(*this, or_sites_, work_);
  power(false);
  frame_off();
}

int Pls100Links::compare(const console::Buffer* expected) {
  frame_on();
  polarity_ = polarity_of(expected);
  power(true);
  const std::uint8_t b = read_outputs();
  power(false);
  int result = 0;
  if (const std::uint8_t diff = b ^ polarity_) {
    int i = 0;
    while (!(diff >> i & 1)) ++i;
    err_fuse = i;
    result = kPolarityLink;
  }
  if (!result) {
    enter(Pass::And);
    const auto d = fuselink::first_mismatch(*this, and_sites_, expected);
    leave_and_pass();
    if (d) result = fail(*d);
  }
  if (!result) {
    enter(Pass::Or);
    const auto d = fuselink::first_mismatch(*this, or_sites_, expected);
    power(false);
    if (d) result = fail(*d);
  }
  frame_off();
  return result;
}

int Pls100Links::verifyop() { return compare(&work_); }
int Pls100Links::blankop() { return compare(nullptr); }

}  // namespace pls100
