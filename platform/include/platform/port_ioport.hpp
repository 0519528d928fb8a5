#pragma once
// Direct I/O ports on x86 Linux: IN/OUT instructions after ioperm (ports below 400h)
// or iopl (above). Needs CAP_SYS_RAWIO; elsewhere than on x86 it is refused.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/port_result.hpp"

namespace platform {

// The privileged calls the backend makes, as a seam for tests. The permission calls
// return 0 or an errno value.
class IoPortAccess {
 public:
  virtual ~IoPortAccess() = default;
  virtual int ioperm(std::uint16_t from, std::uint16_t count) = 0;
  virtual int iopl3() = 0;
  virtual void outb(std::uint16_t port, std::uint8_t value) = 0;
  virtual std::uint8_t inb(std::uint16_t port) = 0;
};

// The IN/OUT instructions and the system calls of this machine; null (with the
// reason in `why_not`) where the processor has no I/O ports.
std::unique_ptr<IoPortAccess> native_io_port_access(std::string& why_not);

// Opens the backend and gains access to base .. base + 2 at once, so a refusal is
// reported before anything runs. Other ports are granted when first used; if that
// is refused the transfer is dropped (a read gives FFh, as an empty bus does).
PortBusResult open_ioport_bus(std::uint16_t base);
PortBusResult open_ioport_bus(std::uint16_t base, std::unique_ptr<IoPortAccess> access);

}  // namespace platform
