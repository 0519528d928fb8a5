#include "mcs51/types.hpp"

#include <array>

namespace mcs51 {
namespace {

constexpr std::uint32_t K4 = 0x1000, K8 = 0x2000, K16 = 0x4000, K32 = 0x8000;

constexpr std::array<TypeRow, 6> kAmdTypes{{
    {"8751H", K4, 126, 210, 0, 1},
    {"8753H", K8, 126, 210, 0, 1},
    {"87C51", K4, 126, 128, 32, 2},
    {"87C521", K8, 126, 128, 32, 2},
    {"87C541", K16, 126, 128, 32, 2},
    {"87C52T2", K8, 126, 128, 32, 2},
}};
constexpr std::array<TypeRow, 20> kIntelTypes{{
    {"8751/H", K4, 126, 210, 0, 1},
    {"8752/H", K8, 126, 210, 0, 1},
    {"8751BH", K4, 126, 130, 32, 2},
    {"8752BH", K8, 126, 130, 32, 2},
    {"87C51", K4, 126, 128, 32, 2},
    {"87C252", K8, 126, 130, 32, 2},
    {"8744/H", K4, 126, 210, 0, 1},
    {"87C51FA", K8, 126, 128, 64, 3},
    {"87C51FB", K16, 126, 128, 64, 3},
    {"87C51FC", K32, 126, 128, 64, 3},
    {"87C54", K16, 126, 128, 64, 3},
    {"87C58", K32, 126, 128, 64, 3},
    {"87C51(FX CORE)", K4, 126, 128, 64, 3},
    {"87C52", K8, 126, 128, 64, 3},
    {"87L51FA", K8, 80, 128, 64, 3},
    {"87L51FB", K16, 80, 128, 64, 3},
    {"87L51FC", K32, 80, 128, 64, 3},
    {"87L52", K8, 80, 128, 64, 3},
    {"87L54", K16, 80, 128, 64, 3},
    {"87L58", K32, 80, 128, 64, 3},
}};
constexpr std::array<TypeRow, 10> kPhilipsTypes{{
    {"87C51", K4, 126, 127, 32, 2},
    {"87C52", K8, 126, 127, 32, 2},
    {"87C528", K32, 126, 127, 64, 3},
    {"87C652", K8, 126, 127, 32, 2},
    {"87C654", K16, 126, 127, 32, 2},
    {"87C524", K16, 126, 127, 64, 3},
    {"87C/L51FB", K16, 126, 127, 32, 2},
    {"87C/L51FA", K8, 126, 127, 32, 2},
    {"87C51FC", K32, 126, 127, 32, 3},
    {"87C504", K16, 126, 127, 32, 2},
}};
constexpr std::array<TypeRow, 2> kAtmelTypes{{
    {"AT89C/LV51", K4, 126, 118, 0, 3},
    {"AT89C/LV52", K8, 126, 118, 0, 3},
}};
constexpr std::array<TypeRow, 1> kDallasTypes{{
    {"DS87C520", K16, 126, 128, 64, 3},
}};

constexpr std::array<device::MakerEntry<TypeRow>, kMakerCount> kMakers{{
    {"AMD", kAmdTypes},
    {"INTEL", kIntelTypes},
    {"PHILIPS", kPhilipsTypes},
    {"ATMEL", kAtmelTypes},
    {"DALLAS", kDallasTypes},
}};

PartClass class_of(int maker, int type) {
  PartClass c;
  const bool intel_fx = maker == kIntel && type >= 7 && type <= 19;
  c.volt21 = (maker == kIntel && (type == 0 || type == 1 || type == 6)) || (maker == kAmd && type <= 1);
  c.fx = intel_fx || (maker == kPhilips && type == 8) || maker == kDallas;
  c.wide_address = intel_fx || (maker == kPhilips && (type == 2 || type == 8));
  if (c.volt21)
    c.train = PulseTrain::Passes1ms;
  else if (intel_fx || maker == kDallas)
    c.train = PulseTrain::P5x100us;
  else if (maker == kAtmel)
    c.train = PulseTrain::P1x50us;
  else if (maker == kPhilips)
    c.train = PulseTrain::P5x50us;
  else
    c.train = PulseTrain::P25x100us;
  return c;
}

}  // namespace

std::span<const device::MakerEntry<TypeRow>> makers() { return kMakers; }

std::optional<Selected> select(int maker, int type) {
  if (maker < 0 || maker >= kMakerCount) return std::nullopt;
  const std::span<const TypeRow> types = kMakers[std::size_t(maker)].types;
  if (type < 0 || std::size_t(type) >= types.size()) return std::nullopt;
  return Selected{maker, type, &types[std::size_t(type)], class_of(maker, type)};
}

}  // namespace mcs51
