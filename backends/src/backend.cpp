#include "backends/backend.hpp"

#include <ostream>
#include <string>

#include "platform/port_ioport.hpp"
#include "platform/port_ppdev.hpp"
#include "platform/port_trace.hpp"
#include "sim/part_description.hpp"
#include "sim/programmer.hpp"

namespace backends {
namespace {

platform::PortBusResult open_simulator(const platform::EnvLookup& env, const BackendOptions& options) {
  sim::SimConfigResult config = sim::sim_config_from_env(env, options.sim);
  if (!config.error.empty()) return platform::PortBusResult::refused(config.error);
  auto programmer = std::make_unique<sim::SimulatedProgrammer>(std::move(config.config));
  const std::string chip = env(kEnvSimChip).value_or("");
  // "none" empties the socket; unset, the program's blank part for the selected type.
  std::string why;
  std::unique_ptr<sim::ChipModel> model =
      options.chip_factory && chip != kSimChipNone ? options.chip_factory(chip, why) : nullptr;
  if (!model && !chip.empty() && chip != kSimChipNone) {
    // The family's reason, else the grammar's, else the name is no model of this program.
    if (why.empty()) why = sim::grammar_error(chip);
    return platform::PortBusResult::refused(std::string(kEnvSimChip) + "=" + chip + ": " +
                                            (why.empty() ? "no such chip model" : why));
  }
  if (model) programmer->plug(std::move(model));
  if (options.simulator_opened) options.simulator_opened(*programmer);
  return {std::move(programmer), {}};
}

platform::PortBusResult prefixed(platform::PortBusResult result, const std::string& setting) {
  if (!result) result.error = std::string(kEnvPort) + "=" + setting + ": " + result.error;
  return result;
}

platform::PortBusResult open_backend(const platform::EnvLookup& env, const BackendOptions& options) {
  const std::string setting = env(kEnvPort).value_or("");
  const std::size_t colon = setting.find(':');
  const std::string kind = setting.substr(0, colon);
  const std::string argument = colon == std::string::npos ? "" : setting.substr(colon + 1);

  if (kind.empty() || kind == "sim") {
    if (!argument.empty()) return platform::PortBusResult::refused(std::string(kEnvPort) + "=" + setting + ": sim takes no argument");
    return open_simulator(env, options);
  }
  if (kind == "ioport") {
    std::uint16_t base = options.sim.base;
    if (colon != std::string::npos) {
      auto given = sim::parse_hex_address(argument);
      if (!given) return platform::PortBusResult::refused(std::string(kEnvPort) + "=" + setting + ": the base must be a hexadecimal I/O address such as 378");
      base = *given;
    }
    return prefixed(platform::open_ioport_bus(base), setting);
  }
  if (kind == "ppdev") {
    return prefixed(platform::open_ppdev_bus(argument.empty() ? kDefaultParport : argument), setting);
  }
  return platform::PortBusResult::refused(std::string(kEnvPort) + "=" + setting +
                                          ": unknown backend; use sim, ioport[:BASE] or ppdev[:DEVICE]");
}

}  // namespace

sim::SimConfig with_dac_offsets(sim::SimConfig config, const port::VoltageProfile& voltages) {
  // The Vop DAC keeps the programmer's base: a program's own Vop offset moves its levels.
  config.vhh.base_code = voltages.vhh_offset;
  config.vcc.base_code = voltages.vcc_offset;
  return config;
}

platform::PortBusResult open_port_bus(const platform::EnvLookup& env, const BackendOptions& options) {
  platform::PortBusResult opened = open_backend(env, options);
  const std::string trace = env(kEnvPortTrace).value_or("");
  if (!opened || trace.empty()) return opened;
  std::string error;
  platform::TraceFileBus::Dropped dropped;
  if (options.trace_dropped)
    dropped = [tell = options.trace_dropped](const std::string& message) {
      tell(std::string(kEnvPortTrace) + "=" + message);
    };
  std::unique_ptr<platform::TraceFileBus> traced =
      platform::TraceFileBus::open(trace, std::move(opened.bus), error, std::move(dropped));
  if (!traced) return platform::PortBusResult::refused(std::string(kEnvPortTrace) + "=" + error);
  return {std::move(traced), {}};
}

shell::OpenedPort open_program_port(const platform::EnvLookup& env, const shell::PortRequest& request) {
  BackendOptions options;
  options.sim = with_dac_offsets(options.sim, request.voltages);
  options.sim.base = request.base;
  options.chip_factory = request.chip_factory;
  options.trace_dropped = request.notice;
  sim::SimulatedProgrammer* simulator = nullptr;
  options.simulator_opened = [&simulator](sim::SimulatedProgrammer& s) { simulator = &s; };
  platform::PortBusResult opened = open_port_bus(env, options);
  shell::OpenedPort port{std::move(opened.bus), std::move(opened.error), {}};
  if (simulator)
    port.breach_note = [simulator, seen = std::size_t(0)]() mutable -> std::string {
      const std::vector<sim::Breach>& log = simulator->breaches().entries();
      if (seen > log.size()) seen = 0;  // the log was taken
      if (seen == log.size()) return {};
      std::string note = "Breach: " + log[seen].note();
      if (log.size() - seen > 1) note += " (+" + std::to_string(log.size() - seen - 1) + ")";
      seen = log.size();
      return note;
    };
  if (simulator)
    port.replug = [simulator, env, factory = request.chip_factory] {
      simulator->unplug();
      const std::string description = env(kEnvSimChip).value_or("");
      if (description == kSimChipNone || !factory) return;
      std::string why;
      if (auto part = factory(description, why)) simulator->plug(std::move(part));
    };
  return port;
}

int open_port_bus_or_exit(const platform::EnvLookup& env, std::unique_ptr<platform::PortBus>& bus,
                          std::ostream& err, const BackendOptions& options) {
  platform::PortBusResult result = open_port_bus(env, options);
  if (!result) {
    err << result.error << '\n';
    return 1;
  }
  bus = std::move(result.bus);
  return 0;
}

}  // namespace backends
