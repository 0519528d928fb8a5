#pragma once
// error_report_atf: each result code's lines below a step, their attributes and sound.

#include <cstdint>

#include "console/console.hpp"
#include "cpld_kit/result_reporter.hpp"

namespace atf1500 {

const cpld_kit::ResultTable& result_table();
// The code's lines from (row, column), the error address where the code has one.
void error_report_atf(console::Console& console, int row, int column, int code, std::uint32_t error_address);

inline constexpr const char* kMaybeEmptyText = "Signature FFFFh: socket may be empty";

}  // namespace atf1500
