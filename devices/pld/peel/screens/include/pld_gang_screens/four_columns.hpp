#pragma once
// The four-column screens of the PEEL gang programs: the socket header "# 4 ... # 1" on
// row 14, one result column a socket on row 16 (socket 4 leftmost, at column 3; socket
// 1 at column 60), the per-socket error report, and the prompt loop of every screen.

#include <functional>
#include <string_view>

#include "operations/gang_report.hpp"
#include "operations/screen.hpp"
#include "peel/fuse_bus.hpp"

namespace pld_gang_screens {

inline constexpr int kStepRow = 12, kHeaderRow = 14, kResultRow = 16;
inline constexpr operations::Attr kRunning{0xAF, 0xF0}, kFinished{0x3F, 0x07}, kError{0x4F, 0xF0};

// Socket s (0: socket 1) at 60 - 19 s.
inline constexpr operations::GangLayout kColumns{.sockets = 4, .pitch = 19, .first_column = 60, .heading_row = 14};

void socket_header(console::Console& console);

// The texts of the error report of one program.
struct ErrorForm {
  const char* at = "Error at : ";            // an array, zero-bit or signature failure
  const char* at_macrocell = "Error at :  ";
  int letter_offset = 11;                    // the macrocell's fuse letter from the column
  const char* term = "Product term: %03d";
  const char* line = "Input   line: %02d";
  const char* macrocell = "MACRO CELL NO.: %d";
  bool letter_from_bits = true;  // the letter of the lowest set bit 0, 2, 4, 6 (else the fuse index)
};
inline constexpr ErrorForm kCv10Errors{};
inline constexpr ErrorForm kCv8Errors{"Error at ", "Error at  ", 9, "Product term : %03d", "Input   line : %02d",
                                      "MACROCELL NO: %d", false};

// The report of a failed socket at (row, column) and the rows below.
void show_error(console::Console& console, int row, int column, const peel::SocketRecord& record,
                const ErrorForm& form);

// One screen's frame and prompt: the key or the start button answers; CR, LF or ESC
// leave; Y or y clears the work rows, checks the adaptor and runs `steps`.
void prompt_loop(operations::Desk& desk, const operations::WindowDesc& window, std::string_view title,
                 std::string_view prompt, const std::function<void(operations::OperationScreen&)>& steps);

}  // namespace pld_gang_screens
