#pragma once
// A part's data outputs on a list of socket pins: the byte the pins carry, and the part's
// answer driven onto them, a pin the programmer holds low against a high output being a
// breach (recorded once a contention starts).

#include <cstdint>
#include <optional>
#include <span>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

inline std::uint8_t byte_on(const SocketLevels& l, std::span<const int> pins) {
  std::uint8_t d = 0;
  for (std::size_t b = 0; b < pins.size(); ++b)
    if (l.high(pins[b])) d |= std::uint8_t(1u << b);
  return d;
}

class DataOutputs {
 public:
  void drive(Socket& socket, const SocketLevels& l, std::span<const int> pins, std::optional<std::uint16_t> out,
             const char* where) {
    bool against = false;
    if (out)
      for (std::size_t b = 0; b < pins.size(); ++b)
        if ((*out >> b & 1) && !l.high(pins[b])) against = true;
    if (against && !contention_)
      socket.record(Breach{Rule::OutputContention, where, kTtlHighMv, socket.now_ns(),
                           "the part drives its outputs while the programmer holds a data pin low", "TEXTOOL 1"});
    contention_ = against;
    drive_data(socket, pins, pin_mask(pins.data(), pins.size()), out);
  }

 private:
  bool contention_ = false;
};

}  // namespace sim::chips
