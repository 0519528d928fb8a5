#include "gal16v8/variant.hpp"

namespace gal16v8 {

namespace {

using port::ttl_line;

// Changes of latches E0h-E3h; E4h keeps its level and is not written.
port::LineSet masks(std::array<std::uint8_t, 4> keep, std::array<std::uint8_t, 4> set, std::uint8_t writes = 0x0F) {
  return port::LineSet{{keep[0], keep[1], keep[2], keep[3], 0xFF}, {set[0], set[1], set[2], set[3], 0x00}, writes};
}

constexpr std::uint8_t E1 = 0x02, E2 = 0x04, E3 = 0x08;  // write bits of latches E1h-E3h

std::array<BoxText, 7> boxes_16v8() {
  return {{
      {16, 0, 3, {" Error at:", " Product term:%02d", " Input   line:%02d"}},
      {16, 2, 3, {" Error at:", "XOR fuse of", "MACRO CELL NO.%d"}},
      {13, 2, 3, {" Error at: ", "UES fuse of ", " BIT NO.%d "}},
      {16, 2, 3, {" Error at:", "AC1 fuse of", "MACRO CELL NO.%d"}},
      {13, 2, 3, {" Error at: ", "PTD fuse of ", " BIT NO.%d "}},
      {13, 2, 2, {" Error at:  ", " SYN fuse   "}},
      {11, 0, 2, {"  Error at:", "  AC0 fuse "}},
  }};
}

GalVariant gal16v8_preset() {
  GalVariant v;
  PinMap& p = v.pins;
  p.row = {{ttl_line(3, 0x08), ttl_line(1, 0x10), ttl_line(1, 0x20), ttl_line(1, 0x40), ttl_line(1, 0x80),
            ttl_line(2, 0x01)},
           {0xE3, 0xE2, 0xE1}};
  p.pv = ttl_line(3, 0x10);
  p.edit = ttl_line(1, 0x08);
  p.sdout = {ttl_line(2, 0x20), ttl_line(0, 0x01), ttl_line(0, 0x02), ttl_line(0, 0x04)};
  PinSets& s = v.sets;
  s.idle = masks({0xFF, 0xFF, 0xFF, 0xFF}, {0x07, 0x04, 0xE0, 0x1F});
  s.idle_ns = masks({0xFF, 0xFF, 0xFF, 0xFF}, {0x07, 0x00, 0xE0, 0x1F});
  s.edit = masks({0xFF, 0xFB, 0x0F, 0xE0}, {0x07, 0x00, 0x30, 0x00});
  s.alllow = masks({0xF8, 0x00, 0x00, 0x00}, {});
  s.e1e2_low = masks({0xFF, 0x0F, 0xF8, 0xFF}, {}, E1 | E2);
  s.erase = masks({0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0xF0, 0x05, 0x18}, E1 | E2 | E3);
  v.first_code = 0x00;
  v.a_code = 0x1A;
  v.code5_from_signature = true;
  v.boxes = boxes_16v8();
  return v;
}

GalVariant gal20v8_preset() {
  GalVariant v = gal16v8_preset();
  PinMap& p = v.pins;
  p.row = {{ttl_line(3, 0x10), ttl_line(1, 0x04), ttl_line(1, 0x08), ttl_line(1, 0x10), ttl_line(1, 0x80),
            ttl_line(2, 0x01)},
           {0xE1, 0xE2, 0xE3}};
  p.pv = ttl_line(3, 0x20);
  p.edit = ttl_line(1, 0x02);
  p.sdout[0] = ttl_line(2, 0x40);
  PinSets& s = v.sets;
  s.idle = masks({0xFF, 0xFF, 0xFF, 0xFF}, {0x07, 0x61, 0xE0, 0x7F});
  s.idle_ns = masks({0xFF, 0xFF, 0xFF, 0xFF}, {0x07, 0x00, 0xC0, 0x3F});
  // E0h's shadow takes its bits but the latch is not written.
  s.edit = masks({0xFF, 0x9E, 0x0F, 0x80}, {0x07, 0x00, 0x50, 0x00}, E1 | E2 | E3);
  s.e1e2_low = masks({0xFF, 0x63, 0xF8, 0xFF}, {}, E1 | E2);
  s.erase = masks({0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x9C, 0x05, 0x30}, E1 | E2 | E3);
  v.first_code = 0x20;
  v.a_code = 0x3A;
  v.code5_from_signature = false;
  auto& b = v.boxes;
  b[std::size_t(ErrorKind::Ues)] = {12, 2, 3, {"Error at:", "UES fuse of", " BIT NO.%d"}};
  b[std::size_t(ErrorKind::Ptd)] = {12, 2, 3, {" Error at:", "PTD fuse of", "BIT NO.%d"}};
  b[std::size_t(ErrorKind::Syn)] = {11, 2, 2, {" Error at:", " SYN fuse"}};
  b[std::size_t(ErrorKind::Ac0)] = {10, 0, 2, {" Error at:", " AC0 fuse"}};
  return v;
}

}  // namespace

std::optional<GalVariant> gal_variant(std::string_view deliverable) {
  if (deliverable == "gal16v8-pld") return gal16v8_preset();
  if (deliverable == "gal20v8-pld") return gal20v8_preset();
  return std::nullopt;
}

}  // namespace gal16v8
