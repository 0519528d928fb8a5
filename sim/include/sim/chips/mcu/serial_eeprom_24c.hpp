#pragma once
// A 24C01 or 24C02 two-wire serial EEPROM (128 or 256 bytes) on two socket pins: a
// start is the data line falling while the clock is high, a stop the data line rising
// while it is high; bits are taken on the rising clock, most significant first, and the
// part pulls the data line low on the ninth clock of each byte it takes. A write is the
// device address A0h, a byte address and one data byte, then a stop, which starts a
// self-timed write of 10 ms (the part takes nothing until it is done); a read is the
// device address A0h, a byte address, a repeated start, A1h, then the byte at that address
// driven from each falling clock on. It works while its supply pin is at 4.5-5.5 V.

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/socket.hpp"

namespace sim::chips {

struct SerialEepromPins {
  int vcc = 1, clock = 39, data = 40;
};

class SerialEeprom24c {
 public:
  SerialEeprom24c(std::uint32_t bytes, SerialEepromPins pins) : cells_(bytes, 0xFF), pins_(pins) {}

  // The new levels of the supply, clock and data pins (data: what the programmer drives).
  void levels(Socket& socket, int vcc_mv, bool clock, bool data);

  std::uint8_t byte(std::uint32_t address) const { return address < cells_.size() ? cells_[address] : 0xFF; }
  std::uint32_t size() const { return std::uint32_t(cells_.size()); }
  int writes() const { return writes_; }

 private:
  enum class State : std::uint8_t { Idle, Device, Address, Data, Reading };
  void start();
  void stop(Socket& socket);
  void rising(bool data);
  void falling(Socket& socket);
  void release(Socket& socket);
  bool busy(std::uint64_t now) const { return write_done_ns_ && now < *write_done_ns_; }

  std::vector<std::uint8_t> cells_;
  SerialEepromPins pins_;
  bool powered_ = false, clock_ = false, data_ = true;
  State state_ = State::Idle;
  int bit_ = 0;              // bits of the byte under way, 8 the acknowledge clock
  std::uint8_t shift_ = 0;
  std::uint8_t address_ = 0;
  std::optional<std::uint8_t> pending_;  // the data byte a stop writes
  bool reading_ = false;     // the device address asked for a read
  bool acknowledge_ = false;  // the part pulls data low for this clock
  std::optional<std::uint64_t> write_done_ns_;
  std::uint64_t now_ = 0;
  int writes_ = 0;
};

}  // namespace sim::chips
