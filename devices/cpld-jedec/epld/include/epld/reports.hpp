#pragma once
// The result reports of the classic EPLD programs as data: for each result code the
// lines below the given row (or on row 22), the failure field each prints and the
// columns the error colour covers.

#include <cstdint>
#include <span>

#include "console/console.hpp"
#include "epld/failure.hpp"

namespace epld {

enum class Field : std::uint8_t { None, Position, Sub, PositionPlusOne, Fuse };

struct ReportLine {
  int code = 0;
  int sub_lo = -1, sub_hi = -1;  // the line only for err_sub in this range (-1: any)
  int row_offset = 0;            // from the given row
  bool row_22 = false;           // on row 22 at column 41 instead
  const char* format = "";
  Field field = Field::None;
  int highlight = 0;             // the error colour from the column to the column + this
};

// show_error_at of ep1810-epld (codes 1-6).
std::span<const ReportLine> show_error_at_lines();
// op_error_msg of ep324-epld and ep1210-epld (codes 0-3).
std::span<const ReportLine> op_error_msg_lines();

// Writes the lines of the code; false when the table has none for it.
bool report(console::Console& console, std::span<const ReportLine> table, int row, int column, int code,
            const Failure& failure);

// An EP1210 program with no fuse "1" in the map: nothing was programmed, and a part
// without a signature was not checked at all.
void nothing_checked(console::Console& console, int row, int column);

// op_result of ep324-epld: 4 "  OK"; any other code op_error_msg and the error beep.
void op_result(console::Console& console, int row, int column, int code, const Failure& failure);

// secure_ep324: the part has no security fuse; says so and waits for a key.
void secure_ep324(console::Console& console);

}  // namespace epld
