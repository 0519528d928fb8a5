#pragma once
// The level and pulse tables of the two four-socket EPROM programs: the Vpp and Vcc codes
// by index, and `dlytab`, the pulse of each speed code (nothing: no such code).

#include <array>
#include <cstdint>
#include <optional>

#include "eprom_gang/engine16.hpp"
#include "eprom_gang/engine32.hpp"
#include "port/delays.hpp"

namespace eprom_gang {

using port::DelayId;

// Vpp "", 12.5, 12.75, 13.0, 13.5, 12 V; Vcc 4.75, 5.0, 5.25, 6.0, 6.25, 6.5, 5.5 V.
inline constexpr std::array<std::uint16_t, 6> kEprom32Vppda = {50, 125, 128, 130, 135, 120};
inline constexpr std::array<std::uint16_t, 7> kEprom32Vcpda = {119, 125, 132, 150, 156, 163, 139};
// Vpp "", 12.5, 12.75, 13.0, 13.5 V; Vcc as above without 5.5 V.
inline constexpr std::array<std::uint16_t, 5> kEprom16Vppda = {50, 123, 125, 130, 135};
inline constexpr std::array<std::uint16_t, 6> kEprom16Vcpda = {119, 125, 132, 150, 156, 163};

// INTL, QUICK, INTR, FLASH, FLASH1, WSI1, NSCMOS, WSI, HITACHI, FUJITSU, QUICK1, QUICK2, QUICK3.
inline constexpr std::array<std::optional<DelayId>, 14> kEprom32Dlytab = {
    std::nullopt,   DelayId::dly1m,  DelayId::dly01m, DelayId::dly1m,  DelayId::dly01m,
    DelayId::dly1m, DelayId::dly02m, DelayId::dly05m, DelayId::dly1m,  DelayId::dly02m,
    DelayId::dly05m, DelayId::dly50u, DelayId::dly50u, DelayId::dly10u};
// Codes 1 to 11 only; WSI programs with 3 ms pulses here.
inline constexpr std::array<std::optional<DelayId>, 12> kEprom16Dlytab = {
    std::nullopt,   DelayId::dly1m,  DelayId::dly01m, DelayId::dly1m,  DelayId::dly01m, DelayId::dly1m,
    DelayId::dly1m, DelayId::dly05m, DelayId::dly3m,  DelayId::dly02m, DelayId::dly05m, DelayId::dly50u};

inline Eprom32Levels eprom32_levels() { return {kEprom32Vppda, kEprom32Vcpda, kEprom32Dlytab}; }

}  // namespace eprom_gang

namespace eprom_gang {
inline Eprom16Levels eprom16_levels() { return {kEprom16Vppda, kEprom16Vcpda, kEprom16Dlytab}; }
}  // namespace eprom_gang
