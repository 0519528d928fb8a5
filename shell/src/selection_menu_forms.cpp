// The maker and type menu forms that programs build their menus from.

#include "shell/selection_menu_forms.hpp"

namespace shell {
namespace {

constexpr const char* kBackToMain = "<CR> back to main menu.";

SelectionMenuForm formatted(SelectionMenuForm f, RowFormat format, RowLayout layout) {
  f.format = std::move(format);
  f.layout = std::move(layout);
  return f;
}

}  // namespace

RowFormat row_format(RowLabel label, int width, char pad, std::string after_label, std::string after) {
  RowFormat f;
  f.label = label;
  f.width = width;
  f.pad = pad;
  f.after_label = std::move(after_label);
  f.after = std::move(after);
  return f;
}

RowFormat with_note(RowFormat f, std::string before_note) {
  f.note = true;
  f.before_note = std::move(before_note);
  return f;
}

RowLayout one_column_layout(int first_row, int column) {
  RowLayout l;
  l.first_row = first_row;
  l.first_column = column;
  return l;
}

RowLayout column_layout(int first_row, int rows, std::vector<int> at) {
  RowLayout l;
  l.first_row = first_row;
  l.rows_per_column = rows;
  l.columns = std::move(at);
  return l;
}

RowLayout stepped_layout(int first_row, int first_column, int rows, int step) {
  RowLayout l;
  l.first_row = first_row;
  l.first_column = first_column;
  l.rows_per_column = rows;
  l.column_step = step;
  return l;
}

RowLayout broken_layout(std::vector<RowBreak> breaks) {
  RowLayout l;
  l.breaks = std::move(breaks);
  return l;
}

SelectionMenuForm right_window_form(int top, std::string title, int title_column) {
  SelectionMenuForm f;
  f.top = top;
  f.left = 40;
  f.bottom = 23;
  f.right = 79;
  f.title = {top, title_column, std::move(title)};
  f.footer = {21, 41, kBackToMain};
  f.prompt = {22, 41, kSelectNumber};
  f.field_first = 57;
  f.field_last = 60;
  f.layout = one_column_layout(top + 1, 41);
  f.small_frame = true;
  return f;
}

SelectionMenuForm full_window_form(int top, int bottom, std::string title, int title_column, int prompt_row) {
  SelectionMenuForm f;
  f.top = top;
  f.left = 0;
  f.bottom = bottom;
  f.right = 79;
  f.title = {top, title_column, std::move(title)};
  f.footer = {21, 1, "   <CR> back to main menu."};
  f.prompt = {prompt_row, 1, kSelectNumber};
  f.field_first = 17;
  f.field_last = 20;
  f.small_frame = true;
  return f;
}

SelectionMenuForm single_key_form(SelectionMenuForm f, KeyNumbers keys) {
  f.input = MenuInput::SingleKey;
  f.keys = keys;
  return f;
}

RowFormat hex_dot_rows() { return row_format(RowLabel::Hex, 1, ' ', "."); }
RowFormat two_digit_dot_rows() { return row_format(RowLabel::Decimal, 2, '0', "."); }

SelectionMenus selection_menus(std::optional<SelectionMenuForm> maker, std::optional<SelectionMenuForm> type,
                               MakerApply apply, bool change_flag) {
  return SelectionMenus{std::move(maker), std::move(type), apply, change_flag};
}

void use_menus(SelectionProfile& selection, SelectionMenus menus) {
  selection.maker_menu = std::move(menus.maker);
  selection.type_menu = std::move(menus.type);
  selection.maker_apply = menus.maker_apply;
  selection.sets_change_flag = menus.sets_change_flag;
}

SelectionMenus literal_maker_menus(std::vector<std::string> lines, SelectionMenuForm type, std::string title) {
  SelectionMenuForm maker = literal_maker_form(std::move(lines));
  maker.title.text = std::move(title);
  return selection_menus(maker, type);
}

SelectionMenus literal_maker_menus(std::vector<std::string> lines) {
  return literal_maker_menus(std::move(lines), two_digit_type_form_at_8());
}

SelectionMenuForm decimal_key_type_form(int top) {
  return single_key_form(
      formatted(right_window_form(top, " TYPE SELECT : ", 45), hex_dot_rows(), one_column_layout(top + 1, 41)),
      KeyNumbers::Decimal);
}

SelectionMenuForm hex_dot_maker_form() {
  SelectionMenuForm f = formatted_maker_form();
  f.format = hex_dot_rows();
  return f;
}

SelectionMenuForm hex_dot_type_form(int top) {
  SelectionMenuForm f = right_window_form(top, " TYPE SELECT : ", 45);
  f.format = hex_dot_rows();
  return f;
}

SelectionMenuForm noted_hex_type_form() {
  SelectionMenuForm f = hex_key_type_form_at_10();
  f.format = with_note(hex_dot_rows(), "  ");
  return f;
}

SelectionMenuForm spaced_hex_type_form(KeyNumbers keys) {
  SelectionMenuForm f = single_key_form(right_window_form(10, "   TYPE SELECT : ", 50), keys);
  f.format = row_format(RowLabel::Hex, 1, ' ', ".", " ");
  return f;
}

SelectionMenuForm reprinted_stepped_type_form() {
  SelectionMenuForm f = full_window_form(11, 24, "  TYPE SELECT  ", 10, 23);
  f.format = two_digit_dot_rows();
  f.layout = stepped_layout(12, 1, 10, 20);
  f.prompt = {23, 1, "  SELECT NUMBER ?"};
  f.field_first = 19;
  f.field_last = 22;
  f.footer.row = 22;
  f.reprint_before_prompt = true;
  return f;
}

SelectionMenuForm table_maker_form() {
  SelectionMenuForm f = right_window_form(10, "  Mfr. SELECT : ", 45);
  f.footer = {21, 41, "  <CR> back to main menu."};
  f.format = row_format(RowLabel::Decimal, 2, ' ', ". ");
  f.layout = stepped_layout(11, 41, 9, 20);
  f.small_frame = false;
  return f;
}

SelectionMenuForm full_width_table_maker_form() {
  SelectionMenuForm f = table_maker_form();
  f.left = 0;
  f.title.column = 10;
  f.footer.column = 1;
  f.layout.first_column = 1;
  f.prompt.column = 1;
  f.field_first = 17;
  f.field_last = 20;
  return f;
}

SelectionMenuForm one_column_maker_form() {
  SelectionMenuForm f = right_window_form(10, " Mfr. SELECT : ", 50);
  f.format = row_format(RowLabel::Decimal, 1, ' ', ". ");
  f.clear_first = 41;
  f.field_last = 78;
  f.line_capacity = 2;
  return f;
}

SelectionMenuForm full_width_maker_form() {
  SelectionMenuForm f = full_window_form(10, 23, " Mfr. SELECT : ", 10, 22);
  f.format = row_format(RowLabel::Decimal, 2, '0', ". ");
  f.layout = column_layout(11, 9, {1, 30, 60});
  return f;
}

SelectionMenuForm ten_row_maker_form() {
  SelectionMenuForm f = full_width_maker_form();
  f.layout = column_layout(11, 10, {1, 30, 60});
  return f;
}

SelectionMenuForm literal_maker_form(std::vector<std::string> lines) {
  SelectionMenuForm f = single_key_form(right_window_form(10, " Mfr. SELECT : ", 45), KeyNumbers::Decimal);
  f.literal_lines = std::move(lines);
  return f;
}

SelectionMenuForm name_array_maker_form() {
  SelectionMenuForm f = single_key_form(right_window_form(10, " Mfr. SELECT : ", 45), KeyNumbers::Decimal);
  f.format = row_format(RowLabel::Decimal, 1, ' ', ". ");
  return f;
}

SelectionMenuForm formatted_maker_form() {
  SelectionMenuForm f = single_key_form(right_window_form(10, " Mfr. SELECT : ", 45), KeyNumbers::Hex);
  f.format = row_format(RowLabel::Hex, 1, ' ', ". ");
  return f;
}

SelectionMenuForm stepped_full_width_type_form() {
  SelectionMenuForm f = full_window_form(10, 23, "  TYPE SELECT : ", 10, 22);
  f.footer = {22, 22, "  <CR> back to main menu."};
  f.format = row_format(RowLabel::Decimal, 2, ' ', ". ");
  f.layout = stepped_layout(11, 1, 10, 21);
  f.small_frame = false;
  return f;
}

SelectionMenuForm noted_full_width_type_form() {
  SelectionMenuForm f = full_window_form(10, 23, "   TYPE SELECT : ", 10, 22);
  f.format = with_note(row_format(RowLabel::Decimal, 2, ' ', "."), "  ");
  f.layout = column_layout(11, 9, {1, 30, 60});
  return f;
}

SelectionMenuForm hex_key_type_form_at_10() {
  SelectionMenuForm f = single_key_form(right_window_form(10, "   TYPE SELECT : ", 50), KeyNumbers::Hex);
  f.format = hex_dot_rows();
  return f;
}

SelectionMenuForm two_digit_type_form_at_8() {
  SelectionMenuForm f = right_window_form(8, " TYPE SELECT : ", 45);
  f.format = two_digit_dot_rows();
  f.layout = one_column_layout(9, 41);
  return f;
}

SelectionMenuForm hex_key_type_form_at_11() {
  SelectionMenuForm f = single_key_form(right_window_form(11, "   TYPE SELECT   ", 45), KeyNumbers::Hex);
  f.footer = {21, 41, "  <CR> back to main menu"};
  f.prompt = {22, 41, " SELECT NUMBER ?"};
  f.field_first = 57;
  f.format = hex_dot_rows();
  f.layout = one_column_layout(12, 41);
  return f;
}

}  // namespace shell
