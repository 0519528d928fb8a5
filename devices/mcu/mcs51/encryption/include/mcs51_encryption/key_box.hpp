#pragma once
// The status zone's box of the key table: rows 7 to 10 from column 40 in 1Fh, titled
// " current Encryption code ", bytes 00h-1Fh in two rows; hidden (7Fh) when the type has
// no key.

#include "console/console.hpp"
#include "mcs51_encryption/key_table.hpp"

namespace mcs51_encryption {

// The rows the box shows: always both, or by the key's size (a key shorter than 32
// bytes: rows 7-9 with the row "00-0F:" alone, row 10 hidden).
enum class KeyBoxRows : std::uint8_t { Both, BySize };
void draw_key_box(console::Console& console, const KeyTable& key, KeyBoxRows rows = KeyBoxRows::Both);

// The line editor's block of 32 key bytes from `first` at row `top`: two header rows
// (the index's high and low digit of each byte) from column 4 in 1Fh, the bytes as pairs
// from column 5, and the ":" of the input line below them at column 4.
void draw_key_block(console::Console& console, const KeyTable& key, int top, int first);

}  // namespace mcs51_encryption
