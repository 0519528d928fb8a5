#pragma once
// The pieces the MCS-51 programs' own menus share: a step's text blinking while it runs,
// the prompt answered by one key of a list, the line input, the error text, the adaptor
// check, the prompt window, and the load and save dialogs of the key file.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mcs51_encryption/key_table.hpp"
#include "operations/screen.hpp"

namespace mcs51_menu {

inline constexpr operations::Attr kDone{0x3F, 0x07};
inline constexpr operations::Attr kRun{0xAF, 0xF0};
inline constexpr operations::Attr kFail{0x4F, 0x70};
inline constexpr int kLastColumn = 78;

// A step's text blinking while `work` runs, then plain.
void step(operations::OperationScreen& screen, int row, int column, std::string_view text,
          const std::function<void()>& work);
// A prompt at (row, column) answered by one of `keys` (folded to upper case) or, with
// `button`, the start button ('Y'); nothing for CR, LF or ESC.
std::optional<char> choice(operations::OperationScreen& screen, int row, int column, std::string_view prompt,
                           std::string_view keys, bool button = true);
// A line of at most `maximum` characters at (row, column); nothing for an empty line or ESC.
std::optional<std::string> line_at(console::Console& console, int row, int column, int maximum);

// An error text at (row, column), coloured over its width, and the error beep.
void bad(operations::OperationScreen& screen, int row, int column, std::string_view text);
// The adaptor check before a step: false (the message shown at (row, column)) when wrong.
bool adaptor_fits(operations::OperationScreen& screen, int row, int column);

// The window over rows `top` to 23 (title from `title_column`): `draw` once, then `answer` for
// each key of `keys` (or the start button) until CR, LF or ESC, the rows below the
// prompt cleared before each answer.
void prompt_loop(operations::Desk& desk, std::string_view title, int title_column,
                 const std::function<void(operations::OperationScreen&)>& draw, int prompt_row, int column,
                 std::string_view prompt, std::string_view keys,
                 const std::function<void(operations::OperationScreen&, char)>& answer, int top = 11);

// The key file's dialogs from (row, column): "Load file name: " (a name not found asks
// again; a short file says how many bytes it gave), true when the key changed;
// "Save file name: " with the question before an existing file is replaced.
bool load_key_dialog(operations::OperationScreen& screen, int row, int column, int name_length,
                     mcs51_encryption::KeyTable& key);
void save_key_dialog(operations::OperationScreen& screen, int row, int column, int name_length,
                     const mcs51_encryption::KeyTable& key);

}  // namespace mcs51_menu
