#pragma once
// The GAL26CV12 as its edit mode behaves: the row-serial GAL part of gal22v10.hpp with
// the GAL26CV12's rows (52 array rows of 122 cells, 24 architecture cells, UES row 52,
// product-term row 53, a 64-bit signature in row 58, security row 61), alone in the
// single socket of the 28-pin adaptor. The signature holds the algorithm code in byte 1,
// the device code (58h, or 59h for the parts with the product-term row) in byte 2 and
// the maker code A1h in byte 3; with algorithm code 5 the part's own programming values
// are in bytes 4 to 6 (erase width, program pulse width and Vpp as table indexes).

#include <cstdint>
#include <memory>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/pld/gal22v10.hpp"

namespace sim::chips {

inline constexpr std::uint8_t kGal26cv12Device = 0x58, kGal26cv12PtDevice = 0x59;

// A blank part with the data sheet's values of the algorithm code; with code 5 those
// its PES bytes 4 to 6 give (indexes past the data sheet's tables keep code 0's).
Gal22v10Part gal26cv12_part(int algorithm, std::uint8_t device = kGal26cv12Device,
                            std::array<std::uint8_t, 3> pes = {0x0C, 0x00, 0x00});

// Parts by name (sim/part_description.hpp's grammar):
//   gal26cv12            a blank part (algorithm code 0, device code 58h)
//   gal26cv12:P          the part P, or "-" for an empty socket
// Kind: lattice. Its own flags: algo=N (0-127), maker=HH (the maker code shown),
// pes=HHHHHH (signature bytes 4, 5 and 6). The shared faults: id=HH (the device code),
// stuck=ROW.CELL, slow=ROW.CELL (row -1: an architecture cell), pulse=MS, secured.
std::unique_ptr<ChipModel> make_gal26cv12_chip(std::string_view name);

}  // namespace sim::chips
