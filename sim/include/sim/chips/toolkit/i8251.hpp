#pragma once
// An 8251 USART from its register interface: a data register and a control register
// chosen by C/D, written on the rising edge of /WR and read while /RD is low, both with
// /CS low; after a reset (or the command byte's internal-reset bit) the first control
// byte is the mode byte, the later ones command bytes. TxRDY: the transmit buffer is
// empty and the transmitter enabled (CTS tied active); RxRDY: a received character
// waits in the receive buffer (a read of the data register clears it; a character
// arriving over a full buffer replaces it and sets the overrun flag).
// Only the asynchronous modes are modelled: a synchronous mode byte leaves the serial
// side silent. The serial side runs from a fixed clock divided by the mode's factor;
// a character is one start bit, the data bits, the parity bit and the stop bits.

#include <cstdint>
#include <deque>
#include <optional>

namespace sim::chips {

// A character on a serial line: it ends (its last stop bit) at end_ns; the receiver
// takes it when its own bit time matches the sender's.
struct SerialChar {
  std::uint64_t end_ns = 0;
  std::uint8_t value = 0;
  std::uint64_t bit_ns = 0;
  int data_bits = 8;
};

// Whether a receiver with bit time `bit_ns` reads `c` as sent (within 3 %).
bool bit_times_match(std::uint64_t bit_ns, const SerialChar& c);

class I8251 {
 public:
  explicit I8251(std::uint64_t clock_hz) : clock_hz_(clock_hz) {}

  void reset();
  // The register side: the bus lines at time now. Returns the byte the USART drives
  // onto the data bus, if it drives it.
  std::optional<std::uint8_t> bus(std::uint64_t now, bool cs_low, bool control, bool rd_low, bool wr_low,
                                  std::uint8_t data);
  bool txrdy() const { return mode_set_ && (command_ & 0x01) && !tx_buffer_; }
  bool rxrdy() const { return mode_set_ && (command_ & 0x04) && rx_ready_; }
  std::uint8_t status() const;

  // The serial side: the next character this USART puts on its TxD line (ending at or
  // before `until`), moving the buffer into the shift register as it goes.
  std::optional<SerialChar> transmit(std::uint64_t until);
  // When the character in the shift register ends, if one is being sent.
  std::optional<std::uint64_t> next_transmit_end() const;
  // A character arrived on RxD.
  void receive(const SerialChar& c);

  std::uint64_t bit_ns() const;
  int data_bits() const { return 5 + (mode_ >> 2 & 3); }
  bool asynchronous() const { return mode_set_ && (mode_ & 3) != 0; }
  // Characters written to the data register since the last reset, for tests.
  std::uint64_t sent() const { return sent_; }

 private:
  int char_bits() const;
  void start_shift(std::uint64_t now);

  std::uint64_t clock_hz_;
  bool mode_set_ = false;
  std::uint8_t mode_ = 0, command_ = 0;
  bool wr_low_ = false, rd_low_ = false, rd_data_ = false;
  bool wr_control_ = false;
  std::uint8_t wr_data_ = 0;
  std::optional<std::uint8_t> tx_buffer_;
  std::optional<SerialChar> shifting_;
  std::uint64_t line_free_ns_ = 0;
  bool rx_ready_ = false, overrun_ = false, framing_ = false;
  std::uint8_t rx_data_ = 0;
  std::uint64_t sent_ = 0;
};

}  // namespace sim::chips
