#include "hc11_boot/link.hpp"

namespace hc11_boot {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE3 = 0xE3, kE4 = 0xE4;
constexpr std::uint8_t kVopEnable = 0xEB, kVccEnable = 0xED, kOtherEnable = 0xEF, kVhhEnable = 0xF3;
constexpr std::uint8_t kRxRdy = 0x40, kTxRdy = 0x80;
constexpr std::uint8_t kMode = 0x4F, kCommand = 0x35, kSync = 0xFF;

}  // namespace

const LinkProfile kHc711Link{
    .dialect = Dialect::Hc711, .vcc = 127, .vhh = 83, .vop = 125,
    .txrdy = {1, 10000}, .txrdy_program = {1, 10000}, .rxrdy_echo = {1, 10000}, .rxrdy_read = {1, 10000},
    .rxrdy_program = {1, 10000}, .delay_1ms_before_read = false, .send_after_timeout = false, .loader_pause_ms = 0,
};

const LinkProfile kHc811Link{
    .dialect = Dialect::Hc811, .vcc = 125, .vhh = 84, .vop = 125,
    .txrdy = {1000, 2}, .txrdy_program = {1000, 3}, .rxrdy_echo = {1000, 2}, .rxrdy_read = {1000, 3},
    .rxrdy_program = {5000, 3, true}, .delay_1ms_before_read = true, .send_after_timeout = true, .loader_pause_ms = 15,
};

void BootstrapLink::e1(std::uint8_t keep, std::uint8_t set) {
  port_.io.change_shadow(kE1, keep, set);
  port_.io.write_latch(kE1);
}

void BootstrapLink::e3(std::uint8_t keep, std::uint8_t set) {
  port_.io.change_shadow(kE3, keep, set);
  port_.io.write_latch(kE3);
}

void BootstrapLink::e4(std::uint8_t value) {
  port_.io.set_shadow(kE4, value);
  port_.io.write_latch(kE4);
}

std::uint8_t BootstrapLink::status() {
  if (p_.dialect == Dialect::Hc711) e1(0xFF, kRxRdy | kTxRdy);  // usart_status floats both
  return port_.io.read_index(kE1);
}

void BootstrapLink::strobes_idle() {
  if (p_.dialect == Dialect::Hc711)
    e1(0xFF, 0x18);
  else
    e1(std::uint8_t(~0x24), 0x18);
}

void BootstrapLink::usart_reset() {
  port::Delays& d = port_.delays;
  e1(std::uint8_t(~0x22), 0);
  d.dly01m();
  e1(0xFF, 0x02);
  d.dly01m();
  e1(std::uint8_t(~0x22), 0);
}

void BootstrapLink::usart_control(std::uint8_t byte) {
  port::Delays& d = port_.delays;
  if (p_.dialect == Dialect::Hc711) {
    e4(byte);
    e1(0xFF, 0x0C);                 // C/D = 1
    e1(std::uint8_t(~0x20), 0);     // /CS low
    e1(std::uint8_t(~0x33), 0);     // /WR low
    d.dly01m();
    strobes_idle();
    fill_data();
    return;
  }
  e4(byte);
  d.dly01m();
  e1(0xFF, 0x04);
  e1(std::uint8_t(~0x30), 0x0C);
  d.dly01m();
  strobes_idle();
}

bool BootstrapLink::wait_bit(std::uint8_t bit, const BoundedWait& w) {
  if (p_.dialect == Dialect::Hc811) {
    if (bit == kTxRdy) fill_data();
    e1(0xFF, bit);  // latch_e1_b7_set / latch_e1_b6_set
  }
  for (int pass = 0; pass < w.passes; ++pass) {
    if (w.float_rx_each_pass) float_rx();
    for (int r = 0; r < w.reads; ++r) {
      if (p_.delay_1ms_before_read) port_.delays.dly1m();
      if (status() & bit) return true;
    }
  }
  return false;
}

bool BootstrapLink::wait_txrdy(const BoundedWait& w) { return wait_bit(kTxRdy, w); }
bool BootstrapLink::wait_rxrdy(const BoundedWait& w) { return wait_bit(kRxRdy, w); }

bool BootstrapLink::send(std::uint8_t byte, const BoundedWait& w) {
  const bool ready = wait_txrdy(w);
  if (!ready && !p_.send_after_timeout) return false;
  e4(byte);
  if (p_.dialect == Dialect::Hc711) {
    e1(std::uint8_t(~0x37), 0);  // usart_wr_low
    strobes_idle();
    fill_data();
  } else {
    e1(std::uint8_t(~0x04), 0);  // usart_wr_start
    port_.delays.dly01m();
    e1(std::uint8_t(~0x34), 0x08);
    strobes_idle();
  }
  return ready;
}

std::uint8_t BootstrapLink::receive_byte() {
  if (p_.dialect == Dialect::Hc711)
    e1(std::uint8_t(~0x2F), 0);  // usart_rd_low
  else
    e1(std::uint8_t(~0x2C), 0x10);  // usart_rd_start
  e4(0xFF);
  const std::uint8_t byte = port_.io.read_index(kE4);
  strobes_idle();
  if (p_.dialect == Dialect::Hc711) fill_data();
  return byte;
}

std::optional<std::uint8_t> BootstrapLink::receive(const BoundedWait& w) {
  if (!wait_rxrdy(w)) return std::nullopt;
  return receive_byte();
}

bool BootstrapLink::sync() {
  send(kSync, p_.txrdy);
  return receive(p_.rxrdy_echo).has_value();
}

bool BootstrapLink::download(std::span<const std::uint8_t> loader) {
  for (const std::uint8_t byte : loader) {
    send(byte, p_.txrdy);
    if (p_.loader_pause_ms) port_.delays.waitms(std::uint16_t(p_.loader_pause_ms));
    const auto echo = receive(p_.rxrdy_echo);
    if (!echo || *echo != byte) return false;
  }
  return true;
}

LinkResult BootstrapLink::read_stream(std::uint32_t first, std::uint32_t last, const NextAddress& next,
                                      const std::function<void(std::uint32_t, std::uint8_t)>& store) {
  for (std::uint32_t a = first; a <= last; a = next(a)) {
    const bool ready = wait_rxrdy(p_.rxrdy_read);
    if (!ready && p_.dialect == Dialect::Hc711) return LinkResult::LinkFailure;
    store(a, receive_byte());
    if (!ready) return LinkResult::LinkFailure;
  }
  return LinkResult::Ok;
}

LinkResult BootstrapLink::program_stream(std::uint32_t first, std::uint32_t last, const NextAddress& next,
                                         const std::function<std::uint8_t(std::uint32_t)>& byte_at) {
  for (std::uint32_t a = first; a <= last; a = next(a)) {
    const std::uint8_t byte = byte_at(a);
    if (p_.dialect == Dialect::Hc711) {
      send(byte, p_.txrdy_program);
      if (!receive(p_.rxrdy_program)) return LinkResult::LinkFailure;
      continue;
    }
    send(byte, p_.txrdy_program);
    fill_data();
    wait_rxrdy(p_.rxrdy_program);
    if (receive_byte() != byte) {
      fail_address_ = a;
      return LinkResult::VerifyFailure;
    }
  }
  return LinkResult::Ok;
}

void BootstrapLink::vop_on() {
  e3(0xFF, 0x10);
  port_.io.set_latch_bits(kVopEnable, 0x10);
}

void BootstrapLink::power_up(const PowerUp& options) {
  if (p_.dialect == Dialect::Hc711)
    power_up_711(options);
  else
    power_up_811(options);
}

void BootstrapLink::power_down() {
  if (p_.dialect == Dialect::Hc711)
    power_down_711();
  else
    power_down_811();
}

void BootstrapLink::power_up_711(const PowerUp& o) {
  port::Delays& d = port_.delays;
  e3(o.e3_mask, 0);  // ttl_init_711
  e1(std::uint8_t(~0x02), 0);
  port_.pins.setvcc(p_.vcc);
  port_.pins.setvhh(p_.vhh);
  if (o.programming_level) port_.pins.setvop(p_.vop);
  d.waitms(200);
  e3(0xFF, 0x80);  // envcc_e3b7
  d.dly01m();
  port_.io.set_latch_bits(kVccEnable, 0x08);
  d.waitms(200);
  e3(0xFF, 0x04);  // latch_e3_b2_pulse
  d.dly01m();
  e3(std::uint8_t(~0x04), 0);
  usart_reset();
  usart_control(kMode);
  usart_control(kCommand);
  e3(0xFF, 0x20);  // envhh_e3b5
  d.dly01m();
  port_.io.set_latch_bits(kVhhEnable, 0x20);
  d.waitms(200);
  e3(std::uint8_t(~0x08), 0);  // latch_e3_b3_npulse: the part leaves reset
  d.dly01m();
  e3(0xFF, 0x08);
}

void BootstrapLink::power_up_811(const PowerUp& o) {
  port::Delays& d = port_.delays;
  e3(std::uint8_t(~0x08), 0);
  port_.io.change_shadow(kE0, std::uint8_t(~0x03), 0);
  port_.io.write_latch(kE0);
  port_.pins.setvcc(p_.vcc);
  if (o.programming_level) port_.pins.setvop(p_.vop);
  port_.pins.setvhh(p_.vhh);
  port_.io.set_latch_bits(kVccEnable, 0x08);  // vcc_on_ed3
  port_.io.load_latch(kOtherEnable, 0);
  d.waitms(200);
  d.waitms(200);
  e3(std::uint8_t(~0x04), 0);  // latch_e3_b2_npulse
  e3(0xFF, 0x04);
  d.dly01m();
  usart_reset();
  d.dly01m();
  usart_control(kMode);
  d.dly01m();
  usart_control(kCommand);
  d.dly01m();
  strobes_idle();
  d.dly01m();
  fill_data();
  d.dly01m();
  port_.io.set_latch_bits(kVhhEnable, 0x20);  // latch_f3_b5_set
  d.waitms(200);
  if (o.programming_level) vop_on();
  d.waitms(200);
  e1(0xFF, kTxRdy);
  d.dly01m();
  e1(0xFF, kRxRdy);
  e3(std::uint8_t(~0x08), 0);
  d.waitms(30);
  e3(0xFF, 0x08);
  d.waitms(40);
}

void BootstrapLink::power_down_711() {
  port::Delays& d = port_.delays;
  e3(std::uint8_t(~0x08), 0);  // latch_e3_b3_clr
  e1(0xFF, 0x02);              // latch_e1_b1_set: the USART held in reset
  d.waitms(100);
  port_.io.clear_latch_bits(kVopEnable, 0x10);  // vopen_eb4_off
  d.dly01m();
  e3(std::uint8_t(~0x10), 0);
  d.waitms(100);
  port_.io.change_shadow(kE3, std::uint8_t(~0xB0), 0);  // supplies_off_e3
  port_.io.load_latch(kVccEnable, 0);
  port_.io.load_latch(kVhhEnable, 0);
  d.dly01m();
  port_.io.write_latch(kE3);
  d.waitms(100);
  port_.pins.setvop(0);
  port_.pins.setvcc(0);
  port_.pins.setvhh(0);
  d.waitms(500);
  port_.pins.initio();
}

void BootstrapLink::power_down_811() {
  port::Delays& d = port_.delays;
  e3(std::uint8_t(~0x08), 0);
  e1(0xFF, 0x42);
  d.waitms(100);
  port_.io.clear_latch_bits(kVopEnable, 0x10);
  port_.pins.setvop(0);
  port_.io.load_latch(kVhhEnable, 0);
  port_.pins.setvhh(0);
  d.waitms(200);
  port_.io.load_latch(kVccEnable, 0);
  port_.pins.setvcc(0);
  d.waitms(500);
  port_.pins.initio();
  d.waitms(200);
}

}  // namespace hc11_boot
