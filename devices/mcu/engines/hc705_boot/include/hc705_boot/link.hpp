#pragma once
// The 68HC705 bootstrap link: the adaptor's 8251 USART (and, for the hc705b5-mcu types
// with a loader memory, its 256-byte loader SRAM) to the part's bootstrap firmware and
// the loader it runs. The adaptors' wirings (strobe latch, USART reset, the status
// inputs, mode and command bytes, a USART data bus wired bit-reversed) are data: `Wiring`. Every wait is a counted poll of an
// input with a step delay between reads; a failed wait never retries.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "port/delays.hpp"
#include "port/port.hpp"

namespace hc705_boot {

struct LatchBit {
  std::uint8_t latch = 0;  // E0h..E4h
  std::uint8_t mask = 0;
};

// R passes of k reads, each read after the step delay (none: reads back to back); the
// wait ends at the first read that shows the awaited level.
struct BoundedWait {
  int passes = 9000;
  int reads = 3;
  std::optional<port::DelayId> step = port::DelayId::dly01m;
};

enum class ControlForm : std::uint8_t { B5, C, Sr3 };

struct Wiring {
  const char* name;
  std::uint8_t strobe_latch;              // bit 4 C/D, bit 5 /RD, bit 6 /WR
  std::span<const LatchBit> reset_lows;   // driven low before the USART reset pulse
  LatchBit usart_reset;                   // the reset pulse (active high)
  LatchBit txrdy;                         // input index and bit: 1 = may send
  std::optional<LatchBit> rxrdy;          // 1 = byte received
  std::uint8_t mode, command;
  ControlForm control;
  bool reversed_bus = false;  // USART D0 on pin 40 ... D7 on pin 33
};

extern const Wiring kB5Wiring;
extern const Wiring kCWiring;
extern const Wiring kSr3Wiring;
extern const Wiring kLWiring;

inline constexpr std::uint8_t kSyncByte = 0x55;

enum class LinkResult : std::uint8_t { Ok, LinkFailure, VerifyFailure };

class Link {
 public:
  Link(port::Port& port, const Wiring& wiring) : port_(port), w_(wiring) {}

  // Latch steps: the shadow ANDed with keep, ORed with set, then written.
  void change(std::uint8_t latch, std::uint8_t keep, std::uint8_t set);
  void set_bits(std::uint8_t latch, std::uint8_t bits) { change(latch, 0xFF, bits); }
  void clear_bits(std::uint8_t latch, std::uint8_t bits) { change(latch, std::uint8_t(~bits), 0); }
  void latch_e4_write(std::uint8_t value);
  std::uint8_t latch_e4_read();
  // E4h as the USART's data bus: bit-reversed where the wiring says so.
  void usart_e4_write(std::uint8_t value);
  std::uint8_t usart_e4_read();
  // The strobe latch's high nibble (bit 7 kept): 0110b idle, 0010b write, 0100b read,
  // 0011b control write.
  void strobe_nibble(std::uint8_t nibble);

  void usart_reset();
  // The USART reset, its mode and command bytes, the strobes idle; 0.1 ms after each step
  // (after the last only when `settle_after_idle`).
  void usart_start(bool settle_after_idle = true);
  void usart_mode_write() { usart_control_write(w_.mode); }
  void usart_ctl_write() { usart_control_write(w_.command); }
  void usart_control_write(std::uint8_t value);

  // Whether the input showed `level` within the wait.
  bool wait_input(LatchBit input, bool level, const BoundedWait& w);
  bool wait_txrdy(const BoundedWait& w) { return wait_input(w_.txrdy, true, w); }
  bool wait_rxrdy(const BoundedWait& w) { return w_.rxrdy && wait_input(*w_.rxrdy, true, w); }
  // `between`: a delay between the write strobe and the idle strobe.
  void send_byte(std::uint8_t byte, std::optional<port::DelayId> between = std::nullopt);
  std::uint8_t receive_byte();
  // RxRDY wait, then the byte; nothing when the wait timed out.
  std::optional<std::uint8_t> receive(const BoundedWait& w);

  // The loader SRAM of hc705b5-mcu types 0-3 filled with `loader` and read back; at the
  // first byte that differs its offset, with the supply already taken down and the
  // latches idle. `checked_read_back`: the /OE pulse of `bootload` around each read.
  std::optional<int> bootload(std::span<const std::uint8_t, 256> loader, bool checked_read_back);
  // The loader through the USART, each byte after its TxRDY wait and followed by
  // `after_byte`; false at a TxRDY time-out.
  bool download(std::span<const std::uint8_t> loader, const BoundedWait& w, port::DelayId after_byte);

  // Read stream first..last: each byte received stored by `store`.
  LinkResult read_stream(std::uint32_t first, std::uint32_t last, const BoundedWait& w,
                         const std::function<void(std::uint32_t, std::uint8_t)>& store);
  // Program stream first..last: `show` the address, send `byte_at(a)`, `after_send(byte)`,
  // and a reply that differs is a verify failure at that address.
  LinkResult program_stream(std::uint32_t first, std::uint32_t last, const BoundedWait& tx, const BoundedWait& rx,
                            const std::function<std::uint8_t(std::uint32_t)>& byte_at,
                            const std::function<void(std::uint8_t)>& after_send,
                            const std::function<void(std::uint32_t)>& show);
  std::uint32_t fail_address() const { return fail_address_; }

  port::Port& port() { return port_; }
  port::Delays& delays() { return port_.delays; }
  const Wiring& wiring() const { return w_; }

 private:
  port::Port& port_;
  const Wiring& w_;
  std::uint32_t fail_address_ = 0;
};

}  // namespace hc705_boot
