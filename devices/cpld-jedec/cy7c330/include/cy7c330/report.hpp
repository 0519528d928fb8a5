#pragma once
// cy_result: a result in the device's own terms (product term and input line, macrocell
// pin and control term, miser bit), from the given row on.

#include <string>
#include <vector>

#include "console/console.hpp"
#include "cy7c330/types.hpp"
#include "cy7c330/words.hpp"

namespace cy7c330 {

// The blank-check screen's answer when the security fuse reads as programmed.
inline constexpr int kSecured = 0x10;

// The lines of a result, one a row; empty for a code with no text.
std::vector<std::string> result_lines(Kind kind, Position where, int code);
// The socket pin of an architecture report (0 for an index the table has not).
int macrocell_pin(Kind kind, int code, int index, int digit);

void cy_result(console::Console& console, Kind kind, int row, int column, Position where, int code);

}  // namespace cy7c330
