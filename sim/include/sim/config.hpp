#pragma once
// How the simulated programmer is built: its model, where it answers, what the
// adaptor reports, the button script, its DAC scales, supply wiring and timing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/port_env.hpp"
#include "sim/button.hpp"

namespace sim {

enum class Model : std::uint8_t {
  Earlier,  // start button at E4h bit 7, model signature at E1h, no extended latches
  Later,    // start button at E7h bit 0, extended latches 01h-07h, adaptor identity at 00h
};

// A DAC latch value in volts: (value - base_code) x mv_per_step / codes_per_step, never
// below 0. The level codes the programs pass are written with an offset (6, 10 and 15
// in most programs), which is the base here; the VHH and VCC bases follow a program's
// own offsets, so that a code means the same volts in every program, the Vop base stays
// the programmer's. Vop counts 0.1 V a code (125 is 12.5 V), VCC 0.04 V (125 is 5.0 V), and
// VHH 12.5 V in 213 codes (213 is 12.5 V, 86 is 5.05 V, 200 is 11.74 V).
struct DacScale {
  int base_code;
  int mv_per_step;
  int codes_per_step = 1;
  int millivolts(std::uint8_t value) const {
    return value > base_code ? (value - base_code) * mv_per_step / codes_per_step : 0;
  }
};

// Which socket pin each bit of the supply switch latches switches; 0 = a position
// not on the socket (an adaptor's). VCC: EDh and EEh. The further VHH switches F5h
// and F6h put VHH on the same positions as EDh and EEh bit for bit.
struct SupplyWiring {
  std::array<std::uint8_t, 8> vcc_ed{40, 36, 34, 32, 31, 30, 29, 28};
  std::array<std::uint8_t, 8> vcc_ee{27, 26, 9, 7, 5, 1, 25, 0};
};

struct SimConfig {
  bool present = true;
  std::uint16_t base = 0x2E0;
  Model model = Model::Later;
  std::optional<std::uint8_t> adaptor = 1;  // nullopt: no adaptor, index 00h reads FFh
  std::vector<ButtonPress> button;          // the presses the operator makes, in order
  std::uint64_t transfer_ns = 1000;         // one port transfer (an ISA I/O cycle)
  std::uint64_t clock_read_ns = 100;        // one read of the clock: reading alone moves time
  DacScale vop{6, 100};
  DacScale vhh{10, 12500, 213};
  DacScale vcc{15, 40};
  // A breach of a part's electrical rules ends the run (BreachStop) instead of being
  // only recorded.
  bool stop_at_breach = false;
  SupplyWiring wiring;
  bool overcurrent = false;  // the over-current line (index E7h bit 1) reads set
};

// The environment variables that configure the simulator.
inline constexpr const char* kEnvProgrammer = "DEVPROG_SIM_PROGRAMMER";  // present | absent
inline constexpr const char* kEnvBase = "DEVPROG_SIM_BASE";              // hex address
inline constexpr const char* kEnvModel = "DEVPROG_SIM_MODEL";            // earlier | later
inline constexpr const char* kEnvAdaptor = "DEVPROG_SIM_ADAPTOR";        // 0..255 | absent
inline constexpr const char* kEnvButton = "DEVPROG_SIM_BUTTON";          // button script
inline constexpr const char* kEnvBreach = "DEVPROG_SIM_BREACH";          // record | stop
inline constexpr const char* kEnvOvercurrent = "DEVPROG_SIM_OVERCURRENT";  // no | yes

struct SimConfigResult {
  SimConfig config;
  std::string error;  // names the variable and what it accepts; empty when all were usable
};

// `defaults` with every DEVPROG_SIM_* variable that is set and not empty applied.
SimConfigResult sim_config_from_env(const platform::EnvLookup& env, SimConfig defaults);

// "2E0", "0x2E0" or "2E0h"; nullopt when it is not a 16-bit hex number.
std::optional<std::uint16_t> parse_hex_address(const std::string& text);

}  // namespace sim
