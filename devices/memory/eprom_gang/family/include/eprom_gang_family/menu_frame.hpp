#pragma once
// The prompt loop both four-socket EPROM programs' menus share: the window (rows 10 to
// 23 from column 40, the title coloured over its width), the prompt answered by a key
// or the start button (a key typed during an operation answers it), the status and
// result area cleared for an answer, and the window closed on CR, LF or ESC.

#include <functional>
#include <string>
#include <string_view>

#include "operations/screen.hpp"

namespace eprom_gang_family {

inline constexpr int kStatusRow = 12, kFirstColumn = 41, kLastColumn = 78;
inline constexpr operations::Attr kFinished{63, 7};
inline constexpr operations::Attr kFailed{79, 7};
inline constexpr operations::Attr kOverCurrent{79, 240};

struct PromptSpec {
  std::string_view title, prompt;
  std::string go_keys = "Yy";
  std::function<bool()> over_current;                         // true: "Over current ! " and no steps
  std::function<void()> again;                                // after a key that is no answer
  std::function<void(operations::OperationScreen&)> labels;  // drawn when the window opens and after clearing
};

// `answer` runs the steps of one answer with its key in upper case; true: back to the
// main menu at once.
void prompt_loop(operations::Desk& desk, const PromptSpec& spec,
                 const std::function<bool(operations::OperationScreen&, std::uint16_t key)>& answer);

// The compare's list of differences: on the first, the whole screen cleared with its
// heading; then each entry, three a line, with a 10 ms pause.
class Differences {
 public:
  Differences(operations::Desk& desk, operations::OperationScreen& screen) : desk_(desk), screen_(screen) {}
  // false when ESC waits after the entry: the compare ends.
  bool add(std::string_view entry);
  // After the walk: with differences the closing line, a key and the screen cleared
  // (true: back to the main menu); without, "Compare ok" and the success signal.
  bool finish();

 private:
  operations::Desk& desk_;
  operations::OperationScreen& screen_;
  int count_ = 0, in_line_ = 0;
};
// Rows from `first_row` to 22, columns from `first_column` to 78, blank in the window colour.
void clear_area(operations::OperationScreen& screen, int first_row, int first_column);

}  // namespace eprom_gang_family
