#include "cy7c330/report.hpp"

#include <array>
#include <cstdio>

#include "cy7c330/driver.hpp"

namespace cy7c330 {

namespace {

struct PinPair {
  int index, when_high, otherwise;
};

constexpr PinPair kP1[] = {{0, 2, 28},  {1, 3, 27},  {2, 6, 24},  {3, 7, 23},  {4, 9, 20},   {5, 10, 19},
                           {6, 11, 18}, {7, 12, 17}, {8, 4, 26},  {9, 5, 25},  {14, 13, 16}, {15, 14, 15}};
constexpr PinPair kP2[] = {{0, 2, 28},  {1, 3, 27},  {2, 4, 26},  {3, 5, 25},  {4, 6, 24},   {5, 7, 23},
                           {6, 9, 20},  {7, 10, 19}, {8, 11, 18}, {9, 12, 17}, {10, 13, 16}, {11, 14, 15}};
constexpr PinPair kP3[] = {{0, 28, 2},  {1, 27, 3},  {2, 24, 6},  {3, 23, 7},  {4, 20, 9},   {5, 19, 10},
                           {6, 18, 11}, {7, 17, 12}, {8, 26, 4},  {9, 25, 5},  {14, 16, 13}, {15, 15, 14}};
constexpr PinPair kP4[] = {{0, 28, 1},  {1, 27, 2},  {2, 26, 3},  {3, 25, 4},  {4, 24, 5},   {5, 23, 6},
                           {6, 20, 7},  {7, 19, 9},  {8, 18, 10}, {9, 17, 11}, {10, 16, 12}, {11, 15, 13},
                           {12, 14, 14}};
// The single-bit words of the CY7C332 (digit 9): the digit told and the pin.
constexpr std::array<std::array<int, 2>, 5> kP3a{{{0, 1}, {1, 1}, {3, 1}, {8, 27}, {8, 16}}};

template <std::size_t N>
int lookup(const PinPair (&table)[N], int index, bool high) {
  for (const PinPair& p : table)
    if (p.index == index) return high ? p.when_high : p.otherwise;
  return 0;
}

std::string format(const char* f, int value) {
  char text[64];
  std::snprintf(text, sizeof text, f, value);
  return text;
}

}  // namespace

int macrocell_pin(Kind kind, int code, int index, int digit) {
  const bool c332 = kind == Kind::Cy7c332;
  const bool high = c332 ? digit > 3 : digit == 4;
  if (code == kArchFuse) {
    if (!c332) return lookup(kP1, index, high);
    if (digit == 9) return index >= 0 && index < 5 ? kP3a[std::size_t(index)][1] : 0;
    return lookup(kP3, index, high);
  }
  return c332 ? lookup(kP4, index, high) : lookup(kP2, index, high);
}

std::vector<std::string> result_lines(Kind kind, Position where, int code) {
  const bool c332 = kind == Kind::Cy7c332;
  switch (code) {
    case kOk: return {"Ok"};
    case kSecurityFailed: return {"Failed"};
    case kSecured: return {"Security fuse has been programmed !"};
    case kArrayFuse:
      if (c332 && where.second == -1) return {"Error at", format("MISER bit (MB): %03d", where.first)};
      return {"Error at", format("Product term : %03d", where.first), format("Input   line : %03d", where.second)};
    case kArchFuse: {
      if (kind == Kind::Cy7b333b)
        return {"  Error at architecture fuse of", format("MACRO CELL: %2d", where.first),
                format("CONTROL   TERM: C%1d", where.second)};
      const int pin = macrocell_pin(kind, code, where.first, where.second);
      if (!c332)
        return {"  Error at architecture fuse of", format("MACRO CELL Pin: %2d", pin),
                format("CONTROL   TERM: C%1d", where.second)};
      const int digit = where.second == 9 && where.first >= 0 && where.first < 5 ? kP3a[std::size_t(where.first)][0]
                                                                                 : where.second;
      return {"Error at architecture fuse of", format("MACRO CELL Pin: %2d", pin),
              format("CONTROL   TERM: LC%1d", digit)};
    }
    case kArchCompare: {
      const int pin = macrocell_pin(kind, code, where.first, where.second);
      if (!c332)
        return {"Error at architecture fuse of", format("MACRO CELL Pin: %2d", pin),
                format("CONTROL   TERM: C%1d", where.second)};
      return {"Error at architecture fuse of", format("MACRO CELL Pin: %2d", pin),
              where.second > 3 ? format("CONTROL   TERM: RC%1d", where.second - 4)
                               : format("CONTROL   TERM: LC%1d", where.second)};
    }
    default: return {};
  }
}

void cy_result(console::Console& console, Kind kind, int row, int column, Position where, int code) {
  const std::vector<std::string> lines = result_lines(kind, where, code);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int r = row + int(i);
    if (code == kOk) {
      console.locate(r, column);
      console.vid_puts(lines[i]);
    } else {
      console.attrib(r, column, lines[i], std::uint16_t(0x4F));
    }
  }
  if (code != kOk && !lines.empty()) console.errbeep();
}

}  // namespace cy7c330
