#pragma once
// What differs between the gal16v8-pld and gal20v8-pld device modules: the socket pins
// of the gang adaptor, the pin-level sets, the device codes, the algorithm classes of
// the signature (the protocol's part) and the texts of the error boxes (the V8 gang
// module's part). One engine takes either preset.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "port/latch_lines.hpp"

namespace gal16v8 {

// The gang adaptor's lines for one package.
struct PinMap {
  port::LineBus row;                    // row address bits 0-5 and the latches set_row_gal writes
  port::LatchLine sclk = port::ttl_line(2, 0x02), sdin = port::ttl_line(2, 0x04);
  port::LatchLine stb = port::ttl_line(2, 0x10);  // strobe, active low
  port::LatchLine pv;                   // program/verify select, high = program
  port::LatchLine edit;                 // the edit pin; its Vop switch takes the programming voltage
  port::SocketLines<4> sdout;           // serial data out of TEXTOOL 1 to 4
};

struct PinSets {
  port::LineSet idle, idle_ns;  // pins_idle_gal; the NS maker's form
  port::LineSet edit;           // pins_edit_gal
  port::LineSet alllow;         // ttl_alllow
  port::LineSet e1e2_low;       // ttl_e1e2_low
  port::LineSet erase;          // the lines erase_pulse_gal raises and lowers again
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
