#pragma once
// A printer-port programmer through the Linux parallel-port device (/dev/parportN,
// ppdev): no root needed, only access to the device node. The port's three
// registers stand for base + 0 (data), base + 1 (status) and base + 2 (control) of
// whichever base the program selects; the register is the port address's low two
// bits, since every base of the I/O tables is a multiple of four.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/port_result.hpp"

namespace platform {

// The registers of one claimed parallel port, as a seam for tests.
class ParportRegisters {
 public:
  virtual ~ParportRegisters() = default;
  virtual void write_data(std::uint8_t value) = 0;
  virtual std::uint8_t read_data() = 0;
  virtual std::uint8_t read_status() = 0;
  virtual void write_control(std::uint8_t value) = 0;
  virtual std::uint8_t read_control() = 0;
};

// Opens and claims the device (PPCLAIM); the bus releases it (PPRELEASE) when destroyed.
PortBusResult open_ppdev_bus(const std::string& device_path);
std::unique_ptr<PortBus> make_parport_bus(std::unique_ptr<ParportRegisters> registers);

}  // namespace platform
