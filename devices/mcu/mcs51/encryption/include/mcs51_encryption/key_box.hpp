#pragma once
// The status zone's box of the key table: rows 7 to 10 from column 40 in 1Fh, titled
// " current Encryption code ", bytes 00h-1Fh in two rows; hidden (7Fh) when the type has
// no key.

#include "console/console.hpp"
#include "mcs51_encryption/key_table.hpp"

namespace mcs51_encryption {

void draw_key_box(console::Console& console, const KeyTable& key);

}  // namespace mcs51_encryption
