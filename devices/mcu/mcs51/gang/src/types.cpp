#include "mcs51/types.hpp"

#include <array>

#include "device/row_rules.hpp"

namespace mcs51 {
namespace {

constexpr std::uint32_t K4 = 0x1000, K8 = 0x2000, K16 = 0x4000, K32 = 0x8000;

// The classes the types belong to (read level, Vpp, key bytes, lock bits); a type is its
// class at its size under its name.
constexpr TypeRow part(TypeRow type_class, const char* name, std::uint32_t size) {
  type_class.name = name;
  type_class.size = size;
  return type_class;
}
// 21 V NMOS parts, no key.
constexpr TypeRow k21VoltClass{.vcc = 126, .vpp = 210, .encryption = 0, .lock_bits = 1};
// 12.8 V CMOS parts with a 32-byte key.
constexpr TypeRow kCmosClass{.vcc = 126, .vpp = 128, .encryption = 32, .lock_bits = 2};
// 13 V parts with a 32-byte key.
constexpr TypeRow kBhClass{.vcc = 126, .vpp = 130, .encryption = 32, .lock_bits = 2};
// FX-core parts: 12.8 V, a 64-byte key, three lock bits.
constexpr TypeRow kFxClass{.vcc = 126, .vpp = 128, .encryption = 64, .lock_bits = 3};
// The same at the low-voltage read level.
constexpr TypeRow kLowVoltageFxClass{.vcc = 80, .vpp = 128, .encryption = 64, .lock_bits = 3};
// 12.7 V parts with a 32-byte key.
constexpr TypeRow kPhilipsClass{.vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 2};
// 12.7 V with a 64-byte key and three lock bits.
constexpr TypeRow kPhilipsFxClass{.vcc = 126, .vpp = 127, .encryption = 64, .lock_bits = 3};
// 11.8 V flash parts, no key, three lock bits.
constexpr TypeRow kFlashClass{.vcc = 126, .vpp = 118, .encryption = 0, .lock_bits = 3};

constexpr std::array<TypeRow, 6> kAmdTypes{{
    part(k21VoltClass, "8751H", K4),
    part(k21VoltClass, "8753H", K8),
    part(kCmosClass, "87C51", K4),
    part(kCmosClass, "87C521", K8),
    part(kCmosClass, "87C541", K16),
    part(kCmosClass, "87C52T2", K8),
}};
constexpr std::array<TypeRow, 20> kIntelTypes{{
    part(k21VoltClass, "8751/H", K4),
    part(k21VoltClass, "8752/H", K8),
    part(kBhClass, "8751BH", K4),
    part(kBhClass, "8752BH", K8),
    part(kCmosClass, "87C51", K4),
    part(kBhClass, "87C252", K8),
    part(k21VoltClass, "8744/H", K4),
    part(kFxClass, "87C51FA", K8),
    part(kFxClass, "87C51FB", K16),
    part(kFxClass, "87C51FC", K32),
    part(kFxClass, "87C54", K16),
    part(kFxClass, "87C58", K32),
    part(kFxClass, "87C51(FX CORE)", K4),
    part(kFxClass, "87C52", K8),
    part(kLowVoltageFxClass, "87L51FA", K8),
    part(kLowVoltageFxClass, "87L51FB", K16),
    part(kLowVoltageFxClass, "87L51FC", K32),
    part(kLowVoltageFxClass, "87L52", K8),
    part(kLowVoltageFxClass, "87L54", K16),
    part(kLowVoltageFxClass, "87L58", K32),
}};
constexpr std::array<TypeRow, 10> kPhilipsTypes{{
    part(kPhilipsClass, "87C51", K4),
    part(kPhilipsClass, "87C52", K8),
    part(kPhilipsFxClass, "87C528", K32),
    part(kPhilipsClass, "87C652", K8),
    part(kPhilipsClass, "87C654", K16),
    part(kPhilipsFxClass, "87C524", K16),
    part(kPhilipsClass, "87C/L51FB", K16),
    part(kPhilipsClass, "87C/L51FA", K8),
    {.name = "87C51FC", .size = K32, .vcc = 126, .vpp = 127, .encryption = 32, .lock_bits = 3},
    part(kPhilipsClass, "87C504", K16),
}};
constexpr std::array<TypeRow, 2> kAtmelTypes{{
    part(kFlashClass, "AT89C/LV51", K4),
    part(kFlashClass, "AT89C/LV52", K8),
}};
constexpr std::array<TypeRow, 1> kDallasTypes{{
    part(kFxClass, "DS87C520", K16),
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

std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables) {
  static constexpr device::RowRule<TypeRow> kRules[] = {
      {"key table not 0, 32 or 64 bytes",
       [](const TypeRow& r) { return r.encryption == 0 || r.encryption == 32 || r.encryption == 64; }},
      {"lock bits not 1, 2 or 3", [](const TypeRow& r) { return r.lock_bits >= 1 && r.lock_bits <= 3; }},
      {"EPROM empty or beyond 64K", [](const TypeRow& r) { return r.size > 0 && r.size <= 0x10000; }},
  };
  // 21 V: the programming level of the 8751H class, the highest of the family's.
  const device::LevelRule<TypeRow> levels[] = {{"Vpp", [](const TypeRow& r) { return device::vop_mv(r.vpp); }, 21000}};
  return device::row_faults<TypeRow>(tables, {}, kRules, levels);
}

}  // namespace mcs51
