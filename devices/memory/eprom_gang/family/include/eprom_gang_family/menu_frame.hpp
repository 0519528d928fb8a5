#pragma once
// The prompt loop both four-socket EPROM programs' menus share: the window (rows 10 to
// 23 from column 40, the title coloured over its width), the prompt answered by a key
// or the start button (a key typed during an operation answers it), the status and
// result area cleared for an answer, and the window closed on CR, LF or ESC.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "operations/screen.hpp"
#include "operations/sets.hpp"

namespace eprom_gang_family {

inline constexpr int kStatusRow = 12, kFirstColumn = 41, kLastColumn = 78;
inline constexpr operations::Attr kFinished{63, 7};
inline constexpr operations::Attr kFailed{79, 7};
inline constexpr operations::Attr kOverCurrent{79, 240};

struct PromptSpec {
  std::string_view title, prompt;
  std::string go_keys = "Yy";
  bool adaptor_check = false;                                 // the adaptor asked first: "The PAC inserted is not correct ! "
  std::function<bool()> over_current;                         // true: "Over current ! " and no steps
  std::function<void()> again;                                // after a key that is no answer
  std::function<void(operations::OperationScreen&)> labels;  // drawn when the window opens and after clearing
  operations::WindowDesc window = operations::upper_right(10, 23, 45, operations::TitleForm::ColouredWidth);
};

// `answer` runs the steps of one answer with its key in upper case; true: back to the
// main menu at once.
void prompt_loop(operations::Desk& desk, const PromptSpec& spec,
                 const std::function<bool(operations::OperationScreen&, std::uint16_t key)>& answer);

// How a program lists its differences and tells a good compare.
struct DifferenceForm {
  std::string heading = "Error at :\n";
  int entry_wait_ms = 10, line_wait_ms = 0;
  std::string status = "Comparing now... ", ok = "Compare ok";
};

// The compare's list of differences: on the first, the whole screen cleared with its
// heading; then each entry, three a line, with the form's pauses.
class Differences {
 public:
  Differences(operations::Desk& desk, operations::OperationScreen& screen, DifferenceForm form = {})
      : desk_(desk), screen_(screen), form_(std::move(form)) {}
  // false when ESC waits after the entry: the compare ends.
  bool add(std::string_view entry);
  // After the walk: with differences the closing line, a key and the screen cleared
  // (true: back to the main menu); without, "Compare ok" and the success signal.
  bool finish();

 private:
  operations::Desk& desk_;
  operations::OperationScreen& screen_;
  DifferenceForm form_;
  int count_ = 0, in_line_ = 0;
};
// speed_manu: the window of speed lines; makers whose speed is fixed see `fixed` and
// any key closes; the others choose with one of `keys`, the status lines redrawn after
// each choice, until CR, LF or ESC.
struct SpeedWindow {
  std::span<const char* const> lines;
  std::span<const int> fixed_makers;
  std::string fixed, prompt;
  std::string keys;
};
void speed_window(operations::Desk& desk, const SpeedWindow& form, int maker, const std::function<void(std::uint16_t key)>& choose);

// A set of screens the menus draw themselves, each over the run's menus once they exist.
template <class Menus>
operations::ScreenSet own_screens(std::string name, std::function<Menus*()> menus,
                                  std::initializer_list<std::pair<operations::Screen, void (*)(operations::Desk&, Menus&)>> entries) {
  operations::ScreenSet set;
  set.name = std::move(name);
  for (const auto& [screen, run] : entries) {
    operations::ScreenEntry e;
    e.screen = screen;
    e.flow = operations::Flow::Own;
    e.own = [menus, run = run](operations::Desk& d) {
      if (Menus* m = menus()) run(d, *m);
    };
    set.screens.push_back(std::move(e));
  }
  return set;
}

// Rows from `first_row` to 22, columns from `first_column` to 78, blank in the window colour.
void clear_area(operations::OperationScreen& screen, int first_row, int first_column);

}  // namespace eprom_gang_family
