#include "port/eprom32_supply.hpp"

namespace port {
namespace {

void switch_bit(PortState& io, std::uint8_t code, std::uint8_t mask, bool on) {
  if (on)
    io.set_latch_bits(code, mask);
  else
    io.clear_latch_bits(code, mask);
}

}  // namespace

void Eprom32Supply::envcc() {
  if (pintype == 0 || pintype == 1) {
    io_.set_shadow(latch::kOtherEnable, 0);
    io_.change_shadow(latch::kVccEnable, 0xFF, pintype == 0 ? 0x02 : 0x06);
    io_.write_latch(0xEF);
    io_.write_latch(0xED);
    if (ptype != 3) io_.set_latch_bits(0xEE, 0x10);
    return;
  }
  if (pintype != 2) return;
  io_.load_latch(0xEF, 0);
  if (ptype == 0) {
    io_.set_latch_bits(0xED, 0x04);
  } else if (ptype == 1) {
    io_.change_shadow(latch::kVccEnable, 0xFF, 0x04);
    io_.change_shadow(std::uint8_t(latch::kVccEnable + 1), 0xFF, 0x08);
    io_.write_latch(0xED);
    io_.write_latch(0xEE);
  }
}

// Vop on pin 28 (power class 3) or pin 5.
void Eprom32Supply::vop_inline(bool on) {
  if (pintype > 1) return;
  if (ptype == 3)
    switch_bit(io_, 0xEB, 0x08, on);
  else
    switch_bit(io_, 0xE8, 0x10, on);
}

void Eprom32Supply::vop(bool on) {
  if ((pintype == 0 && ptype == 3) || (pintype == 2 && ptype == 0))
    switch_bit(io_, 0xEB, 0x08, on);
  else if (pintype == 2 && ptype == 1)
    switch_bit(io_, 0xE8, 0x40, on);
}

void Eprom32Supply::line(int n, bool high) {
  if (n == 0)
    switch_bit(io_, 0xE3, 0x02, high);
  else
    switch_bit(io_, 0xE0, std::uint8_t(1u << (n - 1)), high);
}

void Eprom32Supply::celow(int n) {
  if (n >= 0 && n <= 3) line(n, false);
}

void Eprom32Supply::scehi(int n) {
  if (n < 0 || n > 3) return;
  if (n > 0) line(n - 1, true);
  line(n, false);
}

void Eprom32Supply::allcelow() {
  io_.clear_latch_bits(0xE3, 0x02);
  io_.clear_latch_bits(0xE0, 0x07);
}

void Eprom32Supply::cehi() {
  io_.set_latch_bits(0xE0, 0x07);
  io_.set_latch_bits(0xE3, 0x02);
}

void Eprom32Supply::output_enable(bool high) {
  if (pintype == 0 || pintype == 2)
    switch_bit(io_, 0xE3, 0x08, high);
  else if (pintype == 1)
    switch_bit(io_, 0xE0, 0x20, high);
}

}  // namespace port
