#include "upd75p/types.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace upd75p {
namespace {

using mcu_eprom_family::McuRow;

constexpr std::uint16_t k21 = 1, k125 = 3;

// Names as the type menu prints them; adaptor names padded to 14 characters.
constexpr std::array<McuRow, 33> kTypes{{
    {.name = "uPD75P008CU/GB", .size = 0x1F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P008/QFP "},
    {.name = "uPD75P108CW/DW/GF", .size = 0x2000, .vpp = k21, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P108/QFP "},
    {.name = "uPD75P116CW/GF", .size = 0x4000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P108/QFP "},
    {.name = "uPD75P108BCW", .size = 0x1F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P108     "},
    {.name = "uPD77P56CR", .size = 0x8000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD77P56      "},
    {.name = "uPD77P57CR", .size = 0x10000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD77P56      "},
    {.name = "uPD75P308GF", .size = 0x1F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P308     "},
    {.name = "uPD75P316GF", .size = 0x3F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P308     "},
    {.name = "uPD75P328GC", .size = 0x1F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P3xxA-Q  "},
    {.name = "uPD75P54G/CS", .size = 0x400, .vpp = k21, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P54/-SD  "},
    {.name = "uPD75P64G/CS", .size = 0x400, .vpp = k21, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P54/-SD  "},
    {.name = "uPD75P56G/CS", .size = 0x400, .vpp = k21, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P54/-SD  "},
    {.name = "uPD75P66G/CS", .size = 0x400, .vpp = k21, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P54/-SD  "},
    {.name = "uPD75P516GF", .size = 0x3F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P516     "},
    {.name = "uPD75P518GF", .size = 0x7F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P516     "},
    {.name = "uPD75CG208E", .size = 0x2000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P216     "},
    {.name = "uPD75CG208EA", .size = 0x2000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P216-Q   "},
    {.name = "uPD75P216ACW", .size = 0x3F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P216     "},
    {.name = "uPD75CG216AE", .size = 0x4000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P216     "},
    {.name = "uPD75CG216AEA", .size = 0x3F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P216-Q   "},
    {.name = "uPD75P218CW", .size = 0x7F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P216     "},
    {.name = "uPD75P218GF", .size = 0x7F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P216-Q   "},
    {.name = "uPD75P316BGC/BGK", .size = 0x3F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P3xxA/B-Q"},
    {.name = "uPD75P036CW/GC", .size = 0x3F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P036/-Q  "},
    {.name = "            ", .size = 0x2000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "XXXXXXXX      "},
    {.name = "uPD75P0016", .size = 0x4000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P008/QFP "},
    {.name = "uPD75P3018GC/GK", .size = 0x7F80, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P3xxA/B-Q"},
    {.name = "uPD75P3116GC", .size = 0x4000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P3116-Q  "},
    {.name = "uPD75P3036GC", .size = 0x4000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P3036-Q  "},
    {.name = "uPD75P3036GK", .size = 0x4000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "75P3036 -TQ   "},
    {.name = "uPD75P3016GK", .size = 0x4000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P3xxB-Q  "},
    {.name = "uPD75P3216GT", .size = 0x4000, .vpp = k125, .vcc = 0, .pulse_limit = 0, .adaptor = "UPD75P3216-S  "},
    {},
}};

constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{.name = "NEC", .types = kTypes}}};
constexpr std::array<const char*, 7> kVppNames{"5V", "21V", "12V", "12.5V", "12.75V", "13.0V", "13.5V"};
constexpr std::array<std::uint16_t, 7> kVppCodes{50, 210, 120, 125, 128, 130, 135};
constexpr std::array<const char*, 1> kVccNames{"6.0V"};
constexpr std::array<std::uint16_t, 1> kVccCodes{kRunVcc};

constexpr int kGroupBFirst = 9, kGroupBLast = 12;
constexpr int kShortLoopTypes[] = {6, 7, 21, 28, 29};
constexpr int kSingleOverTypes[] = {7, 21, 28, 29};
constexpr int kHighVccType = 7;
constexpr std::uint16_t kHighVcc = 155;

constexpr device::RowRule<McuRow> kRules[] = {
    {"size outside the buffer", [](const McuRow& r) { return r.size > 0 && r.size <= kBufferLength; }},
    {"no adaptor", [](const McuRow& r) { return r.adaptor && *r.adaptor; }},
};
// 21 V: the programming level of the uPD75P108 and uPD75P54 classes, the highest of the
// family's.
constexpr int kVppLimitMv = 21000;

bool among(std::span<const int> types, int type) { return std::find(types.begin(), types.end(), type) != types.end(); }

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vcc = {kVccNames, kVccCodes};
  t.vpp_limit_mv = kVppLimitMv;
  t.rules = kRules;
  return t;
}

std::optional<Selected> select(int type) {
  if (type < 0 || type >= int(kTypes.size()) - 1 || type == kPlaceholderType) return std::nullopt;
  Selected s;
  s.type = type;
  s.row = &kTypes[std::size_t(type)];
  const auto vpp = device::table_entry(std::span<const std::uint16_t>(kVppCodes), s.row->vpp);
  if (!vpp) return std::nullopt;
  s.vpp = *vpp;
  s.group = type >= kGroupBFirst && type <= kGroupBLast ? Group::B : Group::A;
  s.group_b_vpp_bit = type <= 10 ? 2 : 0;
  s.program_vcc = type == kHighVccType ? kHighVcc : kRunVcc;
  s.pulse_limit = among(kShortLoopTypes, type) ? 20 : 200;
  s.triple_over = !among(kSingleOverTypes, type);
  return s;
}

}  // namespace upd75p
