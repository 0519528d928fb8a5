#pragma once
// The full-screen listings of the display and compare screens: hex dump lines read
// from the device or an image, and the difference list of a compare.

#include <cstdint>
#include <functional>
#include <string>

#include "operations/abort_poll.hpp"
#include "operations/screen.hpp"

namespace operations {

// Clears the whole screen and gives it the window attribute.
void clear_full_screen(OperationScreen& screen);
// "\nPress any key to continue" (or the text given) at the output cursor, then a key.
void press_any_key(OperationScreen& screen, std::string_view text = "\nPress any key to continue");

// The form of a hex dump line.
struct DumpForm {
  std::string address = "%04lX  ";  // the line's first device (or buffer) address
  std::string byte = "%02hX ";
  std::string separator = "--";     // after the eighth byte
  bool new_line_first = true;       // "\n" before each line (else after it)
  std::uint32_t address_mask = 0xFFFFFFFF;
  int line_pause_ms = 0;
  bool esc_ends = true;             // a waiting ESC ends the listing; another key is dropped
  int address_shift = 0;            // the line address printed is the read address >> this
  std::string odd_byte;             // the second byte of each pair, where its form differs
  int chars_column = -1;            // the characters start at this column (-1: right after)
};

// A dump of the zone: lines from bufstart rounded down to 16 up to the line that holds
// bufend, 16 bytes a line, read by `read` at address first_address + n for the n-th
// byte listed. Returns 0 at the end, 4 when ESC ended it, or the read's kNoAnswer.
using ByteSource = std::function<int(std::uint32_t address)>;
int dump_lines(OperationScreen& screen, const DumpForm& form, std::uint32_t bufstart, std::uint32_t bufend,
               std::uint32_t first_address, const ByteSource& read);

// The difference list of a compare: on the first entry the screen is cleared, errbeep
// sounds and the header is written; three entries to a line.
class DifferenceList {
 public:
  DifferenceList(OperationScreen& screen, std::string entry, int line_pause_ms, std::string header = "Error at :\n")
      : screen_(screen), entry_(std::move(entry)), header_(std::move(header)), line_pause_ms_(line_pause_ms) {}
  // Lists one difference; false when a waiting ESC ends the list.
  bool add(std::uint32_t device_address, unsigned device_value, std::uint32_t buffer_address, unsigned buffer_value);
  // An entry in a form of its own (a control word).
  bool add_formatted(const std::string& format, std::uint32_t device_address, unsigned device_value,
                     std::uint32_t buffer_address, unsigned buffer_value);
  bool any() const { return count_ > 0; }

 private:
  void start();

  OperationScreen& screen_;
  std::string entry_, header_;
  int line_pause_ms_;
  int count_ = 0;
};

// Reads a waiting key: true for ESC; any other key is dropped.
bool esc_waiting(OperationScreen& screen);

}  // namespace operations
