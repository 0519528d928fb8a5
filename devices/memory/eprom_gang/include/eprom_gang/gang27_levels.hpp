#pragma once
// The level and pulse tables of 27c512-gang: the Vpp and Vcc codes by index, `dlytab`
// (the pulse of each speed code), and the types read with the slow form of
// read_data_timed.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "eprom_gang/engine27.hpp"

namespace eprom_gang {

// Vpp "", 25, 21, 12.5, 12.75, 13.0, 13.5 V; Vcc 4.75, 5.0, 5.25, 6.0, 6.25, 6.0, 6.5, 5.6 V.
inline constexpr std::array<std::uint16_t, 7> kGang27Vppda = {50, 255, 215, 127, 130, 132, 137};
inline constexpr std::array<std::uint16_t, 8> kGang27Vcpda = {119, 125, 132, 152, 157, 152, 163, 140};
// NORMAL, INTL, QUICK, INTR, FLASH, CYPRESS, MOTOROLA, NS CMOS, WSI.
inline constexpr std::array<std::optional<port::DelayId>, 9> kGang27Dlytab = {
    port::DelayId::dly50m, port::DelayId::dly1m, port::DelayId::dly01m, port::DelayId::dly1m, port::DelayId::dly01m,
    port::DelayId::dly02m, port::DelayId::dly1m, port::DelayId::dly05m, port::DelayId::dly02m};

// (maker, type) of the slow read form.
inline constexpr std::pair<std::uint8_t, std::uint8_t> kGang27ReadVariant1[] = {
    {0, 0},  {0, 1},  {0, 9},  {1, 0},  {1, 1},  {1, 9},  {2, 2},  {2, 5},  {2, 8},  {3, 2},  {4, 0},
    {4, 7},  {5, 0},  {5, 6},  {7, 0},  {7, 7},  {7, 10}, {9, 2},  {10, 0}, {10, 5}, {11, 0}, {12, 0},
    {13, 0}, {13, 9}, {14, 0}, {14, 1}, {14, 6}, {14, 7}, {14, 8}, {14, 12}, {14, 13}, {15, 0}, {15, 5},
    {15, 9}, {15, 10}, {15, 11}, {16, 2}, {17, 2}, {17, 5}, {18, 0}, {18, 6}, {18, 8}, {19, 2}, {20, 2},
    {21, 7}, {21, 9}, {22, 5}, {23, 2}, {24, 5}, {24, 6}, {24, 7}, {24, 8}, {24, 9}, {25, 0}, {26, 0},
    {27, 0}, {28, 0}};

inline Gang27Levels gang27_levels(int wsi_maker, int ns_maker) {
  return {kGang27Vppda, kGang27Vcpda, kGang27Dlytab, wsi_maker, ns_maker, kGang27ReadVariant1};
}

}  // namespace eprom_gang
