#pragma once
// The edition-block fields the screen and keyboard layer reads, and the port-layer
// services it calls. The program fills both from its edition block and port layer.

#include <array>
#include <cstdint>
#include <functional>

namespace console {

struct ConsoleOptions {
  // Machine kind: 2 = NEC PC-98, any other value the IBM PC (plsi-cpld also uses 0 and 3).
  int Computer = 1;
  // 1 = fixed machine: video memory at B800h without detection (three programs).
  int MachineType = 2;
  // Attachment word of pz5032-cpld: 0 printer port, 1 NEC PC-98, 2 I/O card.
  int PortKind = 2;

  // Key codes compared by the editors and browsers.
  std::uint16_t EXT_CURUP = 0x4800;
  std::uint16_t EXT_CURDN = 0x5000;
  std::uint16_t EXT_CURLF = 0x4B00;
  std::uint16_t EXT_CURRT = 0x4D00;
  std::uint16_t EXT_PGUP = 0x4900;
  std::uint16_t EXT_PGDN = 0x5100;
  std::uint16_t EXT_HOME = 0x4700;
  std::uint16_t EXT_END = 0x4F00;
  std::uint16_t EXT_DEL = 0x5300;
  std::uint16_t EXT_INS = 0x5200;
  std::uint16_t F1 = 0x3B00;

  // Attributes of the direct-video family.
  std::uint8_t NORMAL = 0x07;
  std::uint8_t HNORMAL = 0x0F;
  std::uint8_t INVERSE = 0x70;
  std::uint8_t FINVERSE = 0xF0;

  // Attribute words of the box-table family: low byte the attribute, bit 8 asks for
  // reverse on a monochrome screen. Word 4 is the box-title attribute.
  std::array<std::uint16_t, 13> ColorSet{0x003F, 0x0107, 0x01AF, 0x003F, 0x001F, 0x011F, 0x01AF,
                                         0x0007, 0x0107, 0x004F, 0x014F, 0x007F, 0x007E};
};

// Port-layer services the console calls; empty ones do nothing.
struct ConsoleServices {
  std::function<void()> ledoff;  // programmer LED off
  std::function<void()> dly1m;   // the calibrated 1 ms delay of the programmer's clock
};

}  // namespace console
