#pragma once
// The operation window of the self-programming MCU programs (rows 11-23, columns 40-79):
// the frame with its title, the prompt at row 12 asked again after each run until CR, LF
// or ESC; Y or y clears the work rows and runs the operation. Every text is at column 41.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "operations/screen.hpp"
#include "operations/sets.hpp"

namespace sram_selfprog_screens {

struct WindowForm {
  int title_column = 41;
  bool adaptor_check = false;  // the wrong-adaptor message at row 13 instead of a run
};

void operation_window(operations::Desk& desk, std::string_view title, std::string_view prompt, const WindowForm& form,
                      const std::function<void(operations::OperationScreen&)>& run);

// A screen of the set over operation_window: `run` on each Y or y.
operations::ScreenEntry own_screen(operations::Screen screen, const char* title, const char* prompt,
                                   const WindowForm& form,
                                   std::function<void(operations::OperationScreen&, operations::Desk&)> run);

// The texts of one run, at column 41.
class Steps {
 public:
  explicit Steps(operations::OperationScreen& screen) : screen_(screen) {}
  void running(int row, std::string_view text) { screen_.running(row, kColumn, {std::string(text)}); }
  void finished(int row, std::string_view text) { screen_.finished(row, kColumn, {std::string(text)}); }
  void ok(int row, std::string_view text) { screen_.put(row, kColumn, text, operations::kWindowAttr); }
  // An error text (with the address where the format takes one), then errbeep.
  void error(int row, std::string_view text, std::uint32_t address = 0);
  void success() { screen_.success(); }
  operations::OperationScreen& screen() { return screen_; }

  static constexpr int kColumn = 41;

 private:
  operations::OperationScreen& screen_;
};

}  // namespace sram_selfprog_screens
