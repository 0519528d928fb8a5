#include "phd48n22/links.hpp"

namespace phd48n22 {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kE9 = 0xE9, kF5 = 0xF5;
constexpr port::LatchLine kMode = port::ttl_line(1, 0x01), kPulseEnable = port::ttl_line(1, 0x02),
                          kSenseLine = port::ttl_line(1, 0x10), kModeLow = port::ttl_line(2, 0x01),
                          kStrobe = port::ttl_line(2, 0x10), kVhhPin = port::ttl_line(3, 0x40);
constexpr port::LatchLine kVopSwitch{kE9, 0x01}, kVhhSwitch{kF5, 0x10};
constexpr std::uint16_t kVcc = 125, kVhh = 149, kVop = 152;

port::LineBus code_bus(std::uint8_t latch_code) {
  port::LineBus bus;
  for (int b = 0; b < 7; ++b) bus.lines.push_back({latch_code, std::uint8_t(1u << b)});
  bus.writes = {latch_code};
  return bus;
}

}  // namespace

const std::array<std::uint8_t, kTerms + 1>& row_codes() {
  static const std::array<std::uint8_t, kTerms + 1> kCodes = [] {
    std::array<std::uint8_t, kTerms + 1> codes{};
    std::size_t i = 0;
    for (int c = 0x00; c <= 0x4B; ++c)
      if (c != 0x08 && c != 0x26 && c != 0x2D) codes[i++] = std::uint8_t(c);
    codes[i] = 0x50;
    return codes;
  }();
  return kCodes;
}

const std::array<std::uint8_t, kLines + 1>& column_codes() {
  static constexpr std::array<std::uint8_t, kLines + 1> kCodes{
      0x41, 0x40, 0x45, 0x44, 0x3D, 0x3C, 0x49, 0x48, 0x39, 0x38, 0x4D, 0x4C, 0x35, 0x34, 0x51, 0x50, 0x31,
      0x30, 0x55, 0x54, 0x2D, 0x2C, 0x59, 0x58, 0x29, 0x28, 0x5D, 0x5C, 0x25, 0x24, 0x5E, 0x5F, 0x21, 0x20,
      0x5A, 0x5B, 0x1D, 0x1C, 0x56, 0x57, 0x19, 0x18, 0x52, 0x53, 0x15, 0x14, 0x4E, 0x4F, 0x11, 0x10, 0x4A,
      0x4B, 0x0D, 0x0C, 0x46, 0x47, 0x09, 0x08, 0x42, 0x43, 0x05, 0x04, 0x3E, 0x3F, 0x01, 0x00, 0x3A, 0x3B,
      0x02, 0x03, 0x36, 0x37, 0x06, 0x07, 0x32, 0x33, 0x0A, 0x0B, 0x2E, 0x2F, 0x0E, 0x0F, 0x2A, 0x2B, 0x12,
      0x13, 0x26, 0x27, 0x16, 0x17, 0x22, 0x23, 0x1A, 0x1B, 0x1E, 0x1F, 0x65};
  return kCodes;
}

std::optional<std::uint8_t> row_code(int term) {
  if (term < 0 || term >= kTerms) return std::nullopt;
  return row_codes()[std::size_t(term)];
}

std::optional<std::uint8_t> column_code(int line) {
  if (line < 0 || line >= kLines) return std::nullopt;
  return column_codes()[std::size_t(line)];
}

PhdLinks::PhdLinks(port::Port& port, const console::Buffer& buffer, console::Buffer& work)
    : port_(port), buffer_(buffer), work_(work) {
  for (int t = 0; t < kTerms; ++t)
    for (int j = 0; j < kLines; ++j) order_.push_back({std::uint32_t(t * kLines + j), t, j, 0});
}

void PhdLinks::put_codes(std::uint8_t row, std::uint8_t column) {
  static const port::LineBus kRowBus = code_bus(kE0), kColumnBus = code_bus(kE4);
  port_.lines.put(kRowBus, row);
  port_.lines.put(kColumnBus, column);
}

void PhdLinks::address(const fuselink::FuseSite& site) {
  // Every site of the order lies in the array, so both codes exist.
  put_codes(*row_code(site.term), *column_code(site.line));
}

void PhdLinks::power_up() {
  port_.io.change_shadow(kE1, 0x10, 0);
  port_.io.change_shadow(kE2, 0x10, 0);
  port_.io.set_shadow(kE0, 0);
  port_.io.set_shadow(kE3, 0);
  port_.io.set_shadow(kE4, 0);
  for (std::uint8_t code = kE0; code <= kE4; ++code) port_.io.write_latch(code);
  port_.pins.setvcc(kVcc);
  port_.pins.setvhh(kVhh);
  port_.pins.setvop(kVop);
}

void PhdLinks::mode_on() {
  port_.lines.raise(kMode);
  port_.lines.lower(kPulseEnable);
}

void PhdLinks::vhh(bool on) {
  if (on) {
    port_.lines.raise(kVhhPin);
    port_.lines.raise(kVhhSwitch);
    port_.delays.dly01m();
  } else {
    port_.lines.load(kF5, 0);
    port_.lines.lower(kVhhPin);
  }
}

void PhdLinks::pulse() {
  port_.lines.raise(kModeLow);
  port_.lines.raise(kPulseEnable);
  port_.lines.raise(kVopSwitch);
  port_.lines.lower(kStrobe);
  port_.delays.dly10u();
  port_.lines.raise(kStrobe);
  port_.lines.lower(kPulseEnable);
  port_.lines.lower(kModeLow);
}

bool PhdLinks::sense() {
  port_.lines.lower(kModeLow);
  port_.lines.raise(kSenseLine);
  port_.lines.lower(kStrobe);
  port_.delays.dly10u();
  const bool blown = port_.lines.read(kSenseLine);
  port_.lines.raise(kStrobe);
  return blown;
}

void PhdLinks::blow(int) {
  ++pulses_;
  vhh(true);
  pulse();
}

bool PhdLinks::senses_blown() {
  const bool blown = sense();
  if (vhh_per_attempt_) vhh(false);
  return blown;
}

void PhdLinks::power_off() {
  port_.io.change_shadow(kE1, 0xFC, 0);
  port_.io.write_latch(kE1);
  port_.lines.load(kE9, 0);
  port_.delays.dly01m();
  port_.delays.dly10m();
  port_.lines.lower(kModeLow);
  port_.delays.dly01m();
  vhh(false);
  port_.pins.levels_off_to_idle();
  port_.delays.waitms(200);
}

void PhdLinks::fail_at(std::uint32_t fuse) {
  err_term = int(fuse / kLines);
  err_fuse = int(fuse % kLines);
}

int PhdLinks::progop() {
  power_up();
  mode_on();
  vhh_per_attempt_ = true;
  const fuselink::BlowResult r = fuselink::blow_links(*this, order_, work_, {kAttempts, false, false});
  vhh_per_attempt_ = false;
  std::optional<fuselink::FuseSite> failed = r.failed;
  if (!failed) {
    // Every link sensed once more: one that should stay intact but senses blown (an
    // empty socket's sense line reads so) fails the step too.
    vhh(true);
    failed = fuselink::first_mismatch(*this, order_, &work_);
    vhh(false);
  }
  if (failed) {
    err_term = failed->term;
    err_fuse = failed->line;
  }
  power_off();
  return failed ? 1 : 0;
}

void PhdLinks::readop() {
  power_up();
  vhh(true);
  port_.delays.waitms(2);
  fuselink::sense_links(*this, order_, work_);
  power_off();
}

int PhdLinks::verifyop() {
  readop();
  const auto d = fuselink::first_difference(work_, buffer_, kFuses);
  if (!d) return 0;
  fail_at(*d);
  return 1;
}

int PhdLinks::blankop() {
  readop();
  const auto d = fuselink::first_not(work_, kFuses, fuselink::kIntact);
  if (!d) return 0;
  fail_at(*d);
  return 1;
}

int PhdLinks::secureop() {
  power_up();
  mode_on();
  put_codes(row_codes()[kTerms], column_codes()[kLines]);
  vhh(true);
  ++pulses_;
  pulse();
  power_off();
  return verifyop() ? 0 : 1;
}

}  // namespace phd48n22
