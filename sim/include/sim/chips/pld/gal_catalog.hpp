#pragma once
// V8 parts by name, for DEVPROG_SIM_CHIP and the tests, in the grammar of
// sim/part_description.hpp:
//   gal16v8 | gal20v8                      four first-generation parts on the gang adaptor
//   gal16v8:S1,S2,S3,S4 (or gal20v8:...)   one part a socket, TEXTOOL 1 first
// Kinds: first | a (first-generation, device code 00h / 20h, or "A" part, 1Ah / 3Ah).
// Their own flags:
//   algo=N                 algorithm code 0-127 in the signature (0-5 have data-sheet values)
//   ns                     an NS part: codes 3 and 4 program at NS's values
//   sig=HHHHHHHHHHHHHHHH   the whole signature row, byte 0 first
// The shared faults: id=HH (the device code), stuck=ROW.BIT, slow=ROW.BIT, pulse=MS,
// secured. e.g. gal16v8:a,a+stuck=3.5,-,a+secured

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sim/chip_model.hpp"
#include "sim/chips/pld/gal_gang.hpp"

namespace sim::chips {

enum class GalFamily : std::uint8_t { V16, V20 };

// A blank part of the family with its data-sheet programming values for the algorithm
// code (a code without them keeps those of code 2), NS's where `ns`.
GalPart gal_part(GalFamily family, GalGeneration generation, int algorithm, bool ns = false);
GalPart gal_part(GalFamily family, GalGeneration generation);

// The gang adaptor of a name above; nothing for any other name or a description it
// cannot read (a flag it does not take, a cell the part does not have), with `error`
// saying why.
std::unique_ptr<GalGang> make_gal_gang(std::string_view name, std::string& error);
std::unique_ptr<GalGang> make_gal_gang(std::string_view name);
// The same as a chip factory answer.
std::unique_ptr<ChipModel> make_gal_chip(std::string_view name, std::string& error);
std::unique_ptr<ChipModel> make_gal_chip(std::string_view name);

}  // namespace sim::chips
