// Code page 437 and the PC-98 character set as Unicode.
#include "platform/code_page.hpp"

#include <array>

namespace platform {

namespace {

constexpr std::array<char32_t, 32> kCp437Controls{
    U' ',     U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

constexpr std::array<char32_t, 128> kCp437High{
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',  // 80
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',  // 90
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',  // A0
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',  // B0
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',  // C0
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',  // D0
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',  // E0
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',  // F0
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0'};

// PC-98 graphic codes 80h-9Fh. The frames use 80h, 88h, 94h and 97h as the edges of the
// double frame and 9Ch-9Fh as the corners of the rounded single frame; the rest are the
// eighth blocks and the single-line pieces.
constexpr std::array<char32_t, 32> kPc98Graphics{
    U'\u2550', U'\u2581', U'\u2582', U'\u2583', U'\u2584', U'\u2585', U'\u2586', U'\u2587',  // 80
    U'\u2551', U'\u2589', U'\u258A', U'\u258B', U'\u258C', U'\u258D', U'\u258E', U'\u258F',
    U'\u2534', U'\u252C', U'\u2524', U'\u251C', U'\u2550', U'\u2500', U'\u2502', U'\u2551',  // 90
    U'\u250C', U'\u2510', U'\u2514', U'\u2518', U'\u256D', U'\u256E', U'\u2570', U'\u256F'};

// E4h-E7h: the corners of the double frame (bottom-right, bottom-left, top-right, top-left).
constexpr std::array<char32_t, 4> kPc98DoubleCorners{U'\u255D', U'\u255A', U'\u2557', U'\u2554'};

constexpr char32_t kHalfwidthIdeographicStop = U'\uFF61';  // A1h; katakana follow in order

}  // namespace

char32_t cp437_to_unicode(std::uint8_t code) {
  if (code < 0x20) return kCp437Controls[code];
  if (code == 0x7F) return U'\u2302';
  if (code < 0x80) return char32_t(code);
  return kCp437High[code - 0x80];
}

char32_t pc98_to_unicode(std::uint8_t code) {
  if (code >= 0x80 && code <= 0x9F) return kPc98Graphics[code - 0x80];
  if (code == 0xA0) return U' ';
  if (code >= 0xA1 && code <= 0xDF) return kHalfwidthIdeographicStop + (code - 0xA1);
  if (code >= 0xE4 && code <= 0xE7) return kPc98DoubleCorners[code - 0xE4];
  return cp437_to_unicode(code);
}

std::optional<std::uint8_t> unicode_to_cp437(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return std::uint8_t(c);
  for (int code = 0x80; code <= 0xFF; ++code) {
    if (kCp437High[code - 0x80] == c) return std::uint8_t(code);
  }
  for (int code = 1; code < 0x20; ++code) {
    if (kCp437Controls[code] == c) return std::uint8_t(code);
  }
  if (c == U'\u2302') return std::uint8_t(0x7F);
  return std::nullopt;
}

}  // namespace platform
