#pragma once
// The outcome of opening a port backend: the bus, or why it could not be opened.

#include <memory>
#include <string>

#include "platform/port_bus.hpp"

namespace platform {

struct PortBusResult {
  std::unique_ptr<PortBus> bus;  // null when refused
  std::string error;             // what is missing, for the user; empty on success

  explicit operator bool() const { return bus != nullptr; }
  static PortBusResult refused(std::string message) { return {nullptr, std::move(message)}; }
};

}  // namespace platform
