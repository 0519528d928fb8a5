/*
 * Models a USART that is driven by pin levels and passes whole characters with their timing. bus
 * finds strobe edges by comparing levels with the previous call, and a written byte moves from the
 * buffer to the shifter, where it gets an end time. The owner collects it with transmit once that
 * time has come, and hands in characters with receive.
 */
#include "sim/chips/toolkit/i8251.hpp"

namespace sim::chips {

// Allows 3 % of the first argument: 104,167 ns accepts a difference of up to 3,125 ns. A zero time
// matches nothing.
bool bit_times_match(std::uint64_t bit_ns, const SerialChar& c) {
  if (bit_ns == 0 || c.bit_ns == 0) return false;
  const std::uint64_t diff = bit_ns > c.bit_ns ? bit_ns - c.bit_ns : c.bit_ns - bit_ns;
  return diff * 100 <= bit_ns * 3;
}

void I8251::reset() {
  const std::uint64_t clock = clock_hz_;
  *this = I8251(clock);
}

// Factor 16 with a 153,600 Hz clock gives 104,166 ns. The clock must not be zero.
std::uint64_t I8251::bit_ns() const {
  static constexpr std::uint64_t kFactor[4] = {1, 1, 16, 64};
  return 1'000'000'000ull * kFactor[mode_ & 3] / clock_hz_;
}

int I8251::char_bits() const {
  const int stop = (mode_ >> 6) == 3 ? 2 : 1;  // 1.5 stop bits counted as 1 here, then rounded up below
  const int half = (mode_ >> 6) == 2 ? 1 : 0;
  return 1 + data_bits() + (mode_ & 0x10 ? 1 : 0) + stop + half;
}

std::uint8_t I8251::status() const {
  std::uint8_t s = 0;
  if (!tx_buffer_) s |= 0x01;
  if (rx_ready_) s |= 0x02;
  if (!tx_buffer_ && !shifting_) s |= 0x04;
  if (overrun_) s |= 0x10;
  if (framing_) s |= 0x20;
  return s;
}

std::optional<std::uint8_t> I8251::bus(std::uint64_t now, bool cs_low, bool control, bool rd_low, bool wr_low,
                                       std::uint8_t data) {
  // C/D and the data are taken as they stood while /WR was low: an adaptor may move C/D
  // with the same latch write that ends the strobe.
  const bool wr_rise = wr_low_ && !(wr_low && cs_low);
  if (wr_low && cs_low) {
    wr_control_ = control;
    wr_data_ = data;
  }
  wr_low_ = wr_low && cs_low;
  if (wr_rise) {
    if (wr_control_) {
      if (!mode_set_) {
        mode_ = wr_data_;
        mode_set_ = true;
        command_ = 0;
      } else if (wr_data_ & 0x40) {  // internal reset: the next control byte is a mode byte
        const std::uint64_t clock = clock_hz_;
        *this = I8251(clock);
      } else {
        command_ = wr_data_;
        if (wr_data_ & 0x10) overrun_ = framing_ = false;
      }
    } else if (mode_set_ && (command_ & 0x01)) {
      tx_buffer_ = wr_data_;
      ++sent_;
      if (!shifting_) start_shift(now);
    }
  }
  const bool reading = rd_low && cs_low;
  // The flag drops when the strobe ends, so repeated calls during one read see the same state.
  // This must run before the read levels are updated.
  if (rd_low_ && !reading && rd_data_) rx_ready_ = false;  // the data read ends
  rd_low_ = reading;
  rd_data_ = reading && !control;
  if (!reading) return std::nullopt;
  return control ? status() : rx_data_;
}

void I8251::start_shift(std::uint64_t now) {
  if (!tx_buffer_ || !asynchronous()) return;
  const std::uint64_t start = now > line_free_ns_ ? now : line_free_ns_;
  SerialChar c;
  c.value = *tx_buffer_;
  c.bit_ns = bit_ns();
  c.data_bits = data_bits();
  c.end_ns = start + c.bit_ns * std::uint64_t(char_bits());
  line_free_ns_ = c.end_ns;
  shifting_ = c;
  tx_buffer_.reset();
}

std::optional<std::uint64_t> I8251::next_transmit_end() const {
  if (!shifting_) return std::nullopt;
  return shifting_->end_ns;
}

std::optional<SerialChar> I8251::transmit(std::uint64_t until) {
  if (!shifting_ || shifting_->end_ns > until) return std::nullopt;
  const SerialChar c = *shifting_;
  shifting_.reset();
  // The next byte starts at this one's end, not at the caller's time, so a late call leaves no
  // gap.
  if (tx_buffer_) start_shift(c.end_ns);
  return c;
}

void I8251::receive(const SerialChar& c) {
  if (!asynchronous() || !(command_ & 0x04)) return;
  // An unread byte is overwritten and the overrun noted.
  if (rx_ready_) overrun_ = true;
  if (bit_times_match(bit_ns(), c) && c.data_bits == data_bits()) {
    rx_data_ = c.value;
  } else {
    // A mismatched character still arrives, as 0 with the framing flag.
    rx_data_ = 0;
    framing_ = true;
  }
  rx_ready_ = true;
}

}  // namespace sim::chips
