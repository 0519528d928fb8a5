#pragma once
// What a run asks of the programmer port it opens, and what it gets back. The run does
// not choose the backend: the composition root passes the opener (programs/main.cpp
// passes backends::open_program_port), and tests pass a bus of their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/port_bus.hpp"
#include "platform/port_env.hpp"
#include "port/pin_driver_profile.hpp"
#include "sim/chip_model.hpp"

namespace shell {

struct PortRequest {
  std::uint16_t base = 0;        // the program's default I/O base
  port::VoltageProfile voltages;  // the offsets its level codes are written with
  // The part for the selected type and the description the environment gives ("" when
  // none); nullptr: no part.
  sim::ChipFactory chip_factory;
  // Takes what the port has to tell the user when the run ends (a port trace that could
  // no longer be written).
  std::function<void(const std::string& message)> notice;
};

struct OpenedPort {
  std::unique_ptr<platform::PortBus> bus;  // null when refused
  std::string error;                       // why, for the user
  // Set when the bus is the simulated programmer: its socket takes the part of the type
  // now selected, made again through the chip factory.
  std::function<void()> replug;
  // Set when the bus is the simulated programmer: a one-line note of the electrical-rule
  // breaches its parts recorded since the last call, empty when there were none.
  std::function<std::string()> breach_note;

  explicit operator bool() const { return bus != nullptr; }
};

using PortOpener = std::function<OpenedPort(const platform::EnvLookup& env, const PortRequest& request)>;

}  // namespace shell
