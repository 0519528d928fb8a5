#include "mcs51/types.hpp"

#include <array>

namespace mcs51 {
namespace {

constexpr std::uint32_t K4 = 0x1000, K8 = 0x2000, K16 = 0x4000, K32 = 0x8000;

constexpr std::array<TypeRow, 6> kAmdTypes{{
    {.name = "8751H", .size = K4, .vcc = 126, .vpp = 210, .encryption = 0, .lock_bits = 1},
    {.name = "8753H", .size = K8, .vcc = 126, .vpp = 210, .encryption = 0, .lock_bits = 1},
    {.name = "87C51", .size = K4, .vcc = 126, .vpp = 128, .encryption = 32, .lock_bits = 2},
    {.name = "87C521", .size = K8, .vcc = 126, .vpp = 128, .encryption = 32, .lock_bits = 2},
    {.name = "87C541", .size = K16, .vcc = 126, .vpp = 128, .encryption = 32, .lock_bits = 2},
    {.name = "87C52T2", .size = K8, .vcc = 126, .vpp = 128, .encryption = 32, .lock_bits = 2},
}};
constexpr std::array<TypeRow, 20> kIntelTypes{{
    {.name = "8751/H", .size = K4, .vcc = 126, .vpp = 210, .encryption = 0, .lock_bits = 1},
    {.name = "8752/H", .size = K8, .vcc = 126, .vpp = 210, .encryption = 0, .lock_bits = 1},
    {.name = "8751BH", .size = K4, .vcc = 126, .vpp = 130, .encryption = 32, .lock_bits = 2},
    {.name = "8752BH", .size = K8, .vcc = 126, .vpp = 130, .encryption = 32, .lock_bits = 2},
    {.name = "87C51", .size = K4, .vcc = 126, .vpp = 128, .encryption = 32, .lock_bits = 2},
    {.name = "87C252", .size = K8, .vcc = 126, .vpp = 130, .encryption = 32, .lock_bits = 2},
    {.name = "8744/H", .size = K4, .vcc = 126, .vpp = 210, .encryption = 0, .lock_bits = 1},
    {.name = "87C51FA", .size = K8, .vcc = 126, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87C51FB", .size = K16, .vcc = 126, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87C51FC", .size = K32, .vcc = 126, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87C54", .size = K16, .vcc = 126, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87C58", .size = K32, .vcc = 126, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87C51(FX CORE)", .size = K4, .vcc = 126, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87C52", .size = K8, .vcc = 126, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87L51FA", .size = K8, .vcc = 80, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87L51FB", .size = K16, .vcc = 80, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87L51FC", .size = K32, .vcc = 80, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87L52", .size = K8, .vcc = 80, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87L54", .size = K16, .vcc = 80, .vpp = 128, .encryption = 64, .lock_bits = 3},
    {.name = "87L58", .size = K32, .vcc = 80, .vpp = 128, .encryption = 64, .lock_bits = 3},
}};
constexpr std::array<TypeRow, 10> kPhilipsTypes{{
    {.name = "87C51", .size = K4, .vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 2},
    {.name = "87C52", .size = K8, .vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 2},
    {.name = "87C528", .size = K32, .vcc = 126, .vpp = 127, .encryption = 64, .lock_bits = 3},
    {.name = "87C652", .size = K8, .vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 2},
    {.name = "87C654", .size = K16, .vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 2},
    {.name = "87C524", .size = K16, .vcc = 126, .vpp = 127, .encryption = 64, .lock_bits = 3},
    {.name = "87C/L51FB", .size = K16, .vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 2},
    {.name = "87C/L51FA", .size = K8, .vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 2},
    {.name = "87C51FC", .size = K32, .vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 3},
    {.name = "87C504", .size = K16, .vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 2},
}};
constexpr std::array<TypeRow, 2> kAtmelTypes{{
    {.name = "AT89C/LV51", .size = K4, .vcc = 126, .vpp = 118, .encryption = 0, .lock_bits = 3},
    {.name = "AT89C/LV52", .size = K8, .vcc = 126, .vpp = 118, .encryption = 0, .lock_bits = 3},
}};
constexpr std::array<TypeRow, 1> kDallasTypes{{
    {.name = "DS87C520", .size = K16, .vcc = 126, .vpp = 128, .encryption = 64, .lock_bits = 3},
}};

constexpr std::array<device::MakerEntry<TypeRow>, kMakerCount> kMakers{{
    {.name = "AMD", .types = kAmdTypes},
    {.name = "INTEL", .types = kIntelTypes},
    {.name = "PHILIPS", .types = kPhilipsTypes},
    {.name = "ATMEL", .types = kAtmelTypes},
    {.name = "DALLAS", .types = kDallasTypes},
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
