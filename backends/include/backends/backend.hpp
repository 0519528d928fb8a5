#pragma once
// The choice of the programmer port, made at the composition root:
//   DEVPROG_PORT=sim (default) | ioport[:BASE] | ppdev[:DEVICE]
//   DEVPROG_SIM_* configure the simulator, DEVPROG_SIM_CHIP names the part in its socket.
// A backend that cannot be opened is an error message, never a fall-back.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

#include "platform/port_env.hpp"
#include "platform/port_result.hpp"
#include "port/pin_driver_profile.hpp"
#include "shell/port_request.hpp"
#include "sim/chip_model.hpp"
#include "sim/config.hpp"

namespace sim {
class SimulatedProgrammer;
}

namespace backends {

inline constexpr const char* kEnvPort = "DEVPROG_PORT";
inline constexpr const char* kEnvSimChip = "DEVPROG_SIM_CHIP";
inline constexpr const char* kSimChipNone = "none";  // DEVPROG_SIM_CHIP=none: an empty socket
inline constexpr const char* kEnvPortTrace = "DEVPROG_PORT_TRACE";
inline constexpr const char* kDefaultParport = "/dev/parport0";

struct BackendOptions {
  // The program's simulator defaults; sim.base is also its default I/O base, the
  // one the ioport backend opens when DEVPROG_PORT gives none.
  sim::SimConfig sim;
  // Makes the part DEVPROG_SIM_CHIP names (asked with "" when it is unset); without
  // it, or when it answers nothing for "", the socket is empty.
  sim::ChipFactory chip_factory;
  // Told the simulated programmer when that is the backend opened.
  std::function<void(sim::SimulatedProgrammer&)> simulator_opened;
  // Told, once, when the DEVPROG_PORT_TRACE file can no longer be written.
  std::function<void(const std::string& message)> trace_dropped;
};

// The simulator's VHH and VCC bases set to a program's offsets, so that its level codes
// mean the same volts as every other program's; the Vop DAC keeps the programmer's base
// (6), from which a program's other Vop offset raises or lowers every level it writes.
sim::SimConfig with_dac_offsets(sim::SimConfig config, const port::VoltageProfile& voltages);

// The backend DEVPROG_PORT names; with DEVPROG_PORT_TRACE set, wrapped in a bus that
// writes every transfer with its time to that file.
platform::PortBusResult open_port_bus(const platform::EnvLookup& env, const BackendOptions& options = {});

// For a program's start: on success stores the bus and returns 0; otherwise writes
// the reason to `err` and returns 1, the exit code to leave with before the first screen.
int open_port_bus_or_exit(const platform::EnvLookup& env, std::unique_ptr<platform::PortBus>& bus,
                          std::ostream& err, const BackendOptions& options = {});

// The port of a program's run (shell::PortOpener): the simulator at the run's base with
// its DAC offsets and the run's part in the socket, or the hardware DEVPROG_PORT names.
shell::OpenedPort open_program_port(const platform::EnvLookup& env, const shell::PortRequest& request);

}  // namespace backends
