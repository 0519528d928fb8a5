#pragma once
// The operation-screen engine: the framed window, the confirmation prompt, the adaptor
// check, step lines, result texts and the success and error signals.

#include <cstdint>
#include <string>
#include <string_view>

#include "operations/attributes.hpp"
#include "operations/desk.hpp"

namespace operations {

enum class TitleForm : std::uint8_t {
  Attribute,      // the title text with the title attribute
  ColouredWidth,  // the text, then the title colour over its own width
  Box,            // the box routine's frame, the title centred on the top line
  Band,           // the title colour over columns title_column..band_last, then the title
};

// Frame rows top to bottom, columns left to right; the prompt on row top + 1, the
// work area rows top + 2 to bottom - 1 inside the frame.
struct WindowDesc {
  int top = 10, bottom = 23, left = 40, right = 79;
  int title_column = 45;
  TitleForm title = TitleForm::Attribute;
  bool clear_on_entry = false;  // the inside is blanked when the window opens
  int band_last = 0;            // TitleForm::Band: the band's last column

  int first_column() const { return left + 1; }
  int last_column() const { return right - 1; }
  int prompt_row() const { return top + 1; }
  int first_work_row() const { return top + 2; }
  int last_work_row() const { return bottom - 1; }
};

inline WindowDesc upper_right(int top, int bottom, int title_column = 45, TitleForm title = TitleForm::Attribute) {
  return WindowDesc{top, bottom, 40, 79, title_column, title};
}
inline WindowDesc full_width() { return WindowDesc{10, 23, 0, 79, 5, TitleForm::Attribute, true}; }

enum class Answer : std::uint8_t { Leave, Go, Again };

// Which keys a prompt takes.
struct PromptRule {
  bool lf_leaves = true;       // some fuse-map prompts do not leave on LF
  std::string go_keys = "Yy";  // keys that start the sequence
  std::string suffix;          // written after the prompt text
  bool recalibrate = false;    // the delay set is calibrated again after each key
  bool cursor_while_waiting = false;  // the cursor shown while the prompt waits, hidden after the go key
};

// When the adaptor check runs.
enum class AdaptorRule : std::uint8_t {
  Always,
  Programmer2,  // only with programmer kind 2
  Never,
};

inline constexpr const char* kWrongAdaptor = "The PAC inserted is not correct !";

// Text in the attribute pair, in the order of the console's family.
void put_text(console::Console& console, int row, int column, std::string_view text, Attr attr);

class OperationScreen {
 public:
  OperationScreen(Desk& desk, WindowDesc window) : desk_(desk), window_(window) {}

  Desk& desk() { return desk_; }
  console::Console& console() { return desk_.console; }
  const WindowDesc& window() const { return window_; }
  bool monochrome() const { return desk_.monochrome(); }

  // Frame, window colour, title.
  void open(std::string_view title);
  // Clears the rectangle and gives it the main screen's attribute.
  void close() { close_rows(window_.top, window_.bottom, window_.left, window_.right); }
  void close_rows(int top, int bottom, int left, int right);

  // Clears the prompt row, writes the prompt and waits for a key or the start button;
  // a key that does not leave is echoed after the prompt. The key is kept in key().
  Answer ask(std::string_view prompt, const PromptRule& rule = {});
  // The parts of ask: the prompt on its cleared row, and a key echoed after it.
  void show_prompt(std::string_view prompt, const PromptRule& rule = {});
  void echo(std::uint16_t key);
  // The wait alone: the device module's key wait, until it answers.
  std::uint16_t wait_key();
  std::uint16_t key() const { return key_; }

  // Blanks the inner columns of the rows and gives them the window attribute.
  void clear_rows(int first, int last);
  void recolour_rows(int first, int last);
  void clear_work() { clear_rows(window_.first_work_row(), window_.last_work_row()); }

  // The adaptor check: false after writing the wrong-adaptor message at (row, column;
  // -1: the first inner column) and sounding errbeep. Any non-zero answer counts as a
  // wrong adaptor.
  bool adaptor_ok(int row, std::string_view message = kWrongAdaptor, AdaptorRule rule = AdaptorRule::Always,
                  int column = -1);

  // A step text, blinking while the operation runs and plain when it has finished.
  void running(int row, int column, const StepText& text);
  void finished(int row, int column, const StepText& text);

  // Text at a position with an attribute pair.
  void put(int row, int column, std::string_view text, Attr attr);
  // An error text; colour_to > 0 colours the error attribute up to that column.
  void error_text(int row, int column, std::string_view text, int colour_to = 0);
  // Formats into the console's formatting buffer with the failing address (the format
  // may use it as %04hX, the low 16 bits, or %04lX, all 32 bits).
  std::string_view format_address(const std::string& format, std::uint32_t address);

  // The success signal: programmer LED on and one BEL to standard output.
  void success();
  void bel();
  void errbeep() { desk_.console.errbeep(); }
  void ledoff() { desk_.device.ledoff(); }

 private:
  Desk& desk_;
  WindowDesc window_;
  std::uint16_t key_ = 0;
  int echo_column_ = 0;
};

// The prompt of ready_prompt's operation code (0 program ... 7 set/reset).
std::string_view ready_prompt_text(int op);
enum class Ready : int { Go = 0, Leave = 1, Again = 2 };
// ready_prompt: prompt, key, and on 'Y' or 'y' LED off, the work area cleared and the
// adaptor checked (Again after the wrong-adaptor message).
Ready ready_prompt(OperationScreen& screen, int op, const PromptRule& rule = {},
                   AdaptorRule adaptor = AdaptorRule::Always);

}  // namespace operations
