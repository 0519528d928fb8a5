// Attribute bytes as colours and flags.
#include "platform/cell_style.hpp"

#include "platform/machine.hpp"

namespace platform {

namespace {

constexpr std::uint8_t kBright = 0x08;
constexpr std::uint8_t kLightGrey = 7;

// Monochrome display: foreground 0 on background 7 is reverse video, 0 on 0 shows
// nothing, foreground 1 is underlined; bit 3 is high intensity, bit 7 blink.
CellStyle monochrome_style(std::uint8_t a) {
  CellStyle s;
  const int fg = a & 0x07, bg = (a >> 4) & 0x07;
  s.foreground = std::uint8_t(kLightGrey | (a & kBright));
  s.blink = (a & 0x80) != 0;
  s.reverse = fg == 0 && bg == 7;
  s.invisible = fg == 0 && bg == 0;
  s.underline = fg == 1;
  return s;
}

// PC-98 attribute plane: bit 0 visible, 1 blink, 2 reverse, 3 underline; bits 7-5 the
// colour as green, red, blue.
CellStyle pc98_style(std::uint8_t a) {
  CellStyle s;
  const int blue = (a >> 5) & 1, red = (a >> 6) & 1, green = (a >> 7) & 1;
  const int colour = blue | green << 1 | red << 2;
  s.foreground = std::uint8_t(colour == 0 ? 0 : colour | kBright);
  s.invisible = (a & 0x01) == 0;
  s.blink = (a & 0x02) != 0;
  s.reverse = (a & 0x04) != 0;
  s.underline = (a & 0x08) != 0;
  return s;
}

}  // namespace

AttributeSet attribute_set_of(const Machine& machine) {
  if (machine.kind() == MachineKind::Pc98) return AttributeSet::Pc98;
  if (machine.monochrome() || machine.video_bios().video_mode() == kMonoTextMode) return AttributeSet::Monochrome;
  return AttributeSet::Colour;
}

CellStyle cell_style(std::uint8_t attribute, AttributeSet set) {
  switch (set) {
    case AttributeSet::Monochrome:
      return monochrome_style(attribute);
    case AttributeSet::Pc98:
      return pc98_style(attribute);
    case AttributeSet::Colour:
      break;
  }
  CellStyle s;
  s.foreground = attribute & 0x0F;
  s.background = (attribute >> 4) & 0x07;
  s.blink = (attribute & 0x80) != 0;
  return s;
}

}  // namespace platform

