#pragma once
// The character sets of the text screens, as Unicode.

#include <cstdint>
#include <optional>

namespace platform {

// A character code as the IBM PC shows it (code page 437); 00h shows as a blank.
char32_t cp437_to_unicode(std::uint8_t code);
// A character code as the PC-98 text screen shows it: ASCII, half-width katakana
// (A1h-DFh), and the line-drawing codes 80h-9Fh and E4h-E7h as the box characters the
// frames use them for; other codes as on the IBM PC.
char32_t pc98_to_unicode(std::uint8_t code);
// The code page 437 character for a typed Unicode character, when it has one.
std::optional<std::uint8_t> unicode_to_cp437(char32_t c);

}  // namespace platform
