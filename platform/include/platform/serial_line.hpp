#pragma once
// The COM1 link: a terminal device (a serial port, a USB adaptor, one end of a
// pseudo-terminal pair) in raw mode at a baud rate, read byte by byte with a time-out.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

class SerialLine {
 public:
  virtual ~SerialLine() = default;
  // Every byte, or false when the line failed.
  virtual bool write(std::span<const std::uint8_t> bytes) = 0;
  // One byte, or nothing when none arrived within timeout_ms.
  virtual std::optional<std::uint8_t> read_byte(int timeout_ms) = 0;
  // Drops what has arrived and not been read.
  virtual void discard_input() = 0;
};

struct SerialOpening {
  std::unique_ptr<SerialLine> line;  // empty when refused
  std::string error;                 // "<device>: <reason>"
};

// 8 data bits, no parity, one stop bit, no flow control, at one of the rates 1200 to
// 38400; the line's settings are given back when it is closed.
SerialOpening open_serial_line(const std::string& device, std::uint32_t baud);

}  // namespace platform
