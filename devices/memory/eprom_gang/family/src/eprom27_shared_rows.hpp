#pragma once
// The makers whose rows 27c512-gang and eprom-27c512 list alike, closed by the empty row,
// and the runs of rows both list for a maker whose lists differ elsewhere, joined with
// each program's own rows by closed_rows. A row: name, size in bytes, Vpp index, speed
// code, pins of the package, size class.

#include <algorithm>
#include <array>
#include <cstddef>

#include "eprom_gang_family/gang27.hpp"

namespace eprom_gang_family::shared_rows {

// The rows of the pieces in order, closed by the empty row.
template <std::size_t... N>
constexpr std::array<Gang27Row, (N + ...) + 1> closed_rows(const Gang27Row (&... pieces)[N]) {
  std::array<Gang27Row, (N + ...) + 1> rows{};
  std::size_t at = 0;
  ((std::copy(pieces, pieces + N, rows.begin() + std::ptrdiff_t(at)), at += N), ...);
  return rows;
}

// INTEL up to the D27/C512, and from the D87C257 on (the D87C64 and D87C256 between
// them are of a size class of each program's own).
inline constexpr Gang27Row kIntelFirstRows[] = {
    {"B2716", 0x800, 1, 1, 24, 0},
    {"D2732", 0x1000, 1, 1, 24, 1},
    {"D2732A", 0x1000, 2, 1, 24, 1},
    {"D2764", 0x2000, 2, 1, 28, 2},
    {"D2764A/C64", 0x2000, 3, 1, 28, 2},
    {"D27128", 0x4000, 2, 1, 28, 3},
    {"D27128A", 0x4000, 3, 1, 28, 3},
    {"D27/C256", 0x8000, 4, 2, 28, 4},
    {"D27/C512", 0x10000, 4, 2, 28, 5},
};
inline constexpr Gang27Row kIntelLastRows[] = {
    {"D87C257", 0x8000, 4, 2, 28, 4},
    {"D27C128", 0x4000, 4, 2, 28, 3},
    {"D68C257", 0x8000, 4, 2, 28, 4},
};
// SGS-THOMSON after its 2716.
inline constexpr Gang27Row kSgsThomsonRows[] = {
    {"TS27/C32", 0x1000, 1, 1, 24, 1},
    {"M2732A", 0x1000, 2, 1, 24, 1},
    {"TS2764", 0x2000, 2, 1, 28, 2},
    {"27/C64A", 0x2000, 3, 1, 28, 2},
    {"M27128A", 0x4000, 3, 1, 28, 3},
    {"M27256/C256B", 0x8000, 4, 2, 28, 4},
    {"M27/C512", 0x10000, 4, 2, 28, 5},
    {"M87C257", 0x8000, 4, 2, 28, 4},
    {"M87C512", 0x10000, 4, 2, 28, 5},
};
// TI up to its 2516 (eprom-27c512 lists its 2532 and 2564 classes after them).
inline constexpr Gang27Row kTiRows[] = {
    {"2732", 0x1000, 1, 1, 24, 1},
    {"2732A", 0x1000, 2, 1, 24, 1},
    {"27C32/PC32", 0x1000, 5, 4, 24, 1},
    {"2764", 0x2000, 2, 1, 28, 2},
    {"27C64/PC64", 0x2000, 5, 4, 28, 2},
    {"27128", 0x4000, 2, 1, 28, 3},
    {"27C128/PC128", 0x4000, 5, 4, 28, 3},
    {"27C/PC256/87C257", 0x8000, 5, 4, 28, 4},
    {"27C512/PC512", 0x10000, 5, 4, 28, 5},
    {"2516", 0x800, 1, 1, 24, 0},
};
// TOSHIBA from the TMM27128A on.
inline constexpr Gang27Row kToshibaRows[] = {
    {"TMM27128A", 0x4000, 3, 1, 28, 3},
    {"27256A/57256AD", 0x8000, 4, 2, 28, 4},
    {"TMM27512", 0x10000, 4, 2, 28, 5},
    {"TMM27256D", 0x8000, 2, 1, 28, 4},
    {"TC57256D/AD", 0x8000, 3, 1, 28, 4},
    {"TC54256AP", 0x8000, 4, 2, 28, 4},
    {"TC57512AD", 0x10000, 4, 2, 28, 5},
    {"TC54512AP", 0x10000, 4, 2, 28, 5},
};

inline constexpr Gang27Row kGenericRows[] = {
    {"x16", 0x800, 1, 1, 24, 0},
    {"x16B", 0x800, 3, 1, 24, 0},
    {"x32", 0x1000, 1, 1, 24, 1},
    {"x32A", 0x1000, 2, 1, 24, 1},
    {"x32B", 0x1000, 3, 1, 24, 1},
    {"x64", 0x2000, 2, 1, 28, 2},
    {"x64A", 0x2000, 3, 1, 28, 2},
    {"x128", 0x4000, 2, 1, 28, 3},
    {"x128A", 0x4000, 3, 1, 28, 3},
    {"x256", 0x8000, 4, 2, 28, 4},
    {"x256HV", 0x8000, 2, 1, 28, 4},
    {"x512", 0x10000, 4, 2, 28, 5},
    {"x512HV", 0x10000, 2, 1, 28, 5},
    {},
};
inline constexpr Gang27Row kAmdMmiRows[] = {
    {"2716", 0x800, 1, 1, 24, 0},
    {"2716B", 0x800, 3, 1, 24, 0},
    {"2732", 0x1000, 1, 1, 24, 1},
    {"2732A", 0x1000, 2, 1, 24, 1},
    {"2732B", 0x1000, 3, 1, 24, 1},
    {"2764", 0x2000, 3, 1, 28, 2},
    {"2764A/AP/C64", 0x2000, 3, 1, 28, 2},
    {"27128", 0x4000, 2, 1, 28, 3},
    {"27128A/AP/C128", 0x4000, 3, 1, 28, 3},
    {"27C256/P/H256", 0x8000, 4, 2, 28, 4},
    {"27256HV", 0x8000, 2, 1, 28, 4},
    {"27512/C512/L", 0x10000, 4, 2, 28, 5},
    {"27512HV", 0x10000, 2, 1, 28, 5},
    {},
};
inline constexpr Gang27Row kCatalystRows[] = {
    {"CAT2764A", 0x2000, 3, 1, 28, 2},
    {"CAT27128A", 0x4000, 3, 1, 28, 3},
    {"CAT27/HC256/L", 0x8000, 4, 2, 28, 4},
    {"CAT27512", 0x10000, 4, 2, 28, 5},
    {},
};
inline constexpr Gang27Row kFujitsuRows[] = {
    {"MBM8516", 0x800, 1, 1, 24, 0},
    {"MBM2732/8532", 0x1000, 1, 1, 24, 1},
    {"MBM27/C32A", 0x1000, 2, 1, 24, 1},
    {"MBM2764", 0x2000, 2, 1, 28, 2},
    {"MBM27C64", 0x2000, 2, 1, 28, 2},
    {"MBM27128", 0x4000, 2, 1, 28, 3},
    {"MBM27C128", 0x4000, 2, 1, 28, 3},
    {"MBM27256/C256A", 0x8000, 4, 2, 28, 4},
    {"MBM27C256H", 0x8000, 2, 1, 28, 4},
    {"MBM27C512", 0x10000, 4, 2, 28, 5},
    {},
};
inline constexpr Gang27Row kHitachiRows[] = {
    {"462716", 0x800, 1, 1, 24, 0},
    {"462732", 0x1000, 1, 1, 24, 1},
    {"48/462732A", 0x1000, 2, 1, 24, 1},
    {"482764/27C64", 0x2000, 2, 1, 28, 2},
    {"4827128", 0x4000, 2, 1, 28, 3},
    {"HN27128AG", 0x4000, 3, 1, 28, 3},
    {"27/C256G/AG/HG", 0x8000, 4, 2, 28, 4},
    {"27512P/G/C512G", 0x10000, 4, 2, 28, 5},
    {},
};
inline constexpr Gang27Row kHyundaiRows[] = {
    {"27C64", 0x2000, 3, 1, 28, 2},
    {},
};
inline constexpr Gang27Row kMatsushitaRows[] = {
    {"2764", 0x2000, 2, 1, 28, 2},
    {"27128", 0x4000, 2, 1, 28, 3},
    {},
};
inline constexpr Gang27Row kMitsubishiRows[] = {
    {"M5L2716", 0x800, 1, 1, 24, 0},
    {"M5L2732", 0x1000, 1, 1, 24, 1},
    {"M5L2764", 0x2000, 2, 1, 28, 2},
    {"27128/27C128K", 0x4000, 2, 1, 28, 3},
    {"M5L27C128", 0x4000, 3, 1, 28, 3},
    {"27K/C256/AK", 0x8000, 4, 2, 28, 4},
    {"27512/C512AK", 0x10000, 4, 2, 28, 5},
    {},
};
inline constexpr Gang27Row kMostekRows[] = {
    {"2716", 0x800, 1, 1, 24, 0},
    {},
};
inline constexpr Gang27Row kMxicRows[] = {
    {"MX27C256", 0x8000, 4, 2, 28, 4},
    {"MX27C512", 0x10000, 4, 2, 28, 5},
    {},
};
inline constexpr Gang27Row kNecRows[] = {
    {"D2716", 0x800, 1, 1, 24, 0},
    {"D2732", 0x1000, 1, 1, 24, 1},
    {"D2732A", 0x1000, 2, 1, 24, 1},
    {"D2732B", 0x1000, 3, 1, 24, 1},
    {"D2764", 0x2000, 2, 1, 28, 2},
    {"D27C64", 0x2000, 3, 1, 28, 2},
    {"D27128", 0x4000, 2, 1, 28, 3},
    {"D27/C256", 0x8000, 2, 1, 28, 4},
    {"D27C512", 0x10000, 4, 2, 28, 5},
    {"D27C256A", 0x8000, 4, 2, 28, 4},
    {},
};
inline constexpr Gang27Row kOkiRows[] = {
    {"MSM2716", 0x800, 1, 1, 24, 0},
    {"MSM2764AS", 0x2000, 2, 1, 28, 2},
    {"MSM2764A", 0x2000, 3, 1, 28, 2},
    {"MSM27128AS", 0x4000, 2, 1, 28, 3},
    {"MSM27128A", 0x4000, 3, 1, 28, 3},
    {"MSM27256AS", 0x8000, 4, 2, 28, 4},
    {"MSM27512AS", 0x10000, 4, 2, 28, 5},
    {"MSM27C64AS", 0x2000, 2, 1, 28, 2},
    {"MSM27C128AS", 0x4000, 2, 1, 28, 3},
    {"MSM27C256ZB", 0x8000, 4, 2, 28, 4},
    {"MSM27C256ZC", 0x8000, 4, 2, 28, 4},
    {"MSM27C256H", 0x8000, 4, 2, 28, 4},
    {},
};
inline constexpr Gang27Row kRicohRows[] = {
    {"27C32", 0x1000, 2, 1, 24, 1},
    {"27C64", 0x2000, 2, 1, 28, 2},
    {"27C256", 0x8000, 4, 2, 28, 4},
    {},
};
inline constexpr Gang27Row kSeeqRows[] = {
    {"DQ2764", 0x2000, 2, 1, 28, 2},
    {"DQ27128", 0x4000, 2, 1, 28, 3},
    {"DQ27C256", 0x8000, 4, 2, 28, 4},
    {"82005", 0x2000, 2, 1, 28, 2},
    {"82025", 0x4000, 2, 1, 28, 3},
    {"86063", 0x8000, 4, 2, 28, 4},
    {},
};
inline constexpr Gang27Row kPhilipsRows[] = {
    {"27C64A", 0x2000, 4, 2, 28, 2},
    {"27C128", 0x4000, 4, 2, 28, 3},
    {"27C256", 0x8000, 4, 2, 28, 4},
    {"27C512", 0x10000, 4, 2, 28, 5},
    {},
};
inline constexpr Gang27Row kSmosRows[] = {
    {"27C64H", 0x2000, 3, 1, 28, 2},
    {"27128H", 0x4000, 3, 1, 28, 3},
    {"27C256H", 0x8000, 4, 2, 28, 4},
    {},
};
inline constexpr Gang27Row kVlsiRows[] = {
    {"VT27C64", 0x2000, 3, 1, 28, 2},
    {"VT27C128", 0x4000, 3, 1, 28, 3},
    {"VT27C256", 0x8000, 4, 2, 28, 4},
    {"VT27C512", 0x10000, 4, 2, 28, 5},
    {},
};
inline constexpr Gang27Row kWsiRows[] = {
    {"WS27C64F", 0x2000, 6, 8, 28, 2},
    {"WS57C64F", 0x2000, 6, 8, 28, 2},
    {"WS27C128F", 0x4000, 6, 8, 28, 3},
    {"WS57C128F", 0x4000, 6, 8, 28, 3},
    {"WS57C128FB", 0x4000, 4, 8, 28, 3},
    {"WS57C256FB", 0x8000, 4, 8, 28, 4},
    {"WS57C256F-55", 0x8000, 3, 8, 28, 4},
    {"WS57C256F-35", 0x8000, 3, 8, 28, 4},
    {"WS27C256F", 0x8000, 3, 8, 28, 4},
    {"WS27C256L", 0x8000, 4, 8, 28, 4},
    {"WS27C512L", 0x10000, 4, 8, 28, 5},
    {"WS27C512F", 0x10000, 4, 8, 28, 5},
    {},
};
inline constexpr Gang27Row kSonyRows[] = {
    {"CXK27C256", 0x8000, 4, 2, 28, 4},
    {"CXK27C512", 0x10000, 4, 2, 28, 5},
    {},
};
inline constexpr Gang27Row kIctRows[] = {
    {"27CX256", 0x8000, 4, 2, 28, 4},
    {},
};
inline constexpr Gang27Row kOmniWaveRows[] = {
    {"27C256", 0x8000, 4, 2, 28, 4},
    {},
};

}  // namespace eprom_gang_family::shared_rows
