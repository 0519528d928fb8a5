// tms370-mcu: one maker, the TMS370C7xx types, the voltage codes and the adaptor names.

#include "types.hpp"

#include <array>

#include "shell/variables_initial.hpp"

namespace programs {
namespace {

using shell::Tms370Row;

constexpr std::array<Tms370Row, 7> kTiTypes = {{
    {"TMS370C710A", 0x1F00, 0x100, 0x7000, 0x1000, 2, 5, 1, 2, 11, 1, 0, 0},
    {"TMS370C742A", 0x1F00, 0x100, 0x6000, 0x2000, 2, 5, 1, 2, 11, 6, 1, 0},
    {"TMS370C758A", 0x1F00, 0x100, 0x2000, 0x8000, 2, 5, 1, 2, 11, 7, 4, 0},
    {"TMS370C758B", 0x1F00, 0x100, 0x2000, 0x8000, 2, 5, 2, 2, 11, 7, 4, 0},
    {"TMS370C756A", 0x1E00, 0x200, 0x4000, 0x4000, 2, 5, 1, 2, 11, 7, 2, 0},
    {"TMS370C610A", 0, 0, 0x7000, 0x1000, 2, 5, 1, 1, 11, 1, 0, 0},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr std::array<device::MakerEntry<Tms370Row>, 1> kMakers = {{{"TI", kTiTypes}}};
constexpr int kMFGCounter = 1;

// 5 V to 21 V in tenths of a volt.
constexpr std::array<std::uint16_t, 10> kVppda = {50, 110, 120, 122, 125, 130, 132, 135, 200, 210};
// 2.7, 3, 3.3, 4.5, 4.75, 5.0, 5.25, 6.0 and 6.25 V.
constexpr std::array<std::uint16_t, 9> kVcpda = {67, 75, 82, 112, 119, 123, 131, 150, 163};

constexpr std::array<const char*, 15> kAdaptorNames = {
    "TMA-370CX0X-PL",     "TMA-370CX1X/-PL",    "TMA-370CX2X/-SD/-PL", "TMA-370CX3X-PL",
    "TMA-370CX32-PL",     "TMA-370CX36-PL",     "TMA-370CX4X/-SD/-PL", "TMA-370CX5X-SD/-PL",
    "TMA-370CX6X-PL",     "TMA-370CX7X-SD/-PL", "TMA-370CX8X/-PL",     "TMA-370CX9X-SD/-PL",
    "TMA-370CXAX",        "TMA-370CXBX-SD/-PL", "TMA-370CXCX/-PL",
};

}  // namespace

std::unique_ptr<shell::TypeSetup> tms370_type_setup() {
  return std::make_unique<shell::VariablesInitial>(
      shell::Tms370Tables{kMakers, kMFGCounter, kVppda, kVcpda, kAdaptorNames});
}

}  // namespace programs
