#pragma once
// The parallel-addressed EE fuse engine of the PEEL gang adaptors: a row code and a
// data byte on lines of the port layer, the data lines read back as a byte, and one
// result record a socket. Each driver brings its own pin map, voltages, delays and the
// way it enables a socket; every programming pulse goes to all enabled sockets, reads
// and checks go socket by socket.

#include <array>
#include <cstdint>

#include "peel/layout.hpp"
#include "port/port.hpp"

namespace peel {

// What a check found wrong first.
enum class FailKind : std::uint8_t { None = 0, Array = 1, Architecture = 2, ZeroBit = 3, Signature = 4 };

// One socket's result of the last blank check or verify (sockets as their enable lines
// number them, socket 1 first). Only `fail` is cleared at a socket's turn; the other
// fields are meaningful while it is set.
struct SocketRecord {
  bool fail = false;
  FailKind kind = FailKind::None;
  int position = 0;  // array: product term; architecture: macrocell; signature: byte number
  int detail = 0;    // array: input line; architecture: differing bits or fuse index; signature: bit pattern
};
using SocketRecords = std::array<SocketRecord, kSockets>;

struct BusPins {
  port::LineBus row;   // the row code, bit 0 first
  port::LineBus data;  // the data byte, bit 0 first; read back from its latches in their order
};

class FuseBus {
 public:
  FuseBus(port::Port& port, BusPins pins) : port_(port), pins_(std::move(pins)) {}

  // The row code's levels in the shadows only.
  void stage_row(unsigned code) { stage(pins_.row, code); }
  void stage_data(unsigned byte) { stage(pins_.data, byte); }
  void put_row(unsigned code) { port_.lines.put(pins_.row, code); }
  void put_data(unsigned byte) { port_.lines.put(pins_.data, byte); }
  // Every data line released high, then the pins read back.
  std::uint8_t read_data() {
    put_data(0xFF);
    return read_back();
  }
  // The data pins as the programmer reads them, latch by latch in the bus's order.
  std::uint8_t read_back();

  // A failure of socket s (0-3): recorded unless the socket failed already.
  void fail(int s, FailKind kind, int position, int detail);
  SocketRecords& records() { return records_; }
  const SocketRecords& records() const { return records_; }

  port::Port& port() { return port_; }
  port::LatchLines& lines() { return port_.lines; }
  port::Delays& delays() { return port_.delays; }

 private:
  void stage(const port::LineBus& bus, unsigned value);

  port::Port& port_;
  BusPins pins_;
  SocketRecords records_{};
};

}  // namespace peel
