#include "backends/backend.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <string>

#include "sim/programmer.hpp"

namespace {

using platform::environment_from;

TEST(PortBackend, TheSimulatorIsTheDefaultAndAnswersAtTheProgramsBase) {
  backends::BackendOptions options;
  options.sim.base = 0x278;
  for (const char* setting : {"", "sim"}) {
    auto result = backends::open_port_bus(environment_from({{"DEVPROG_PORT", setting}}), options);
    ASSERT_TRUE(result) << result.error;
    auto* programmer = dynamic_cast<sim::SimulatedProgrammer*>(result.bus.get());
    ASSERT_NE(programmer, nullptr);
    EXPECT_TRUE(programmer->programmer_present(0x278));
    EXPECT_EQ(programmer->chip(), nullptr) << "no chip named: empty socket";
  }
}

TEST(PortBackend, SimulatorSettingsComeFromTheEnvironment) {
  auto result = backends::open_port_bus(environment_from({{"DEVPROG_SIM_BASE", "300"},
                                                      {"DEVPROG_SIM_MODEL", "earlier"},
                                                      {"DEVPROG_SIM_BUTTON", "0"}}));
  ASSERT_TRUE(result) << result.error;
  auto& programmer = dynamic_cast<sim::SimulatedProgrammer&>(*result.bus);
  EXPECT_TRUE(programmer.programmer_present(0x300));
  EXPECT_EQ(programmer.config().model, sim::Model::Earlier);
  EXPECT_EQ(programmer.button().pending(), 1u);
}

// DEVPROG_PORT_TRACE writes every transfer with its time beside the backend; a file that
// cannot be made refuses the backend.
TEST(PortBackend, TraceVariableWritesEveryTransferToItsFile) {
  std::string dir_pattern = (std::filesystem::temp_directory_path() / "trace-XXXXXX").string();
  ASSERT_NE(::mkdtemp(dir_pattern.data()), nullptr);
  const std::filesystem::path dir = dir_pattern;
  const std::filesystem::path file = dir / "run.trace";
  {
    auto result = backends::open_port_bus(environment_from({{"DEVPROG_PORT_TRACE", file.string()}}));
    ASSERT_TRUE(result) << result.error;
    result.bus->out(0x2E0, 0xE7);
    result.bus->out(0x2E2, 0x91);
    result.bus->out_direct(0x2E2, 0x00);
    (void)result.bus->in(0x2E2);
  }
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with("out 2E0 E7 @")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("out 2E2 91 @")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("direct 2E2 00 @")) << lines[2];
  EXPECT_TRUE(lines[3].starts_with("in 2E2 ")) << lines[3];
  EXPECT_NE(lines[0].substr(lines[0].find('@')), lines[1].substr(lines[1].find('@')));  // time goes on

  auto refused = backends::open_port_bus(environment_from({{"DEVPROG_PORT_TRACE", (dir / "no" / "t").string()}}));
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error.find("DEVPROG_PORT_TRACE="), std::string::npos) << refused.error;
  std::filesystem::remove_all(dir);
}

class NamedChip final : public sim::ChipModel {
 public:
  void latch_changed(sim::Socket&, std::uint8_t) override {}
};

TEST(PortBackend, TheNamedChipIsPluggedIn) {
  backends::BackendOptions options;
  options.chip_factory = [](std::string_view name, std::string&) -> std::unique_ptr<sim::ChipModel> {
    if (name == "blank") return std::make_unique<NamedChip>();
    return nullptr;
  };
  auto result = backends::open_port_bus(environment_from({{"DEVPROG_SIM_CHIP", "blank"}}), options);
  ASSERT_TRUE(result) << result.error;
  EXPECT_NE(dynamic_cast<NamedChip*>(dynamic_cast<sim::SimulatedProgrammer&>(*result.bus).chip()), nullptr);

  auto unknown = backends::open_port_bus(environment_from({{"DEVPROG_SIM_CHIP", "27c999"}}), options);
  EXPECT_FALSE(unknown);
  EXPECT_EQ(unknown.error, "DEVPROG_SIM_CHIP=27c999: no such chip model");
}

TEST(PortBackend, UnusableSettingsAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    const char* value;
    const char* message;
  };
  for (const Case& c : {Case{"DEVPROG_PORT", "lpt", "DEVPROG_PORT=lpt: unknown backend; use sim, ioport[:BASE] or ppdev[:DEVICE]"},
                        Case{"DEVPROG_PORT", "sim:fast", "DEVPROG_PORT=sim:fast: sim takes no argument"},
                        Case{"DEVPROG_PORT", "ioport:LPT1", "DEVPROG_PORT=ioport:LPT1: the base must be a hexadecimal I/O address such as 378"},
                        Case{"DEVPROG_SIM_MODEL", "old", "DEVPROG_SIM_MODEL=old: use earlier or later"}}) {
    auto result = backends::open_port_bus(environment_from({{c.name, c.value}}));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, c.message);
  }
}

TEST(PortBackend, AMissingParallelPortDeviceIsNamed) {
  auto result = backends::open_port_bus(environment_from({{"DEVPROG_PORT", "ppdev:/dev/parport-none"}}));
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error,
            "DEVPROG_PORT=ppdev:/dev/parport-none: /dev/parport-none does not exist "
            "(the ppdev and parport_pc kernel modules provide it)");
}

TEST(PortBackend, AFileThatIsNoParallelPortCannotBeClaimed) {
  auto result = backends::open_port_bus(environment_from({{"DEVPROG_PORT", "ppdev:/dev/null"}}));
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("cannot claim the parallel port /dev/null"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("not a parallel-port device"), std::string::npos) << result.error;
}

TEST(PortBackend, OpenOrExitReportsTheRefusalAndGivesExitCode1) {
  std::unique_ptr<platform::PortBus> bus;
  std::ostringstream err;
  EXPECT_EQ(backends::open_port_bus_or_exit(environment_from({{"DEVPROG_PORT", "ppdev:/dev/parport-none"}}), bus, err), 1);
  EXPECT_EQ(bus, nullptr);
  EXPECT_EQ(err.str().rfind("DEVPROG_PORT=ppdev:/dev/parport-none: ", 0), 0u) << err.str();
  EXPECT_EQ(err.str().back(), '\n');

  std::ostringstream quiet;
  EXPECT_EQ(backends::open_port_bus_or_exit(environment_from({}), bus, quiet), 0);
  EXPECT_NE(bus, nullptr);
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
