/*
 * Drives the adaptor's USART through shadowed latches and counted input polls, and builds the
 * loader transfers and the byte streams on top. The USART's signals go out through change(), so
 * setting one bit leaves the latch's other signals as they were. E4h carries data in both
 * directions, which is why a read first fills it with ones. usart_start() has to run before
 * download() or a stream. Streams work in lockstep: a byte is sent or stored only after its ready
 * input was seen, and the first time-out or mismatch ends the transfer.
 */
#include "hc705_boot/link.hpp"

namespace hc705_boot {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;
constexpr std::uint8_t kVccEnable = 0xED;
// With bit 4 as C/D, bit 5 as /RD and bit 6 as /WR, idle 6h holds both strobes high, 2h lowers
// only /WR, 4h lowers only /RD, and 3h lowers /WR with C/D high.
constexpr std::uint8_t kIdle = 0x6, kWrite = 0x2, kRead = 0x4, kControl = 0x3;

constexpr LatchBit kB5ResetLows[] = {{kE2, 0x01}, {kE1, 0x80}};
constexpr LatchBit kCResetLows[] = {{kE2, 0x80}};
constexpr LatchBit kSr3ResetLows[] = {{kE1, 0x80}};

// Bit i moves to bit 7 - i, so the command byte 15h (00010101b) goes out as A8h (10101000b).
// Applying it twice gives the byte back, so one function serves both directions.
std::uint8_t reversed(std::uint8_t b) {
  std::uint8_t r = 0;
  for (int i = 0; i < 8; ++i) r = std::uint8_t(r | ((b >> i & 1) << (7 - i)));
  return r;
}

}  // namespace

const Wiring kB5Wiring{"b5", kE1, kB5ResetLows, {kE1, 0x02}, {kE1, 0x08}, LatchBit{kE1, 0x04}, 0x4E, 0x15, ControlForm::B5};
const Wiring kCWiring{"c", kE2, kCResetLows, {kE0, 0x20}, {kE0, 0x02}, LatchBit{kE2, 0x01}, 0x4F, 0x35, ControlForm::C};
const Wiring kSr3Wiring{"sr3", kE1, kSr3ResetLows, {kE2, 0x01}, {kE2, 0x02}, std::nullopt, 0x4E, 0x15, ControlForm::Sr3};
const Wiring kLWiring{"l", kE1, kSr3ResetLows, {kE1, 0x02}, {kE1, 0x08}, LatchBit{kE1, 0x04}, 0x4E, 0x15, ControlForm::B5, true};

void Link::change(std::uint8_t latch, std::uint8_t keep, std::uint8_t set) {
  // The shadow supplies the bits that are kept; keep 0 replaces the whole latch with `set`.
  port_.io.change_shadow(latch, keep, set);
  port_.io.write_latch(latch);
}

void Link::latch_e4_write(std::uint8_t value) { change(kE4, 0, value); }

std::uint8_t Link::latch_e4_read() {
  // Ones go out first so that no zero of the last written byte is left on the lines being read.
  latch_e4_write(0xFF);
  return port_.io.read_index(kE4);
}

void Link::usart_e4_write(std::uint8_t value) { latch_e4_write(w_.reversed_bus ? reversed(value) : value); }

std::uint8_t Link::usart_e4_read() {
  const std::uint8_t b = latch_e4_read();
  return w_.reversed_bus ? reversed(b) : b;
}

// 8Fh keeps bit 7 and the low nibble, which belong to other signals; nibble 2h becomes 20h in bits
// 4 to 6.
void Link::strobe_nibble(std::uint8_t nibble) { change(w_.strobe_latch, 0x8F, std::uint8_t((nibble & 0x7) << 4)); }

void Link::usart_reset() {
  for (const LatchBit& b : w_.reset_lows) clear_bits(b.latch, b.mask);
  delays().dly01m();
  set_bits(w_.usart_reset.latch, w_.usart_reset.mask);
  delays().dly01m();
  clear_bits(w_.usart_reset.latch, w_.usart_reset.mask);
}

void Link::usart_start(bool settle_after_idle) {
  port::Delays& d = delays();
  usart_reset();
  d.dly01m();
  // After a reset the 8251 takes the first control write as its mode and the next as a command, so
  // these two cannot change places.
  usart_mode_write();
  d.dly01m();
  usart_ctl_write();
  d.dly01m();
  strobe_nibble(0x6);
  if (settle_after_idle) d.dly01m();
}

void Link::usart_control_write(std::uint8_t value) {
  port::Delays& d = delays();
  switch (w_.control) {
    case ControlForm::B5:
      usart_e4_write(value);
      d.dly01m();
      // C/D is raised while /WR is still high, so the USART sees a control access before the write
      // strobe falls. Form C changes both in a single latch write instead.
      set_bits(w_.strobe_latch, 0x10);
      set_bits(w_.strobe_latch, 0x10);
      strobe_nibble(kControl);
      d.dly01m();
      strobe_nibble(kIdle);
      latch_e4_write(0xFF);
      return;
    case ControlForm::C:
      usart_e4_write(value);
      d.dly01m();
      strobe_nibble(kControl);
      d.dly01m();
      strobe_nibble(kIdle);
      return;
    case ControlForm::Sr3:
      usart_e4_write(value);
      set_bits(w_.strobe_latch, 0x10);
      strobe_nibble(kControl);
      d.dly01m();
      strobe_nibble(kIdle);
      latch_e4_write(0xFF);
      return;
  }
}

// The defaults poll 9000 x 3 = 27000 times, 0.1 ms apart, so a time-out takes at least 2.7 s. The
// delay comes before the read, so even an input already at its level costs one step.
bool Link::wait_input(LatchBit input, bool level, const BoundedWait& w) {
  for (int pass = 0; pass < w.passes; ++pass)
    for (int r = 0; r < w.reads; ++r) {
      if (w.step) delays().run(*w.step);
      const bool high = port_.io.read_index(input.latch) & input.mask;
      if (high == level) return true;
    }
  return false;
}

void Link::send_byte(std::uint8_t byte, std::optional<port::DelayId> between) {
  // The data must be on the bus before /WR falls. TxRDY is not looked at here; callers wait for it
  // first.
  usart_e4_write(byte);
  strobe_nibble(kWrite);
  if (between) delays().run(*between);
  strobe_nibble(kIdle);
}

std::uint8_t Link::receive_byte() {
  strobe_nibble(kRead);
  // The byte is taken while /RD is low, since the USART drives the bus only during that time.
  const std::uint8_t b = usart_e4_read();
  strobe_nibble(kIdle);
  return b;
}

std::optional<std::uint8_t> Link::receive(const BoundedWait& w) {
  // A wiring without an RxRDY input returns nothing at once, with no poll.
  if (!wait_rxrdy(w)) return std::nullopt;
  return receive_byte();
}

// An empty result means success; a value is the offset of the first bad byte, and offset 0 is a
// failure too, so test for presence, not for zero.
std::optional<int> Link::bootload(std::span<const std::uint8_t, 256> loader, bool checked_read_back) {
  port::Delays& d = delays();
  // ttl_init_boot, then VCC onto pin 32.
  set_bits(kE1, 0x02);
  clear_bits(kE2, 0xCF);
  clear_bits(kE3, 0x78);
  port_.pins.setvcc(125);
  set_bits(kE3, 0x80);
  d.dly01m();
  port_.io.set_latch_bits(kVccEnable, 0x08);
  d.waitms(200);
  set_bits(kE1, 0x01);
  // /OE goes high before the fill, so the SRAM does not drive E4h against the latch.
  set_bits(kE3, 0x04);
  for (int i = 0; i < 256; ++i) {
    change(kE0, 0, std::uint8_t(i));
    latch_e4_write(loader[std::size_t(i)]);
    // Address and data are already set when this low pulse stores the byte.
    clear_bits(kE3, 0x02);
    d.dly01m();
    set_bits(kE3, 0x02);
    d.dly01m();
  }
  set_bits(kE3, 0x02);
  d.dly01m();
  for (int j = 0; j < 256; ++j) {
    // With the check, /OE is high while the address changes; without it, /OE stays low from the
    // first read on and the address alone selects the next byte.
    if (checked_read_back) {
      set_bits(kE3, 0x04);
      d.dly01m();
    }
    change(kE0, 0, std::uint8_t(j));
    clear_bits(kE3, 0x04);
    if (checked_read_back) d.dly01m();
    if (latch_e4_read() == loader[std::size_t(j)]) continue;
    // A mismatch takes the supply down before returning, so the caller must power up again; on
    // success the supply stays on.
    port_.io.load_latch(kVccEnable, 0);
    d.dly01m();
    clear_bits(kE3, 0x80);
    port_.pins.setvop(0);
    port_.pins.setvhh(0);
    port_.pins.setvcc(0);
    d.waitms(200);
    port_.pins.initio();
    set_bits(kE3, 0x04);
    return j;
  }
  set_bits(kE3, 0x04);
  return std::nullopt;
}

bool Link::download(std::span<const std::uint8_t> loader, const BoundedWait& w, port::DelayId after_byte) {
  for (const std::uint8_t byte : loader) {
    // A time-out leaves the part with only the first bytes of the loader. No reply is read here.
    if (!wait_txrdy(w)) return false;
    send_byte(byte);
    delays().run(after_byte);
  }
  return true;
}

LinkResult Link::read_stream(std::uint32_t first, std::uint32_t last, const BoundedWait& w,
                             const std::function<void(std::uint32_t, std::uint8_t)>& store) {
  // `last` is included. Bytes stored before a time-out stay stored, and fail_address() is not
  // updated by this stream.
  for (std::uint32_t a = first; a <= last; ++a) {
    const auto b = receive(w);
    if (!b) return LinkResult::LinkFailure;
    store(a, *b);
  }
  return LinkResult::Ok;
}

LinkResult Link::program_stream(std::uint32_t first, std::uint32_t last, const BoundedWait& tx, const BoundedWait& rx,
                                const std::function<std::uint8_t(std::uint32_t)>& byte_at,
                                const std::function<void(std::uint8_t)>& after_send,
                                const std::function<void(std::uint32_t)>& show) {
  for (std::uint32_t a = first; a <= last; ++a) {
    show(a);
    // Noted before the first wait, so a time-out or a wrong reply both report this address; after
    // Ok it holds the last address sent.
    fail_address_ = a;
    if (!wait_txrdy(tx)) return LinkResult::LinkFailure;
    const std::uint8_t byte = byte_at(a);
    send_byte(byte);
    // Runs between the send and the wait for the reply, so any extra time a byte needs can be
    // spent here.
    after_send(byte);
    const auto echo = receive(rx);
    if (!echo) return LinkResult::LinkFailure;
    if (*echo != byte) return LinkResult::VerifyFailure;
  }
  return LinkResult::Ok;
}

}  // namespace hc705_boot
