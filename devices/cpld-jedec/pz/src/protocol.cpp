#include "pz/protocol.hpp"

#include <functional>

namespace pz {

namespace {

using port::ttl_pin;

constexpr port::LatchLine kVccSwitch{0xEE, 0x80};  // the adaptor's supply to pin 24

cpld_shift::ChainLines chain_lines(const std::optional<PzLines>& l) {
  if (!l) return {};
  return {l->data_in, l->clock, l->data_out, true, true};
}

}  // namespace

std::optional<PzLines> pz_lines(int device_class) {
  switch (device_class) {
    case 0:
      return PzLines{ttl_pin(16), ttl_pin(17), ttl_pin(18), ttl_pin(19), ttl_pin(21), ttl_pin(22), ttl_pin(23),
                     ttl_pin(24)};
    case 1:
    case 2:
      return PzLines{ttl_pin(22), ttl_pin(17), ttl_pin(16), ttl_pin(19), ttl_pin(26), ttl_pin(25), ttl_pin(23),
                     ttl_pin(24)};
    default: return std::nullopt;
  }
}

PzProtocol::PzProtocol(port::Port& port, int type)
    : port_(port), type_(type), lines_(pz_lines(row().device_class)), chain_(port.lines, chain_lines(lines_)) {}

void PzProtocol::select(int type) {
  type_ = type;
  lines_ = pz_lines(row().device_class);
  chain_.remap(chain_lines(lines_));
}

void PzProtocol::pin(port::LatchLine PzLines::*line, bool high) {
  if (lines_) port_.lines.drive((*lines_).*line, high);
}

void PzProtocol::vcc_up_pz() {
  for (auto line : {&PzLines::enable, &PzLines::vop, &PzLines::data_in, &PzLines::mode, &PzLines::clock,
                    &PzLines::strobe})
    pin(line, false);
  pin(&PzLines::data_out, true);
  pin(&PzLines::vcc, true);
  if (row().device_class == 1 || row().device_class == 2) {
    port_.lines.lower(ttl_pin(18));
    port_.lines.lower(ttl_pin(21));
  }
  port_.pins.setvcc(row().vcc_code);
  port_.delays.waitms(200);
  pin(&PzLines::vcc, true);
  port_.lines.raise(kVccSwitch);
  port_.delays.waitms(200);
  port_.delays.dly01m();
}

void PzProtocol::vop_up_pz() {
  port_.pins.setvop(row().vpp_code);
  port_.delays.waitms(200);
  pin(&PzLines::vop, true);
  if (lines_) port_.lines.raise(port::vop_switch(lines_->vop));
  port_.delays.waitms(200);
}

void PzProtocol::power_down_pz() {
  if (lines_) {
    for (auto line : {&PzLines::data_in, &PzLines::clock, &PzLines::strobe, &PzLines::enable}) pin(line, false);
  } else {
    port_.lines.lower(ttl_pin(23));
  }
  port_.pins.setvop(0);
  port_.lines.lower(port::vop_switch(ttl_pin(17)));
  port_.delays.waitms(500);
  port_.pins.setvcc(0);
  port_.lines.lower(kVccSwitch);
  port_.delays.waitms(500);
  port_.pins.initio();
}

void PzProtocol::mode(Mode m) {
  pin(&PzLines::enable, false);
  if (m == Mode::Erase) {
    pin(&PzLines::data_in, false);
    pin(&PzLines::clock, false);
  }
  pin(&PzLines::mode, m == Mode::Read);
}

void PzProtocol::power_up(Mode m) {
  vcc_up_pz();
  vop_up_pz();
  mode(m);
}

void PzProtocol::pz_wait(int t) {
  port::Delays& d = port_.delays;
  switch (t) {
    case 0: d.dly50u(); break;
    case 1: d.waitms(row().device_class == 0 ? 10 : row().device_class == 1 ? 50 : 150); break;
    case 2: d.waitms(100); break;
    default: d.dly01m(); break;
  }
}

void PzProtocol::pz_strobe(int t) {
  pin(&PzLines::strobe, true);
  pz_wait(t);
  pin(&PzLines::strobe, false);
  port_.delays.dly20u();
}

void PzProtocol::pz_clock() {
  port_.delays.dly10u();
  if (lines_) chain_.clock();
}

void PzProtocol::pz_address(std::uint8_t address) {
  for (int b = 6; b >= 0; --b) {
    if (lines_) chain_.data((address >> b) & 1);
    pz_clock();
  }
  port_.delays.dly20u();
}

void PzProtocol::pz_shift_out() {
  for (int p = int(shift_image_.size()) - 1; p >= 0; --p) {
    if (lines_) chain_.data(shift_image_[std::size_t(p)]);
    pz_clock();
  }
  port_.delays.dly20u();
}

void PzProtocol::pz_shift_in() {
  for (int p = int(shift_image_.size()) - 1; p >= 0; --p) {
    shift_image_[std::size_t(p)] = lines_ && chain_.sample();
    if (p > 0) pz_clock();
  }
  port_.delays.dly20u();
}

void PzProtocol::program_column(std::uint8_t address) {
  pz_shift_out();
  pz_address(address);
  pin(&PzLines::enable, true);
  port_.delays.dly01m();
  pz_strobe(1);
  port_.delays.dly01m();
  pin(&PzLines::enable, false);
}

int PzProtocol::progop(const DeviceImage& image) {
  power_up(Mode::Program);
  shift_image_.assign(std::size_t(positions()), true);
  const int W = row().cells;
  for (int half = 0; half < 2; ++half) {
    const std::span<const int> blocks = half_blocks(row().device_class, half);
    for (int column = 0; column < kProgrammedColumns; ++column) {
      for (std::size_t i = 0; i < blocks.size(); ++i)
        for (int c = 0; c < W; ++c) shift_image_[i * std::size_t(W) + std::size_t(c)] = image.get(blocks[i], c, column);
      program_column(column_address(column, half));
    }
  }
  power_down_pz();
  return kOk;
}

int PzProtocol::read_columns(const std::function<int(int, int)>& check) {
  power_up(Mode::Read);
  shift_image_.assign(std::size_t(positions()), true);
  int code = kOk;
  for (int half = 0; half < 2 && code == kOk; ++half) {
    for (int column = 0; column < kProgrammedColumns && code == kOk; ++column) {
      pz_address(column_address(column, half));
      pz_strobe(0);
      pz_shift_in();
      code = check(half, column);
    }
  }
  power_down_pz();
  return code;
}

int PzProtocol::compare(int half, int column, const std::function<bool(int, int)>& expected, int code) {
  const std::span<const int> blocks = half_blocks(row().device_class, half);
  const int W = row().cells;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    for (int c = 0; c < W; ++c) {
      if (shift_image_[i * std::size_t(W) + std::size_t(c)] == expected(blocks[i], c)) continue;
      failure_ = {blocks[i], column, c};
      return code;
    }
  }
  return kOk;
}

int PzProtocol::readop(DeviceImage& image) {
  return read_columns([&](int half, int column) {
    const std::span<const int> blocks = half_blocks(row().device_class, half);
    const int W = row().cells;
    for (std::size_t i = 0; i < blocks.size(); ++i)
      for (int c = 0; c < W; ++c) image.set(blocks[i], c, column, shift_image_[i * std::size_t(W) + std::size_t(c)]);
    return kOk;
  });
}

int PzProtocol::verifyop(const DeviceImage& image) {
  const int code = read_columns([&](int half, int column) {
    return compare(half, column, [&](int block, int cell) { return image.get(block, cell, column); }, kVerifyError);
  });
  return code == kOk ? kVerified : code;
}

int PzProtocol::blankop() {
  return read_columns([&](int half, int column) {
    return compare(half, column, [](int, int) { return true; }, kBlankError);
  });
}

int PzProtocol::eraseop() {
  power_up(Mode::Erase);
  pz_strobe(2);
  power_down_pz();
  return kOk;
}

int PzProtocol::securityop_pz() {
  power_up(Mode::Program);
  shift_image_.assign(std::size_t(positions()), true);
  shift_image_[std::size_t(security_position(row().device_class))] = false;
  program_column(kSecurityAddress);
  power_down_pz();
  return kOk;
}

int PzProtocol::secure_check_pz() {
  power_up(Mode::Read);
  shift_image_.assign(std::size_t(positions()), true);
  pz_shift_out();
  if (lines_) chain_.data(false);
  pz_clock();
  pz_address(kSecurityAddress);
  pz_strobe(0);
  pz_shift_in();
  const bool secured = !shift_image_[std::size_t(security_position(row().device_class))];
  power_down_pz();
  return secured ? kOk : kNotSecured;
}

}  // namespace pz
