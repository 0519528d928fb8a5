#pragma once
// What differs between the gal16v8-pld and gal20v8-pld device modules: the socket pins
// of the gang adaptor, the pin-level sets, the device codes, the algorithm classes of
// the signature and the texts of the error boxes. One engine takes either preset.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gal16v8 {

// A bit of TTL latch E0h + group.
struct LatchBit {
  int group = 0;
  std::uint8_t mask = 0;
};

// Shadow changes of latches E0h-E3h (AND, then OR), then the writes of the latches
// whose bit is set in `writes`, E0h first.
struct LatchMasks {
  std::array<std::uint8_t, 4> keep{0xFF, 0xFF, 0xFF, 0xFF};
  std::array<std::uint8_t, 4> set{};
  std::uint8_t writes = 0x0F;
};

struct PinMap {
  std::array<LatchBit, 6> row;           // row address bits 0-5
  std::array<int, 3> row_writes;         // the groups set_row_gal writes, in order
  LatchBit sclk{2, 0x02}, sdin{2, 0x04}, stb{2, 0x10};  // strobe active low
  LatchBit pv;                           // program/verify select, high = program
  LatchBit edit;                         // the edit pin; its Vop switch is the same bit of E8h + group
  std::array<LatchBit, 4> sdout;         // serial data out of TEXTOOL 1 to 4
};

struct PinSets {
  LatchMasks idle, idle_ns;  // pins_idle_gal; the NS maker's form
  LatchMasks edit;           // pins_edit_gal
  LatchMasks alllow;         // ttl_alllow
  LatchMasks e1e2_low;       // ttl_e1e2_low
  LatchMasks erase;          // the bits erase_pulse_gal sets and clears again
};

// One error box of error_at_gal: lines at (row + i, c + offset), box columns c to c + width.
struct BoxText {
  int width = 16;
  int offset = 0;
  int lines = 3;
  std::array<const char*, 3> text{};
};

enum class ErrorKind : std::uint8_t { Array, Xor, Ues, Ac1, Ptd, Syn, Ac0 };

struct GalVariant {
  PinMap pins;
  PinSets sets;
  std::uint8_t first_code = 0x00;  // device code of the first-generation parts
  std::uint8_t a_code = 0x1A;      // device code of the "A" parts
  bool code5_from_signature = true;  // algorithm code 5: class 7 (else class 6)
  std::array<BoxText, 7> boxes;      // by ErrorKind
};

// The preset of gal16v8-pld or gal20v8-pld; nothing for another name.
std::optional<GalVariant> gal_variant(std::string_view deliverable);

}  // namespace gal16v8
