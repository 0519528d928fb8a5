#pragma once
// A PSD4xx or PSD5xx programmable peripheral in the PSD4xx adaptor: a paged EPROM, the
// ZPLD cells and the ACR bytes, each bit erased to 1 and cleared only by programming
// pulses, and a security bit.
//
// The supply is pin 1. A secured part pulls its status pin 4 low while powered and shows
// nothing of its arrays. The programming mode is entered by a low strobe on pin 22, then
// Vop (from 11.5 V) on pin 24, and held while pin 24 keeps at least 4 V. In the mode each
// rise of Vop on pin 21 writes the data pins 9-16 into the control register at address
// 0, 2 or 4 (pins 25-32): register 0 bit 0 selects the EPROM, bit 7 enables ZPLD
// programming; register 2 02h selects the ZPLD, 01h the ACR, 08h the ID byte (at address
// 1); register 4 02h is the EPROM read mode, 08h selects the ZPLD's high nibble. Pin 23
// low drives the selected location onto pins 9-16. Pin 17 high is a programming pulse,
// counted while pin 1 holds at least 6.0 V and pin 24 a programming level: an EPROM
// byte needs 0.1 ms, a ZPLD nibble 1 ms, an ACR byte 10 ms. The EPROM address comes from
// pins 25-32, 33-39 and 5-6 as the adaptor wires the part's size, with E4h bits 5-6 (pins
// 38-39) the page of a 32K type and bit 6 that of a 64K type. The ZPLD cells lie at the
// odd addresses 3 to 261 of each of 20 rows of 512 addresses; its don't-care columns and
// missing bits read 0. The ACR bytes lie at their map (1-39, 65-79, 89-103, 129-167,
// 193-231, odd); their bits fixed at 1 read 1, the bit 0 of the first group's fixed
// bytes reads 0. ACR byte 34 bit 0 (address 101) programmed to 0 secures the part from
// its next power-up on.
//
// Names (DEVPROG_SIM_CHIP), in the grammar of sim/part_description.hpp:
//   psd4xx                 a blank part of the selected type
//   psd4xx:-               an empty socket
//   psd4xx:blank+FLAGS     with faults: id=HH (the ID byte, F6h unless given; FCh has
//                          half the pages), stuck=ADDR.BIT (an EPROM cell of page 0 that
//                          never programs), secured (the security bit already set),
//                          marginal=ADDR.BIT (an EPROM cell of page 0 that reads
//                          unprogrammed at 5.4 V or more while pin 24 is below the
//                          programming level: it fails only the verify); ADDR decimal

#include <cstdint>
#include <memory>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

// Supply 4.5-6.5 V on pin 1, 7.0 V at most; Vop on pins 24 and 21 at most 13.5 V, a
// programming level from 11.5 V on, 1 ms after the supply is up; every other pin at most
// 7.0 V.
PartRules psd4_rules();

inline constexpr std::uint8_t kPsd4DefaultId = 0xF6;

// eprom_bytes: 32K, 64K or 128K a page.
std::unique_ptr<ChipModel> make_psd4xx(std::uint32_t eprom_bytes, std::string_view description, std::string& error);

}  // namespace sim::chips
