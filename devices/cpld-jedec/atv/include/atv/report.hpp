#pragma once
// The ATV programs' result reporters (the failing fuse by column and row, or macro
// cell; the ATV 5000's by fuse number) and the ATV 2500's retry statistics lines.

#include <cstdint>

#include "atv/driver_2500.hpp"
#include "console/console.hpp"

namespace atv {

void error_report_2500(console::Console& console, std::uint32_t fuse, std::uint32_t columns, std::uint32_t lines);
void error_report_5000(console::Console& console, std::uint32_t fuse);
// "Retry times ..." at (20, 41) and, for a new maximum, "Max times ..." at (21, 41).
void show_retries(console::Console& console, const RetryStats& stats, bool new_max);
void show_pass2(console::Console& console, const RetryStats& stats);

}  // namespace atv
