#pragma once
// The loaded-file history: the last 20 loads of the run, in memory only, and the screen
// that lists them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace console {

struct hist_entry {
  std::string name;  // as typed or picked, kept whole
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::uint8_t memory = 0;  // memory-card: 1 main, 2 attribute
};

class HistoryRing {
 public:
  static constexpr int kSlots = 20;

  // Fills the slot at HistoryFileCounter and advances the ring.
  void add(hist_entry entry);
  // The 20 slots, oldest first.
  std::vector<const hist_entry*> oldest_first() const;

  std::array<hist_entry, kSlots> HistoryFile{};
  int HistoryFileCounter = 0;
  int HistoryFull = 0;
};

struct HistoryScreenForm {
  // Flowing: header, lines and closing text at the output cursor from (0, 0); Rows: the
  // header at row 0, the lines at rows 1 to 20, the closing text at row 23.
  enum class Layout : std::uint8_t { Flowing, Rows };
  Layout layout = Layout::Flowing;
  std::string header = "Start    End          File name\n";
  std::string second_header;  // memory-card's rule line
  std::string lead;           // before the start address
  int digits = 5;             // of start and end ("%0<digits>lX")
  int wide_digits = 0;        // h8-otp-mcu: digits while the buffer is above FFFFh
  bool low16 = false;         // "%04hX": the low 16 bits
  std::string separator = "---";
  std::string closing = "\nPress any key to continue ....";
  bool memory_column = false;  // memory-card: "MAIN" / "ATTRIBUTE" at column 52
};

inline constexpr const char* kShortHistoryHeader = "Start   End          File name\n";
inline constexpr const char* kIndentedClosing = "    Press any key to continue ....";
inline constexpr const char* kNewlineIndentedClosing = "\n    Press any key to continue ....";

// The forms a program starts from; the plain HistoryScreenForm is the direct-video
// programs'. The short header, addresses of `digits` digits.
HistoryScreenForm short_header_history(int digits = 5, std::string closing = HistoryScreenForm{}.closing);
// The short header, the low 16 bits of the addresses in four digits.
HistoryScreenForm low16_history(std::string closing = kIndentedClosing);
// The header on row 0, the lines on rows 1-20 with " - " between the addresses, the
// closing on row 23.
HistoryScreenForm rows_history();

// main-menu key 6: the ring, oldest first, then a key wait; buffer_length picks the digit
// count of the forms that switch it.
void hist_manu(Console& console, const HistoryRing& ring, const HistoryScreenForm& form,
               std::uint32_t buffer_length);

}  // namespace console
