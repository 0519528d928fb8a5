#include "atf22v10/types.hpp"

#include <algorithm>

namespace atf22v10 {
namespace {

constexpr TypeRow kLatticeTypes[] = {
    {.name = "ispGDS18", .acols = 11, .arows = 11, .archw = 22, .archn = 3, .uesfuses = 32, .ptdfuses = 0, .adaptor = "ispGDS18"},
    {.name = "ispGAL22V10/B", .acols = 44, .arows = 132, .archw = 20, .archn = 1, .uesfuses = 64, .ptdfuses = 0, .adaptor = "isp22V10"},
};
constexpr TypeRow kAtmelTypes[] = {
    {.name = "AT22V/LV10/L/B", .acols = 44, .arows = 132, .archw = 20, .archn = 2, .uesfuses = 0, .ptdfuses = 0, .adaptor = " "},     {.name = "ATV750/L", .acols = 84, .arows = 171, .archw = 30, .archn = 3, .uesfuses = 0, .ptdfuses = 0, .adaptor = " "},
    {.name = "ATV750B/BL/BQ/BQL", .acols = 84, .arows = 171, .archw = 71, .archn = 7, .uesfuses = 0, .ptdfuses = 0, .adaptor = " "},  {.name = "ATF22V10B/BL/BQ/BQL", .acols = 44, .arows = 132, .archw = 20, .archn = 2, .uesfuses = 64, .ptdfuses = 0, .adaptor = " "},
    {.name = "ATF20V8B/BL/BQ/BQL", .acols = 40, .arows = 64, .archw = 8, .archn = 1, .uesfuses = 64, .ptdfuses = 74, .adaptor = " "}, {.name = "ATF16V8B/BL/BQ/BQL", .acols = 32, .arows = 64, .archw = 8, .archn = 1, .uesfuses = 64, .ptdfuses = 74, .adaptor = " "},
    {.name = "ATF16V8B(16R4)", .acols = 32, .arows = 64, .archw = 8, .archn = 1, .uesfuses = 64, .ptdfuses = 74, .adaptor = " "},     {.name = "ATF16V8B(16R6)", .acols = 32, .arows = 64, .archw = 8, .archn = 1, .uesfuses = 64, .ptdfuses = 74, .adaptor = " "},
    {.name = "ATF16V8B(16R8)", .acols = 32, .arows = 64, .archw = 8, .archn = 1, .uesfuses = 64, .ptdfuses = 74, .adaptor = " "},     {.name = "ATF16V8B(16L8)", .acols = 32, .arows = 64, .archw = 8, .archn = 1, .uesfuses = 64, .ptdfuses = 74, .adaptor = " "},
};
constexpr TypeRow kTiTypes[] = {
    {.name = "TIBFPLS506", .acols = 110, .arows = 97, .archw = 10, .archn = 1, .uesfuses = 0, .ptdfuses = 0, .adaptor = " "},
    {.name = "TIBPSG507", .acols = 92, .arows = 80, .archw = 10, .archn = 1, .uesfuses = 0, .ptdfuses = 0, .adaptor = " "},
};
constexpr TypeRow kPhilipsTypes[] = {
    {.name = "PLV750", .acols = 84, .arows = 171, .archw = 30, .archn = 3, .uesfuses = 0, .ptdfuses = 0, .adaptor = " "},
    {.name = "ABT(PLQ)22V10", .acols = 44, .arows = 132, .archw = 20, .archn = 2, .uesfuses = 0, .ptdfuses = 0, .adaptor = " "},
    {.name = "LVT(P3Q)22V10", .acols = 44, .arows = 132, .archw = 20, .archn = 2, .uesfuses = 0, .ptdfuses = 0, .adaptor = " "},
};
constexpr device::MakerEntry<TypeRow> kMakers[] = {
    {.name = "LATTICE", .types = kLatticeTypes}, {.name = "ATMEL", .types = kAtmelTypes}, {.name = "TI", .types = kTiTypes}, {.name = "PHILIPS", .types = kPhilipsTypes}};

// The ATF16V8B mode types: AC1 bits 0-7 as a byte (bit 7 is AC1(0)), SYN.
struct ModePreset {
  int type;
  std::uint8_t ac1;
  char syn;
};
constexpr ModePreset kModePresets[] = {{6, 0xC3, '0'}, {7, 0x81, '0'}, {8, 0x00, '0'}, {9, 0xFF, '1'}};
constexpr std::uint32_t kXorUes = 2048, kAc1 = 2120, kPtd = 2128, kSyn = 2192, kAc0 = 2193;

}  // namespace

device::TypeTables<TypeRow> type_tables() { return device::TypeTables<TypeRow>::counted(kMakers, 4); }

const TypeRow* type_row(int maker, int type) {
  if (maker < 0 || maker >= int(std::size(kMakers))) return nullptr;
  const auto types = kMakers[std::size_t(maker)].types;
  return type >= 0 && std::size_t(type) < types.size() ? &types[std::size_t(type)] : nullptr;
}

Layout layout(const TypeRow& row, int isptype) {
  Layout l;
  l.row = row;
  l.isptype = isptype;
  l.array_end = std::uint32_t(row.acols * row.arows);
  const auto ues = std::uint32_t(row.uesfuses), archw = std::uint32_t(row.archw);
  if (isptype == kIspGds18) {
    l.ues = l.array_end;
    l.arch = l.array_end + ues;
    l.ptd = l.array_end + ues + archw;
  } else {
    l.arch = l.array_end;
    l.ues = l.array_end + archw;
    l.ptd = l.array_end + archw + ues;
  }
  l.fuse_count = l.array_end + archw * std::uint32_t(row.archn) + ues + std::uint32_t(row.ptdfuses);
  return l;
}

void preset_v8_arch(std::span<std::uint8_t> map, int maker, int type) {
  if (maker != kAtmel || map.size() <= kAc0) return;
  for (const ModePreset& p : kModePresets) {
    if (p.type != type) continue;
    std::fill(map.begin() + kXorUes, map.begin() + kAc1, std::uint8_t('0'));
    for (int b = 0; b < 8; ++b) map[kAc1 + std::uint32_t(b)] = (p.ac1 >> (7 - b)) & 1 ? '1' : '0';
    std::fill(map.begin() + kPtd, map.begin() + kSyn, std::uint8_t('1'));
    map[kSyn] = std::uint8_t(p.syn);
    map[kAc0] = '1';
  }
}

}  // namespace atf22v10
