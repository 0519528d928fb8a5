/*
 * Simulates a serial EEPROM on a clock and a data line, one line change at a time. levels()
 * compares the new levels with the last ones: a data change under a high clock is a start or a
 * stop, a rising clock shifts a bit in, and a falling clock handles acknowledge and read-out. A
 * written byte waits in pending_ and reaches cells_ only at the stop, which also begins the write
 * time during which starts are ignored.
 */
#include "sim/chips/mcu/serial_eeprom_24c.hpp"

#include "sim/latch_map.hpp"

namespace sim::chips {
namespace {

constexpr int kVccMinMv = 4500, kVccMaxMv = 5500;
constexpr std::uint64_t kWriteNs = 10'000'000;
constexpr std::uint8_t kDeviceWrite = 0xA0, kDeviceRead = 0xA1;

}  // namespace

void SerialEeprom24c::levels(Socket& socket, int vcc_mv, bool clock, bool data) {
  now_ = socket.now_ns();
  const bool powered = vcc_mv >= kVccMinMv && vcc_mv <= kVccMaxMv;
  if (!powered) {
    if (powered_) release(socket);
    powered_ = false, state_ = State::Idle, write_done_ns_.reset(), pending_.reset();
    clock_ = clock, data_ = data;
    return;
  }
  powered_ = true;
  if (write_done_ns_ && now_ >= *write_done_ns_) write_done_ns_.reset();
  if (clock && clock_ && data != data_) {
    if (!data) start();
    else stop(socket);
  } else if (clock && !clock_) {
    rising(data);
  } else if (!clock && clock_) {
    falling(socket);
  }
  clock_ = clock, data_ = data;
}

void SerialEeprom24c::start() {
  // While the write time runs the state stays Idle, so a polling master gets no acknowledge until
  // it is over.
  if (busy(now_)) return;
  state_ = State::Device, bit_ = 0, shift_ = 0, pending_.reset();
}

void SerialEeprom24c::stop(Socket& socket) {
  release(socket);
  // Every data byte replaces the one before, so only the last acknowledged byte of a transfer is
  // stored. A stop after the address alone has nothing pending and leaves address_ set for a later
  // read.
  if (state_ == State::Data && pending_ && !busy(now_)) {
    cells_[address_ % cells_.size()] = *pending_;
    write_done_ns_ = now_ + kWriteNs;
    ++writes_;
  }
  state_ = State::Idle, pending_.reset();
}

void SerialEeprom24c::rising(bool data) {
  if (state_ == State::Idle || state_ == State::Reading || bit_ >= 8) return;
  shift_ = std::uint8_t(shift_ << 1 | (data ? 1 : 0));
  ++bit_;
}

// After the eighth bit the part acknowledges; after the acknowledge clock the byte counts.
void SerialEeprom24c::falling(Socket& socket) {
  const std::uint64_t data_pin = latch::pin_bit(pins_.data);
  if (state_ == State::Idle) return;
  if (state_ == State::Reading) {
    // Bits 7..0 driven after each falling clock; the ninth clock is the master's.
    if (bit_ < 8) {
      socket.drive(data_pin, cells_[address_ % cells_.size()] >> (7 - bit_) & 1 ? data_pin : 0);
      ++bit_;
    } else {
      release(socket);
      state_ = State::Idle;
    }
    return;
  }
  if (bit_ == 8 && !acknowledge_) {
    bool ack = true;
    switch (state_) {
      case State::Device:
        ack = shift_ == kDeviceWrite || shift_ == kDeviceRead;
        reading_ = shift_ == kDeviceRead;
        break;
      case State::Address: address_ = shift_; break;
      case State::Data: pending_ = shift_; break;
      default: break;
    }
    if (!ack) {
      state_ = State::Idle;
      return;
    }
    acknowledge_ = true;
    socket.drive(data_pin, 0);
    return;
  }
  if (acknowledge_) {
    acknowledge_ = false;
    release(socket);
    bit_ = 0, shift_ = 0;
    if (state_ == State::Device && reading_) {
      state_ = State::Reading;
      // Bit 7 goes out on the edge that ends the acknowledge, so bit_ starts at 1; the next seven
      // edges give bits 6 to 0 and the one after releases the line.
      socket.drive(data_pin, cells_[address_ % cells_.size()] >> 7 & 1 ? data_pin : 0);
      bit_ = 1;
    } else if (state_ == State::Device) {
      state_ = State::Address;
    } else {
      state_ = State::Data;
    }
  }
}

void SerialEeprom24c::release(Socket& socket) { socket.release(latch::pin_bit(pins_.data)); }

}  // namespace sim::chips
