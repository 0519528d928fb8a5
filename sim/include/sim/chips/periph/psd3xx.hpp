#pragma once
// A PSD3xx programmable peripheral in the PSD3xx adaptor: an EPROM, the PAD cells (3 or
// 2 bits), four ACR bytes and the PORT bytes, each bit erased to 1 and cleared only by
// programming pulses.
//
// The part's supply is pin 1 (VCC, or the VHH source of the low-voltage parts). Its
// programming mode is entered with Vop on pin 7, address 6 and data 00h while pin 2
// strobes low, then a Vop pulse on pin 5; in the mode each Vop pulse on pin 5 writes a
// control byte: address 0 with 01h, 02h, 04h or 08h selects the EPROM, the PAD, the ACR
// or the PORT; address 2 with 10h makes address 1 read the ID byte. Pin 3 low drives
// the selected location onto the data pins 9-16. Pin 6 high is a programming pulse of
// the data on pins 9-16 into the selected location, counted only while pin 1 is at the
// programming level (at least 6.0 V) and pin 7 holds Vop: an EPROM cell needs a pulse
// of 0.1 ms, a PAD cell 0.2 ms; an ACR or PORT byte is programmed by a pulse of at least
// 10 ms while pin 4 is low. The address comes from pins 21-23 (E2h bits 4-6), 25-32 and
// 33-40 as the adaptor wires the part's size; the PAD index from the same pins.
//
// Names (DEVPROG_SIM_CHIP), in the grammar of sim/part_description.hpp:
//   psd3xx                 a blank part of the selected type
//   psd3xx:-               an empty socket
//   psd3xx:blank+FLAGS     with faults: id=HH (the ID byte, F9h unless given),
//                          stuck=ADDR.BIT (an EPROM cell that never programs),
//                          marginal=ADDR.BIT (an EPROM cell that reads unprogrammed
//                          below 4.75 V: it fails only the low verify level);
//                          ADDR decimal

#include <cstdint>
#include <memory>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

struct Psd3Geometry {
  std::uint32_t eprom_bytes = 0x8000;  // 32K, 64K or 128K
  int pad_cells = 448;                 // 448 (301 group) or 576 (302 group)
  int port_bytes = 5;                  // 5 or 6
};

// Supply 2.4-6.5 V on pin 1 (the low-voltage parts run from 2.4 V), 7.0 V at most; Vop
// on pins 5 and 7 at most 13.5 V, a programming level from 11.5 V on, 1 ms after the
// supply is up and gone 1 ms before it falls; every other pin at most 7.0 V.
PartRules psd3_rules();

inline constexpr std::uint8_t kPsd3DefaultId = 0xF9;

// The model a description names (see above); nothing, with `error` saying why, for a
// description it cannot make; nothing with `error` empty for an empty socket.
std::unique_ptr<ChipModel> make_psd3xx(const Psd3Geometry& geometry, std::string_view description,
                                       std::string& error);

}  // namespace sim::chips
