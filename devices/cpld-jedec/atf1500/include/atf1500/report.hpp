#pragma once
// error_report_atf: each result code's lines below a step, their attributes and sound.

#include <cstdint>

#include "console/console.hpp"
#include "cpld_kit/result_reporter.hpp"

namespace atf1500 {

const cpld_kit::ResultTable& result_table();
// The code's lines from (row, column), the error address where the code has one. With
// `blank_signature`, a "  Ok" is followed by the line that says the socket may be empty:
// an empty socket answers the all-FFFFh signature too.
void error_report_atf(console::Console& console, int row, int column, int code, std::uint32_t error_address,
                      bool blank_signature = false);

inline constexpr const char* kMaybeEmpty = "Signature FFFFh: socket may be empty";

}  // namespace atf1500
