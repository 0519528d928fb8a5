#include <gtest/gtest.h>

#include "platform/code_page.hpp"

namespace platform {
namespace {

TEST(CodePage, Cp437SpotChecks) {
  const std::pair<std::uint8_t, char32_t> cases[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x10, U'\u25BA'}, {0x1F, U'\u25BC'}, {'A', U'A'},
      {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x9B, U'\u00A2'}, {0xB0, U'\u2591'}, {0xB3, U'\u2502'},
      {0xBA, U'\u2551'}, {0xBB, U'\u2557'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
      {0xD9, U'\u2518'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'}, {0xE0, U'\u03B1'}, {0xE1, U'\u00DF'},
      {0xF8, U'\u00B0'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
  };
  for (auto [code, unicode] : cases) EXPECT_EQ(cp437_to_unicode(code), unicode) << int(code);
}

TEST(CodePage, EveryCp437CodeAbove7FhMapsBackToItself) {
  for (int code = 0x80; code <= 0xFF; ++code) {
    EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(std::uint8_t(code))), std::uint8_t(code)) << code;
  }
  EXPECT_EQ(unicode_to_cp437(U'\u20AC'), std::nullopt);
}

TEST(CodePage, Pc98FramesShowAsBoxCharacters) {
  // single frames: corners, edges; double frame: corners and the four edges
  const std::pair<std::uint8_t, char32_t> cases[] = {
      {0x98, U'\u250C'}, {0x99, U'\u2510'}, {0x9A, U'\u2514'}, {0x9B, U'\u2518'},
      {0x9C, U'\u256D'}, {0x9D, U'\u256E'}, {0x9E, U'\u2570'}, {0x9F, U'\u256F'},
      {0x95, U'\u2500'}, {0x96, U'\u2502'}, {0x90, U'\u2534'}, {0x91, U'\u252C'},
      {0x92, U'\u2524'}, {0x93, U'\u251C'}, {0xE7, U'\u2554'}, {0xE6, U'\u2557'},
      {0xE5, U'\u255A'}, {0xE4, U'\u255D'}, {0x94, U'\u2550'}, {0x80, U'\u2550'},
      {0x88, U'\u2551'}, {0x97, U'\u2551'}, {'A', U'A'},       {0xB1, U'\uFF71'},
  };
  for (auto [code, unicode] : cases) EXPECT_EQ(pc98_to_unicode(code), unicode) << int(code);
}

}  // namespace
}  // namespace platform
