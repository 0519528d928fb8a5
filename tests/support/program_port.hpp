#pragma once
// The port layer of a named program as its family sets it, read from the program registry.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/port_bus.hpp"
#include "port/port.hpp"
#include "programs/registry.hpp"

namespace program_port {

inline const port::PortProfile& profile(std::string_view program) {
  const shell::ProgramProfile* p = programs::profile_for(program);
  if (!p) throw std::invalid_argument("no program named " + std::string(program));
  return p->port;
}

inline std::unique_ptr<port::Port> make(std::string_view program, platform::PortBus& bus) {
  return std::make_unique<port::Port>(profile(program), bus);
}

}  // namespace program_port
