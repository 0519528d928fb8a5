#include "atf1500/types.hpp"

#include <algorithm>
#include <optional>

#include "device/row_rules.hpp"

namespace atf1500 {

namespace {

constexpr std::array<std::uint16_t, 9> kRowW{160, 152, 16, 32, 0, 160, 1, 0, 0};
constexpr std::array<std::uint16_t, 9> kRowWA{160, 152, 16, 32, 0, 160, 1, 1, 0};
constexpr std::array<std::uint16_t, 9> kPortW{640, 96, 320, 12, 326, 27, 32, 4, 16};

constexpr std::array<AtfTypeRow, kTypeCount + 1> kTypes{{
    {.name = "ATF1500/L", .vcc = 125, .vop = 110, .w = kRowW, .device_class = kClass1500, .adaptor = "ATF1500-PL/Q"},
    {.name = "ATF1500A", .vcc = 125, .vop = 110, .w = kRowWA, .device_class = kClass1500A, .adaptor = "ATF1500-PL/Q"},
    {.name = "ATF1508J84", .vcc = 125, .vop = 110, .w = kPortW, .device_class = kClass1508, .adaptor = "ATF1508-PL84"},
    {.name = "ATF1508Q100", .vcc = 125, .vop = 110, .w = kPortW, .device_class = kClass1508, .adaptor = "ATF1508-Q100"},
    {.name = "ATF1508J68", .vcc = 125, .vop = 110, .w = kPortW, .device_class = kClass1508, .adaptor = "ATF1508-PL68"},
    {.name = "ATF1508V100", .vcc = 125, .vop = 110, .w = kPortW, .device_class = kClass1508, .adaptor = "ATF1508-V100"},
    {.name = "ATF1508Q160", .vcc = 125, .vop = 110, .w = kPortW, .device_class = kClass1508, .adaptor = "ATF1508-Q160"},
    {.name = nullptr, .vcc = 0, .vop = 0, .w = {}, .device_class = kClass1500, .adaptor = nullptr},
}};

constexpr Signature kSignatures1500[] = {
    {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
    {0x3030, 0x3146, 0x3135, 0x3030, 0x3030, 0x3033},
    {0x3030, 0x3146, 0x3135, 0x3030, 0x3030, 0x5330},
    {0x3030, 0x3146, 0x3135, 0x3030, 0x3030, 0x3030},
};
constexpr Signature kSignatures1500A[] = {
    {0x3030, 0x3146, 0x3135, 0x3030, 0x3030, 0x3030},
    {0x3030, 0x3146, 0x3135, 0x3030, 0x4130, 0x3030},
    {0x3030, 0x3146, 0x3135, 0x3030, 0x3030, 0x3033},
};

constexpr device::MakerEntry<AtfTypeRow> kMakers[] = {{.name = "ATMEL", .types = kTypes}};

}  // namespace

device::TypeTables<AtfTypeRow> type_tables() { return device::TypeTables<AtfTypeRow>::counted(kMakers, 1); }

const AtfTypeRow& type_row(int type) { return kTypes[std::size_t(std::clamp(type, 0, kTypeCount - 1))]; }

DeviceClass device_class(int type) { return type_row(type).device_class; }

std::vector<std::string> row_faults(const device::TypeTables<AtfTypeRow>& tables) {
  using R = AtfTypeRow;
  static constexpr device::RowRule<R> kRules[] = {
      {"device class not a named one", [](const R& r) { return r.device_class <= kClass1508; }},
      {"array, configuration or UES area empty",
       [](const R& r) {
         const auto w = [&](int n) { return r.w[std::size_t(n - 3)]; };
         const int ues = r.device_class == kClass1508 ? 11 : 8;
         return w(3) > 0 && w(4) > 0 && w(5) > 0 && w(6) > 0 && w(ues) > 0;
       }},
  };
  // 11 V: the programming level of every type of the family.
  const device::LevelRule<R> levels[] = {{"Vop", [](const R& r) { return device::vop_mv(r.vop); }, 11000}};
  return device::row_faults<R>(tables, {}, kRules, levels);
}

Geometry geometry(int type) {
  const AtfTypeRow& r = type_row(type);
  const auto w = [&](int n) { return int(r.w[std::size_t(n - 3)]); };
  Geometry g;
  g.device_class = r.device_class;
  g.array = {0, w(3), w(4)};
  const std::uint32_t config_base = g.array.size();
  if (g.device_class == kClass1508) {
    g.config = {config_base, w(5), w(6)};           // 320 lines of 12
    g.uim = {config_base + g.config.size(), w(7), w(8)};  // 326 lines of 27
    g.dev_config = {kDevConfigFuse, 9, 4};
    g.ues = kUes1508Fuse;
    g.ues_fuses = w(11);
    g.fuses = g.ues + std::uint32_t(g.ues_fuses);
    g.file_fuses = g.fuses + 2;
    return g;
  }
  g.config = {config_base, w(5), w(6)};  // 16 lines of 32
  g.ues = config_base + g.config.size();
  g.ues_fuses = w(8);
  g.sleep = g.ues + std::uint32_t(g.ues_fuses);
  g.sleep_fuses = w(9);
  g.keeper = g.sleep + std::uint32_t(g.sleep_fuses);
  g.keeper_fuses = w(10);
  g.fuses = g.keeper + std::uint32_t(g.keeper_fuses);
  g.file_fuses = g.fuses;
  return g;
}

std::span<const Signature> signatures(int type) {
  switch (device_class(type)) {
    case kClass1500: return kSignatures1500;
    case kClass1500A: return kSignatures1500A;
    default: return {};
  }
}

std::optional<int> signature_entry(int type, const Signature& words) {
  const std::span<const Signature> table = signatures(type);
  for (std::size_t e = 0; e < table.size(); ++e)
    if (table[e] == words) return int(e);
  return std::nullopt;
}

bool idcode_accepted(std::uint32_t id) {
  return std::find(std::begin(kAtf1508Ids), std::end(kAtf1508Ids), id) != std::end(kAtf1508Ids);
}

}  // namespace atf1500
