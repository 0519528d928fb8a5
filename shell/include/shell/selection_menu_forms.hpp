#pragma once
// The forms of the maker and type menus: the layouts and row formats they are made of,
// the window presets and the menus a program's selection takes.

#include <optional>
#include <string>
#include <vector>

#include "shell/device_selection.hpp"
#include "shell/selection_menu.hpp"

namespace shell {

inline constexpr const char* kSelectNumber = "SELECT NUMBER ? ";

// Row formats.
RowFormat row_format(RowLabel label, int width, char pad, std::string after_label, std::string after = {});
RowFormat with_note(RowFormat f, std::string before_note);
RowFormat hex_dot_rows();        // "0." to "F."
RowFormat two_digit_dot_rows();  // "00." on

// Row layouts.
RowLayout one_column_layout(int first_row, int column);
RowLayout column_layout(int first_row, int rows, std::vector<int> at);
RowLayout stepped_layout(int first_row, int first_column, int rows, int step);
RowLayout broken_layout(std::vector<RowBreak> breaks);

// A window in the right half, rows top to 23, the prompt at (22, 41).
SelectionMenuForm right_window_form(int top, std::string title, int title_column);
// The full-width window, rows top to bottom, the prompt at (prompt_row, 1).
SelectionMenuForm full_window_form(int top, int bottom, std::string title, int title_column, int prompt_row);
// The form answered by one key of the numbering given.
SelectionMenuForm single_key_form(SelectionMenuForm f, KeyNumbers keys);

// Maker menus.
SelectionMenuForm table_maker_form();             // stepped columns in the right half
SelectionMenuForm full_width_table_maker_form();  // the same over the full width
SelectionMenuForm one_column_maker_form();
SelectionMenuForm full_width_maker_form();
// full_width_maker_form in columns of ten rows (11-20), for up to 30 makers.
SelectionMenuForm ten_row_maker_form();
SelectionMenuForm literal_maker_form(std::vector<std::string> lines);
SelectionMenuForm name_array_maker_form();
SelectionMenuForm formatted_maker_form();
SelectionMenuForm hex_dot_maker_form();  // formatted_maker_form with "0." labels

// Type menus.
// The full-width window from row 10 in columns of ten rows, 21 cells apart.
SelectionMenuForm stepped_full_width_type_form();
// The full-width window from row 10 in three columns of nine, each type's note behind it.
SelectionMenuForm noted_full_width_type_form();
// The right window at 10, "0." labels, one hexadecimal key.
SelectionMenuForm hex_key_type_form_at_10();
// The right window at 8, "00." labels, one column from row 9.
SelectionMenuForm two_digit_type_form_at_8();
// The right window at 11 under "   TYPE SELECT   ", "0." labels, one hexadecimal key.
SelectionMenuForm hex_key_type_form_at_11();
// One column in the right window from row top + 1, "0." labels, a decimal key.
SelectionMenuForm decimal_key_type_form(int top = 10);
// The right window from top, " TYPE SELECT : ", "0." labels, a typed number.
SelectionMenuForm hex_dot_type_form(int top);
// hex_key_type_form_at_10 with each type's note behind its name.
SelectionMenuForm noted_hex_type_form();
// The right window at 10, "0." labels with a blank behind, one key of the numbering given.
SelectionMenuForm spaced_hex_type_form(KeyNumbers keys);
// The full-width window from row 11 with columns of ten, reprinted before each prompt.
SelectionMenuForm reprinted_stepped_type_form();

struct SelectionMenus {
  std::optional<SelectionMenuForm> maker;
  std::optional<SelectionMenuForm> type;
  MakerApply maker_apply = MakerApply::RememberedType;
  bool sets_change_flag = false;
};

// Either form may be absent (no maker menu, or a type menu that belongs to the device module).
SelectionMenus selection_menus(std::optional<SelectionMenuForm> maker, std::optional<SelectionMenuForm> type,
                               MakerApply apply = MakerApply::RememberedType, bool change_flag = false);
// The literal maker menu of the lines, titled, over the type form.
SelectionMenus literal_maker_menus(std::vector<std::string> lines, SelectionMenuForm type,
                                   std::string title = " Mfr. SELECT : ");
// The literal maker menu over two_digit_type_form_at_8.
SelectionMenus literal_maker_menus(std::vector<std::string> lines);
// The menus into the program's selection.
void use_menus(SelectionProfile& selection, SelectionMenus menus);

}  // namespace shell
