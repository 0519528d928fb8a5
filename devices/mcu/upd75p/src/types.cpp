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
    {"uPD75P008CU/GB", 0x1F80, k125, 0, 0, "UPD75P008/QFP "},
    {"uPD75P108CW/DW/GF", 0x2000, k21, 0, 0, "UPD75P108/QFP "},
    {"uPD75P116CW/GF", 0x4000, k125, 0, 0, "UPD75P108/QFP "},
    {"uPD75P108BCW", 0x1F80, k125, 0, 0, "UPD75P108     "},
    {"uPD77P56CR", 0x8000, k125, 0, 0, "UPD77P56      "},
    {"uPD77P57CR", 0x10000, k125, 0, 0, "UPD77P56      "},
    {"uPD75P308GF", 0x1F80, k125, 0, 0, "UPD75P308     "},
    {"uPD75P316GF", 0x3F80, k125, 0, 0, "UPD75P308     "},
    {"uPD75P328GC", 0x1F80, k125, 0, 0, "UPD75P3xxA-Q  "},
    {"uPD75P54G/CS", 0x400, k21, 0, 0, "UPD75P54/-SD  "},
    {"uPD75P64G/CS", 0x400, k21, 0, 0, "UPD75P54/-SD  "},
    {"uPD75P56G/CS", 0x400, k21, 0, 0, "UPD75P54/-SD  "},
    {"uPD75P66G/CS", 0x400, k21, 0, 0, "UPD75P54/-SD  "},
    {"uPD75P516GF", 0x3F80, k125, 0, 0, "UPD75P516     "},
    {"uPD75P518GF", 0x7F80, k125, 0, 0, "UPD75P516     "},
    {"uPD75CG208E", 0x2000, k125, 0, 0, "UPD75P216     "},
    {"uPD75CG208EA", 0x2000, k125, 0, 0, "UPD75P216-Q   "},
    {"uPD75P216ACW", 0x3F80, k125, 0, 0, "UPD75P216     "},
    {"uPD75CG216AE", 0x4000, k125, 0, 0, "UPD75P216     "},
    {"uPD75CG216AEA", 0x3F80, k125, 0, 0, "UPD75P216-Q   "},
    {"uPD75P218CW", 0x7F80, k125, 0, 0, "UPD75P216     "},
    {"uPD75P218GF", 0x7F80, k125, 0, 0, "UPD75P216-Q   "},
    {"uPD75P316BGC/BGK", 0x3F80, k125, 0, 0, "UPD75P3xxA/B-Q"},
    {"uPD75P036CW/GC", 0x3F80, k125, 0, 0, "UPD75P036/-Q  "},
    {"            ", 0x2000, k125, 0, 0, "XXXXXXXX      "},
    {"uPD75P0016", 0x4000, k125, 0, 0, "UPD75P008/QFP "},
    {"uPD75P3018GC/GK", 0x7F80, k125, 0, 0, "UPD75P3xxA/B-Q"},
    {"uPD75P3116GC", 0x4000, k125, 0, 0, "UPD75P3116-Q  "},
    {"uPD75P3036GC", 0x4000, k125, 0, 0, "UPD75P3036-Q  "},
    {"uPD75P3036GK", 0x4000, k125, 0, 0, "75P3036 -TQ   "},
    {"uPD75P3016GK", 0x4000, k125, 0, 0, "UPD75P3xxB-Q  "},
    {"uPD75P3216GT", 0x4000, k125, 0, 0, "UPD75P3216-S  "},
    {},
}};

constexpr std::array<device::MakerEntry<McuRow>, 1> kMakers{{{"NEC", kTypes}}};
constexpr std::array<const char*, 7> kVppNames{"5V", "21V", "12V", "12.5V", "12.75V", "13.0V", "13.5V"};
constexpr std::array<std::uint16_t, 7> kVppCodes{50, 210, 120, 125, 128, 130, 135};
constexpr std::array<const char*, 1> kVccNames{"6.0V"};
constexpr std::array<std::uint16_t, 1> kVccCodes{kRunVcc};

constexpr int kGroupBFirst = 9, kGroupBLast = 12;
constexpr int kShortLoopTypes[] = {6, 7, 21, 28, 29};
constexpr int kSingleOverTypes[] = {7, 21, 28, 29};
constexpr int kHighVccType = 7;
constexpr std::uint16_t kHighVcc = 155;

bool among(std::span<const int> types, int type) { return std::find(types.begin(), types.end(), type) != types.end(); }

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vcc = {kVccNames, kVccCodes};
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
