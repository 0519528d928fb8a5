#include "mcu552/types.hpp"

#include <array>
#include <cstring>

namespace mcu552 {
namespace {

constexpr std::uint32_t K1 = 0x400, K2 = 0x800, K4 = 0x1000, K8 = 0x2000, K16 = 0x4000, K32 = 0x8000, K64 = 0x10000;

//                                name        size  vcc  vpp enc lock word vsw en ad dat pul p2 cls adp
constexpr std::array<TypeRow, 10> kPhilipsTypes{{
    {"87C451", K4, 125, 127, 32, 2, 0, 0, 0, 0, 0, 1, 1, 0, 0},
    {"87C552", K8, 125, 127, 32, 2, 0, 0, 0, 0, 0, 1, 1, 0, 1},
    {"87C592", K16, 125, 127, 32, 2, 0, 1, 0, 0, 0, 1, 1, 1, 2},
    {"89CE558", 32767, 125, 50, 0, 1, 0, 2, 1, 0, 0, 2, 2, 2, 3},
    {"87CE598", K32, 125, 127, 32, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3},
    {"51XAG37", K32, 125, 127, 0, 3, 0, 0, 2, 0, 0, 1, 1, 3, 8},
    {"51XAG27", K16, 125, 127, 0, 3, 0, 0, 2, 0, 0, 1, 1, 3, 8},
    {"51XAG17", K8, 125, 127, 0, 3, 0, 0, 2, 0, 0, 1, 1, 3, 8},
    {"87C453", K8, 125, 127, 32, 2, 0, 0, 0, 0, 0, 1, 1, 0, 0},
    {"87CE560", K64, 125, 127, 64, 3, 0, 0, 2, 0, 0, 3, 0, 0, 3},
}};
constexpr std::array<TypeRow, 4> kIntelTypes{{
    {"87C51GB WINDOW", K8, 125, 127, 64, 3, 0, 0, 2, 0, 0, 3, 0, 3, 4},
    {"87C51GB OTP", K8, 125, 127, 64, 3, 0, 0, 2, 0, 0, 3, 0, 3, 4},
    {"SB87C51SL", K16, 83, 127, 0, 0, 0, 0, 2, 0, 0, 3, 0, 3, 7},
    {"KU87C51SL", K16, 125, 127, 0, 0, 0, 0, 2, 0, 0, 3, 0, 3, 6},
}};
constexpr std::array<TypeRow, 1> kDallasTypes{{
    {"DS87C530", K16, 125, 127, 64, 3, 0, 0, 2, 0, 0, 3, 0, 3, 5},
}};
constexpr std::array<TypeRow, 2> kLgTypes{{
    {"97C1051", K1, 125, 120, 32, 2, 0, 0, 3, 1, 0, 0, 0, 4, 9},
    {"97C2051", K2, 125, 120, 32, 2, 0, 0, 3, 1, 0, 0, 0, 4, 9},
}};
// The SIEMENS menu offers five types; the rows behind them are not in this list.
constexpr std::array<TypeRow, 5> kSiemensTypes{{
    {"C505CA-4E", K32, 125, 115, 0, 3, 0, 1, 4, 2, 0, 4, 4, 5, 10},
    {"C504-2E", K16, 125, 120, 0, 3, 0, 1, 4, 2, 0, 4, 4, 5, 10},
    {"C505L-4E", K32, 125, 115, 0, 3, 0, 1, 4, 2, 0, 4, 4, 5, 12},
    {"C515C-8E", K64, 125, 115, 0, 3, 0, 1, 4, 2, 0, 4, 4, 5, 13},
    {"C164CI-8EM", K32, 125, 120, 0, 0, 1, 3, 5, 3, 1, 5, 0, 6, 11},
}};

constexpr std::array<device::MakerEntry<TypeRow>, kMakerCount> kMakers{{
    {"PHILIPS", kPhilipsTypes},
    {"INTEL", kIntelTypes},
    {"DALLAS", kDallasTypes},
    {"LG Semicon", kLgTypes},
    {"SIEMENS", kSiemensTypes},
}};

// At most 15 characters: banner row 2 has the version at column 25.
constexpr std::array<const char*, 16> kAdaptors{
    "PLCC68-451", "PLCC68-552", "PLCC68-592", "PLCC558/560/598", "PLCC68-51GB", "PLCC44-530",
    "PLCC68-51SL", "QFP-51SL",   "PLCC44-XA",  "DIP20-2051",         "PLCC44-505", "PQFP80-164",
    "PLCC44-505L", "PLCC68-515", "PQFP80-161", "PQFP144-167"};

}  // namespace

std::span<const device::MakerEntry<TypeRow>> makers() { return kMakers; }

const char* adaptor_name(int index) { return index >= 0 && index < int(kAdaptors.size()) ? kAdaptors[std::size_t(index)] : ""; }

bool Selected::named(const char* name) const { return row && std::strcmp(row->name, name) == 0; }

std::optional<Selected> select(int maker, int type) {
  if (maker < 0 || maker >= kMakerCount) return std::nullopt;
  const auto types = kMakers[std::size_t(maker)].types;
  if (type < 0 || std::size_t(type) >= types.size()) return std::nullopt;
  return Selected{maker, type, &types[std::size_t(type)]};
}

}  // namespace mcu552
