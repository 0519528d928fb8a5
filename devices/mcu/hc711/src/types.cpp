#include <array>

#include "hc711/module.hpp"

namespace hc711 {
namespace {

using hc11_boot::Group;

constexpr std::array<TypeRow, kTypeCount + 1> kMotorolaTypes{{
    {.name = "MC68HC711E9 (PLCC-52,QFP-64)", .end = 0x10000, .field = 0},
    {.name = "MC68HC711D3 (PLCC-44,DIP-40)", .end = 0x10000, .field = 0},
    {.name = "MC68HC711K4 (PLCC-84,QFP-80)", .end = 0x8000, .field = 0},
    {.name = "MC68HC11A1/A8/E1/E9/E20 EEPROM", .end = 0xB800, .field = 0},
    {.name = "MC68HC711E9/711E20 EEPROM", .end = 0xB800, .field = 0},
    {.name = "MC68HC711K4 EEPROM", .end = 0x1000, .field = 0},
    {.name = "MC68HC711E20 (PLCC-52,QFP-64)", .end = 0x10000, .field = 0},
    {.name = "MC68S711E9 (PLCC-52,QFP-64)", .end = 0x10000, .field = 0},
    {.name = "MC68S711E9 EEPROM", .end = 0xB800, .field = 0},
    {.name = "MC68HC11F1 EEPROM", .end = 0x10000, .field = 0},
    {.name = "MC68HC711KA4 (PLCC-64)", .end = 0x10000, .field = 0},
    {.name = "MC68HC711KA4/HC11KA4 EEPROM", .end = 0x1000, .field = 0},
    {},
}};
constexpr std::array<device::MakerEntry<TypeRow>, 1> kMakers{{{.name = "MOTOROLA", .types = kMotorolaTypes}}};

// What the type number fixes: first address, adaptor, path, group.
struct ByNumber {
  std::uint32_t first;
  const char* adaptor;
  bool resident;
  Group group;
};
constexpr std::array<ByNumber, kTypeCount> kByNumber{{
    {.first = 0xD000, .adaptor = "-68HC711E/E9-Q", .resident = true, .group = Group::E},
    {.first = 0xF000, .adaptor = "-68HC711D/D3-PL", .resident = true, .group = Group::E},
    {.first = 0x2000, .adaptor = "-68HC711/K4-Q", .resident = true, .group = Group::K},
    {.first = 0xB600, .adaptor = "-68HC711E/E9-Q", .resident = false, .group = Group::E},
    {.first = 0xB600, .adaptor = "-68HC711E/E9-Q", .resident = false, .group = Group::E},
    {.first = 0x0D80, .adaptor = "-68HC711/K4-Q", .resident = false, .group = Group::K},
    {.first = 0x9000, .adaptor = "-68HC711E/E9-Q", .resident = false, .group = Group::E20},
    {.first = 0xD000, .adaptor = "-68HC711E/E9-Q", .resident = false, .group = Group::S711E9},
    {.first = 0xB600, .adaptor = "-68HC711E/E9-Q", .resident = false, .group = Group::E},
    {.first = 0xFE00, .adaptor = "-68HC11F1", .resident = false, .group = Group::F1},
    {.first = 0xA000, .adaptor = "-68HC711KA4", .resident = false, .group = Group::KA4},
    {.first = 0x0D80, .adaptor = "-68HC711KA4", .resident = false, .group = Group::K},
}};

}  // namespace

device::TypeTables<TypeRow> tables() { return device::TypeTables<TypeRow>::counted(kMakers, 1); }

std::optional<TypeRow> type_row(int n) {
  if (n < 0 || n >= kTypeCount) return std::nullopt;
  TypeRow row = kMotorolaTypes[std::size_t(n)];
  const ByNumber& b = kByNumber[std::size_t(n)];
  row.first = b.first;
  row.adaptor = b.adaptor;
  row.resident = b.resident;
  row.group = b.group;
  row.e3_mask = (n == 5 || n == 11) ? 0xC0 : (n == 9 || n == 10) ? 0xD3 : 0xD0;
  const bool k = n == 2 || n == 5 || n == 10 || n == 11;
  row.config_address = k ? 0x003F : 0x103F;
  row.hole = n == 6;
  row.eprom_loader = n == 6 || n == 7 || n == 10;
  return row;
}

std::uint32_t next_address(const TypeRow& row, std::uint32_t a) {
  ++a;
  return row.hole && a == kHoleFirst ? kHoleEnd : a;
}

std::uint8_t buffer_config(const TypeRow& row, const console::Buffer& buffer) {
  const auto v = std::uint8_t(buffer.ReadBuffer(row.config_address));
  if (row.config_address == 0x003F) return v;
  return row.group == Group::F1 ? std::uint8_t(v | 0xF0) : std::uint8_t(v & 0x0F);
}

}  // namespace hc711
