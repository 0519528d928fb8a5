#pragma once
// The result reporters of the screen sets: one step's result code as text.

#include "operations/screen.hpp"
#include "operations/screen_desc.hpp"

namespace operations {

// An operation the program has no device module for: kRefusedText at (row, column) and
// errbeep. The reporters below show it for kRefused whatever their own texts.
void show_refusal(OperationScreen& screen, int row, int column);
// Part-choice set: "OK !" with LED on and BEL for 0, 10, 12, 13 and 14; the error texts
// of 1-6 and kNoAnswer with the failing address and errbeep (inline_flag: on the next
// row); nothing for any other code.
void MessageLine(OperationScreen& screen, int row, int column, int code, bool inline_flag);
// POF set: " OK ! ", "ID code ERROR !", "Blank check ERROR ! at %d", "ERROR at row %d !".
void row_result_msg(OperationScreen& screen, int row, int column, int code);
// Fuse-map set: "  Ok", beep only, nothing, "failed !", or the device module's reporter.
void op_result_msg(OperationScreen& screen, int row, int column, int code);

struct Shown {
  bool stop = false;
  bool skip_panel = false;
};

// Shows the result of a step written on step_row through the step's reporter.
Shown show_result(OperationScreen& screen, int step_row, const Report& report, int code);

}  // namespace operations
