#pragma once
// How a front end shows an attribute byte: the 16 colours of the colour set, the
// plain, bold, reverse, blink and underline of the monochrome set, or the colours and
// flags of a PC-98 attribute-plane byte.

#include <cstdint>

namespace platform {

class Machine;

enum class AttributeSet { Colour, Monochrome, Pc98 };

// The attribute set a machine's screen is in: the PC-98 planes, the monochrome set
// (Machine::monochrome(), or the monochrome text mode 7), else colour.
AttributeSet attribute_set_of(const Machine& machine);

struct CellStyle {
  std::uint8_t foreground = 7;  // colour numbers of the IBM PC: 0 black .. 7 light grey, +8 bright
  std::uint8_t background = 0;  // 0-7
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool invisible = false;  // shows as a blank
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

CellStyle cell_style(std::uint8_t attribute, AttributeSet set);

}  // namespace platform
