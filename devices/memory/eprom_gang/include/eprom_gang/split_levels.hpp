#pragma once
// The level and pulse tables of eprom-27c512: the Vpp and Vcc codes by index, `dlytab`
// (the pulse of each speed code), and the types read with E3h bit 3 alone.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "eprom_gang/engine_split.hpp"
#include "eprom_gang/gang27_levels.hpp"

namespace eprom_gang {

// Vpp "", 25, 21, 12.5, 12.75, 13.0, 13.5, 12, 11.5, 11.75 V;
// Vcc 4.75, 5.0, 5.25, 6.0, 6.25, 6.0 (code 107), 5.5, 6.5, 5.6 V.
inline constexpr std::array<std::uint16_t, 10> kSplitVppda = {50, 250, 210, 125, 128, 130, 135, 120, 115, 118};
inline constexpr std::array<std::uint16_t, 9> kSplitVcpda = {119, 125, 132, 150, 156, 107, 137, 163, 140};

inline constexpr std::pair<std::uint8_t, std::uint8_t> kSplitReadVariant1[] = {
    {0, 0},   {0, 1},   {0, 9},   {1, 0},   {1, 1},   {1, 9},   {2, 2},   {2, 4},   {2, 6},   {3, 2},
    {5, 0},   {5, 7},   {6, 0},   {6, 6},   {8, 0},   {8, 7},   {8, 10},  {8, 11},  {8, 13},  {10, 2},
    {11, 0},  {11, 5},  {12, 0},  {14, 0},  {14, 9},  {15, 0},  {15, 1},  {15, 6},  {15, 7},  {15, 8},
    {15, 12}, {15, 13}, {16, 0},  {16, 5},  {16, 9},  {16, 10}, {16, 11}, {17, 2},  {18, 2},  {19, 2},
    {20, 0},  {20, 6},  {20, 8},  {21, 7},  {21, 9},  {21, 10}, {21, 11}, {23, 5},  {23, 6},  {23, 7},
    {23, 8},  {23, 9},  {24, 2},  {25, 2},  {25, 5},  {26, 0},  {27, 0},  {28, 0},  {29, 0}};

// The makers by their menu position.
inline constexpr int kSplitCatalyst = 3, kSplitCypress = 4, kSplitMotorola = 13, kSplitNs = 15, kSplitTi = 21,
                     kSplitWsi = 23;

inline SplitLevels split_levels() {
  return {kSplitVppda, kSplitVcpda,   kGang27Dlytab, kSplitCypress, kSplitMotorola,
          kSplitNs,    kSplitTi,      kSplitWsi,     kSplitReadVariant1};
}

}  // namespace eprom_gang
