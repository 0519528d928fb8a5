#pragma once
// The MACH compare rules of verify and blank check, in their order (array, architecture,
// electrical, user code; the first failure only), and the result codes with their texts.

#include <cstdint>

#include "console/console.hpp"
#include "cpld_kit/result_reporter.hpp"
#include "mach/jtag_paths.hpp"
#include "mach/types.hpp"

namespace mach {

inline constexpr int kOk = 0, kIdError = 1, kBeepOnly = 2, kSecurityFailed = 3, kArrayError = 4, kArchError = 5,
                     kElectricalError = 6, kUserCodeError = 7;
// Security judged by a blank check after it, on a part that read blank before: nothing
// was blown.
inline constexpr int kSecurityUnproven = 8;

struct CompareResult {
  int code = kOk;
  cpld_kit::FailurePosition at;  // block, row (product term), column (input line), fuse, bit
};

// `want` the buffer for verify; nothing for blank check.
CompareResult compare(int type, const FuseBits& device, const FuseBits* want, bool after_security);

// The result lines: each code's texts from the given row on, "  Ok" in 3Fh, the others in 4Fh.
const cpld_kit::ResultTable& result_table();
// mach_result: the code's texts at (row, column) with the failure's values, and its sound.
void mach_result(console::Console& console, int row, int column, int code, const cpld_kit::FailurePosition& at);

}  // namespace mach
