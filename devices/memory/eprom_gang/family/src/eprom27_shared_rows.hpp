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
    {.name = "B2716", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "D2732", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "D2732A", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "D2764", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "D2764A/C64", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "D27128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "D27128A", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "D27/C256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "D27/C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
};
inline constexpr Gang27Row kIntelLastRows[] = {
    {.name = "D87C257", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "D27C128", .size = 0x4000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 3},
    {.name = "D68C257", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
};
// SGS-THOMSON after its 2716.
inline constexpr Gang27Row kSgsThomsonRows[] = {
    {.name = "TS27/C32", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "M2732A", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "TS2764", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "27/C64A", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "M27128A", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "M27256/C256B", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "M27/C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {.name = "M87C257", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "M87C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
};
// TI up to its 2516 (eprom-27c512 lists its 2532 and 2564 classes after them).
inline constexpr Gang27Row kTiRows[] = {
    {.name = "2732", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "2732A", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "27C32/PC32", .size = 0x1000, .vpp = 5, .speed = 4, .pins = 24, .sizeclass = 1},
    {.name = "2764", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "27C64/PC64", .size = 0x2000, .vpp = 5, .speed = 4, .pins = 28, .sizeclass = 2},
    {.name = "27128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "27C128/PC128", .size = 0x4000, .vpp = 5, .speed = 4, .pins = 28, .sizeclass = 3},
    {.name = "27C/PC256/87C257", .size = 0x8000, .vpp = 5, .speed = 4, .pins = 28, .sizeclass = 4},
    {.name = "27C512/PC512", .size = 0x10000, .vpp = 5, .speed = 4, .pins = 28, .sizeclass = 5},
    {.name = "2516", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
};
// TOSHIBA from the TMM27128A on.
inline constexpr Gang27Row kToshibaRows[] = {
    {.name = "TMM27128A", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "27256A/57256AD", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "TMM27512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {.name = "TMM27256D", .size = 0x8000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 4},
    {.name = "TC57256D/AD", .size = 0x8000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 4},
    {.name = "TC54256AP", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "TC57512AD", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {.name = "TC54512AP", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
};

inline constexpr Gang27Row kGenericRows[] = {
    {.name = "x16", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "x16B", .size = 0x800, .vpp = 3, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "x32", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "x32A", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "x32B", .size = 0x1000, .vpp = 3, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "x64", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "x64A", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "x128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "x128A", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "x256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "x256HV", .size = 0x8000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 4},
    {.name = "x512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {.name = "x512HV", .size = 0x10000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kAmdMmiRows[] = {
    {.name = "2716", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "2716B", .size = 0x800, .vpp = 3, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "2732", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "2732A", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "2732B", .size = 0x1000, .vpp = 3, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "2764", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "2764A/AP/C64", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "27128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "27128A/AP/C128", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "27C256/P/H256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "27256HV", .size = 0x8000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 4},
    {.name = "27512/C512/L", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {.name = "27512HV", .size = 0x10000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kCatalystRows[] = {
    {.name = "CAT2764A", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "CAT27128A", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "CAT27/HC256/L", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "CAT27512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kFujitsuRows[] = {
    {.name = "MBM8516", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "MBM2732/8532", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "MBM27/C32A", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "MBM2764", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "MBM27C64", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "MBM27128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "MBM27C128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "MBM27256/C256A", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "MBM27C256H", .size = 0x8000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 4},
    {.name = "MBM27C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kHitachiRows[] = {
    {.name = "462716", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "462732", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "48/462732A", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "482764/27C64", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "4827128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "HN27128AG", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "27/C256G/AG/HG", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "27512P/G/C512G", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kHyundaiRows[] = {
    {.name = "27C64", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {},
};
inline constexpr Gang27Row kMatsushitaRows[] = {
    {.name = "2764", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "27128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {},
};
inline constexpr Gang27Row kMitsubishiRows[] = {
    {.name = "M5L2716", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "M5L2732", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "M5L2764", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "27128/27C128K", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "M5L27C128", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "27K/C256/AK", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "27512/C512AK", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kMostekRows[] = {
    {.name = "2716", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
    {},
};
inline constexpr Gang27Row kMxicRows[] = {
    {.name = "MX27C256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "MX27C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kNecRows[] = {
    {.name = "D2716", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "D2732", .size = 0x1000, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "D2732A", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "D2732B", .size = 0x1000, .vpp = 3, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "D2764", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "D27C64", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "D27128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "D27/C256", .size = 0x8000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 4},
    {.name = "D27C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {.name = "D27C256A", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {},
};
inline constexpr Gang27Row kOkiRows[] = {
    {.name = "MSM2716", .size = 0x800, .vpp = 1, .speed = 1, .pins = 24, .sizeclass = 0},
    {.name = "MSM2764AS", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "MSM2764A", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "MSM27128AS", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "MSM27128A", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "MSM27256AS", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "MSM27512AS", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {.name = "MSM27C64AS", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "MSM27C128AS", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "MSM27C256ZB", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "MSM27C256ZC", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "MSM27C256H", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {},
};
inline constexpr Gang27Row kRicohRows[] = {
    {.name = "27C32", .size = 0x1000, .vpp = 2, .speed = 1, .pins = 24, .sizeclass = 1},
    {.name = "27C64", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "27C256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {},
};
inline constexpr Gang27Row kSeeqRows[] = {
    {.name = "DQ2764", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "DQ27128", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "DQ27C256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "82005", .size = 0x2000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "82025", .size = 0x4000, .vpp = 2, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "86063", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {},
};
inline constexpr Gang27Row kPhilipsRows[] = {
    {.name = "27C64A", .size = 0x2000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 2},
    {.name = "27C128", .size = 0x4000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 3},
    {.name = "27C256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "27C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kSmosRows[] = {
    {.name = "27C64H", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "27128H", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "27C256H", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {},
};
inline constexpr Gang27Row kVlsiRows[] = {
    {.name = "VT27C64", .size = 0x2000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 2},
    {.name = "VT27C128", .size = 0x4000, .vpp = 3, .speed = 1, .pins = 28, .sizeclass = 3},
    {.name = "VT27C256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "VT27C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kWsiRows[] = {
    {.name = "WS27C64F", .size = 0x2000, .vpp = 6, .speed = 8, .pins = 28, .sizeclass = 2},
    {.name = "WS57C64F", .size = 0x2000, .vpp = 6, .speed = 8, .pins = 28, .sizeclass = 2},
    {.name = "WS27C128F", .size = 0x4000, .vpp = 6, .speed = 8, .pins = 28, .sizeclass = 3},
    {.name = "WS57C128F", .size = 0x4000, .vpp = 6, .speed = 8, .pins = 28, .sizeclass = 3},
    {.name = "WS57C128FB", .size = 0x4000, .vpp = 4, .speed = 8, .pins = 28, .sizeclass = 3},
    {.name = "WS57C256FB", .size = 0x8000, .vpp = 4, .speed = 8, .pins = 28, .sizeclass = 4},
    {.name = "WS57C256F-55", .size = 0x8000, .vpp = 3, .speed = 8, .pins = 28, .sizeclass = 4},
    {.name = "WS57C256F-35", .size = 0x8000, .vpp = 3, .speed = 8, .pins = 28, .sizeclass = 4},
    {.name = "WS27C256F", .size = 0x8000, .vpp = 3, .speed = 8, .pins = 28, .sizeclass = 4},
    {.name = "WS27C256L", .size = 0x8000, .vpp = 4, .speed = 8, .pins = 28, .sizeclass = 4},
    {.name = "WS27C512L", .size = 0x10000, .vpp = 4, .speed = 8, .pins = 28, .sizeclass = 5},
    {.name = "WS27C512F", .size = 0x10000, .vpp = 4, .speed = 8, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kSonyRows[] = {
    {.name = "CXK27C256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {.name = "CXK27C512", .size = 0x10000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 5},
    {},
};
inline constexpr Gang27Row kIctRows[] = {
    {.name = "27CX256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {},
};
inline constexpr Gang27Row kOmniWaveRows[] = {
    {.name = "27C256", .size = 0x8000, .vpp = 4, .speed = 2, .pins = 28, .sizeclass = 4},
    {},
};

}  // namespace eprom_gang_family::shared_rows
