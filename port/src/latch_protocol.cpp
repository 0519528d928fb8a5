#include "port/latch_protocol.hpp"

namespace port {

bool KindTest::operator()(const EditionBlock& words) const {
  switch (word) {
    case KindWord::PROGRAMMER:
      return words.PROGRAMMER == value;
    case KindWord::Computer:
      return words.Computer == value;
    case KindWord::mach_kind:
      break;
  }
  return words.mach_kind == value;
}

void PortState::set_base(std::uint16_t base) {
  ioadr = base;
  idport = base;
  dataport = std::uint16_t(base + 2);
}

bool PortState::set_pin(int n, bool high) {
  if (n < 1 || n > 40) return false;
  const int group = (n - 1) / 8;
  const std::uint8_t bit = std::uint8_t(1u << ((n - 1) % 8));
  std::uint8_t& ttl = shadows_.TTLODAT[std::size_t(group)];
  ID__WR(std::uint8_t(latch::kTtl + group));
  if (high)
    ttl |= bit;
  else
    ttl &= std::uint8_t(~bit);
  DATA__WR(ttl);
  return true;
}

void PortState::DATA_SET(std::uint8_t v) {
  shadows_.TTLODAT[0] = v;
  ID__WR(latch::kTtl);
  DATA__WR(v);
}

int PortState::PAC_CHECK() const {
  const bool extended = words_.layout == 4 ? words_.mach_kind == 0 : words_.PROGRAMMER == 2;
  return extended && words_.DEBUG_MODE != 1 ? 2 : 0;
}

// B + 1 and B + 2, formed on the low byte of the base.
std::uint16_t PortState::printer_register(int offset) const {
  return std::uint16_t((ioadr & 0xFF00) | ((ioadr + offset) & 0xFF));
}

void PortState::LPT_ID__WR(std::uint8_t code) {
  bus_.out(ioadr, code);
  bus_.out(printer_register(2), 0x04);
  bus_.out(printer_register(2), 0x00);
}

void PortState::LPT_DATA__WR(std::uint8_t value) {
  bus_.out(ioadr, value);
  bus_.out(printer_register(2), 0x02);
  bus_.out(printer_register(2), 0x00);
}

std::uint8_t PortState::LPT_DATA__RD() {
  bus_.out(printer_register(2), 0x01);
  const std::uint8_t low = std::uint8_t((bus_.in(printer_register(1)) & 0xF0) >> 4);
  bus_.out(printer_register(2), 0x09);
  const std::uint8_t high = std::uint8_t(bus_.in(printer_register(1)) & 0xF0);
  bus_.out(printer_register(2), 0x00);
  return std::uint8_t(high | low);
}

void PortState::reset_shadows() {
  Shadows& s = shadows_;
  s.TTLODAT.fill(0xFF);
  s.VOPEN.fill(0);
  s.vhhen.fill(0);
  s.vopdat = s.vhhdat = s.vccdat = s.otheren = 0;
  s.vccen.fill(0);
  s.vhhenc.fill(0);
}

}  // namespace port
