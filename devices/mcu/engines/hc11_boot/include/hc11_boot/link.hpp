#pragma once
// The bootstrap serial link: the adaptor's 8251 USART talks to the part's bootstrap
// firmware. The two programs' columns (latch steps, supply levels, bounded waits, the
// send-after-time-out rule and the pause after each loader byte) are data: `LinkProfile`.
// A session powers the part up into its bootstrap mode, synchronises, downloads a loader
// or runs a resident utility, runs one stream, and powers the part down on every path.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "port/port.hpp"

namespace hc11_boot {

// Up to `passes` passes of `reads` status reads; the wait ends at the first read that
// shows the bit set.
struct BoundedWait {
  int passes = 1;
  int reads = 10000;
  bool float_rx_each_pass = false;  // RxRDY floated before each pass
};

enum class Dialect : std::uint8_t { Hc711, Hc811 };  // which latch steps

struct LinkProfile {
  Dialect dialect;
  std::uint16_t vcc, vhh, vop;
  BoundedWait txrdy, txrdy_program, rxrdy_echo, rxrdy_read, rxrdy_program;
  bool delay_1ms_before_read;  // dly1m before each status read
  bool send_after_timeout;     // a byte whose TxRDY wait timed out is sent anyway
  int loader_pause_ms;         // after each loader byte, before its echo wait
};

extern const LinkProfile kHc711Link;
extern const LinkProfile kHc811Link;

enum class LinkResult : std::uint8_t { Ok, LinkFailure, VerifyFailure };

struct PowerUp {
  bool programming_level = false;  // Vop level set (program and erase operations)
  std::uint8_t e3_mask = 0xD0;     // hc711-mcu: the pins 25-32 the type's adaptor drives low
};

class BootstrapLink {
 public:
  BootstrapLink(port::Port& port, const LinkProfile& profile) : port_(port), p_(profile) {}

  // Power-up into bootstrap mode (the part released from reset at its end).
  void power_up(const PowerUp& options);
  // Every path out of an operation runs it.
  void power_down();
  // Vop onto pin 29.
  void vop_on();

  // Bounded waits: true when the bit showed.
  bool wait_txrdy(const BoundedWait& w);
  bool wait_rxrdy(const BoundedWait& w);
  // Send with its TxRDY wait (the profile says whether a time-out still sends); false
  // when the wait timed out.
  bool send(std::uint8_t byte, const BoundedWait& w);
  std::uint8_t receive_byte();
  // RxRDY wait, then the byte; nothing when the wait timed out.
  std::optional<std::uint8_t> receive(const BoundedWait& w);

  // FFh, then the part's answer; false when none came.
  bool sync();
  // The loader sent byte by byte, each echo waited for and compared: false at the first
  // missing or wrong echo.
  bool download(std::span<const std::uint8_t> loader);

  // Streams over first..last (inclusive), with `skip(a)` giving the next address after a
  // (the type 6 hole); `store` takes each byte read, `byte_at` gives each byte to send.
  using NextAddress = std::function<std::uint32_t(std::uint32_t)>;
  LinkResult read_stream(std::uint32_t first, std::uint32_t last, const NextAddress& next,
                         const std::function<void(std::uint32_t, std::uint8_t)>& store);
  // hc711-mcu: replies read, not compared; 68hc811-mcu: a reply that differs is a verify
  // failure at its address (`fail_address`).
  LinkResult program_stream(std::uint32_t first, std::uint32_t last, const NextAddress& next,
                            const std::function<std::uint8_t(std::uint32_t)>& byte_at);
  std::uint32_t fail_address() const { return fail_address_; }

  const LinkProfile& profile() const { return p_; }
  port::Port& port() { return port_; }
  void fill_data() { e4(0xFF); }
  void float_rx() { e1(0xFF, 0x40); }

 private:
  // E1h: the shadow ANDed with keep, ORed with set, then written.
  void e1(std::uint8_t keep, std::uint8_t set);
  void e3(std::uint8_t keep, std::uint8_t set);
  void e4(std::uint8_t value);
  std::uint8_t status();
  void usart_reset();
  void usart_control(std::uint8_t byte);
  void strobes_idle();
  void power_up_711(const PowerUp& options);
  void power_up_811(const PowerUp& options);
  void power_down_711();
  void power_down_811();
  bool wait_bit(std::uint8_t bit, const BoundedWait& w);

  port::Port& port_;
  const LinkProfile& p_;
  std::uint32_t fail_address_ = 0;
};

// The power-down at the end of a scope, whatever path leaves it.
class PoweredSession {
 public:
  PoweredSession(BootstrapLink& link, const PowerUp& options) : link_(link) { link_.power_up(options); }
  ~PoweredSession() { link_.power_down(); }
  PoweredSession(const PoweredSession&) = delete;
  PoweredSession& operator=(const PoweredSession&) = delete;

 private:
  BootstrapLink& link_;
};

}  // namespace hc11_boot
