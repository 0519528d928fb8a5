// Maker and type menu forms by program group and deliverable.

#include <functional>

#include "name_list.hpp"
#include "shell/selection_menu_forms.hpp"

namespace shell {
namespace {

constexpr const char* kSelectNumber = "SELECT NUMBER ? ";
constexpr const char* kBackToMain = "<CR> back to main menu.";

RowFormat row_format(RowLabel label, int width, char pad, std::string after_label, std::string after = {}) {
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

RowLayout one_column(int first_row, int column) {
  RowLayout l;
  l.first_row = first_row;
  l.first_column = column;
  return l;
}

RowLayout columns(int first_row, int rows, std::vector<int> at) {
  RowLayout l;
  l.first_row = first_row;
  l.rows_per_column = rows;
  l.columns = std::move(at);
  return l;
}

RowLayout stepped(int first_row, int first_column, int rows, int step) {
  RowLayout l;
  l.first_row = first_row;
  l.first_column = first_column;
  l.rows_per_column = rows;
  l.column_step = step;
  return l;
}

RowLayout broken(std::vector<RowBreak> breaks) {
  RowLayout l;
  l.breaks = std::move(breaks);
  return l;
}

// A window in the right half, rows top to 23, the prompt at (22, 41).
SelectionMenuForm right_window(int top, std::string title, int title_column) {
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
  f.layout = one_column(top + 1, 41);
  f.small_frame = true;
  return f;
}

// The full-width window, rows top to bottom, the prompt at (prompt_row, 1).
SelectionMenuForm full_window(int top, int bottom, std::string title, int title_column, int prompt_row) {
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

SelectionMenuForm single_key(SelectionMenuForm f, KeyNumbers keys) {
  f.input = MenuInput::SingleKey;
  f.keys = keys;
  return f;
}

SelectionMenuForm formatted(SelectionMenuForm f, RowFormat format, RowLayout layout) {
  f.format = std::move(format);
  f.layout = std::move(layout);
  return f;
}

const RowFormat kHexDot = row_format(RowLabel::Hex, 1, ' ', ".");
const RowFormat kTwoDigitsDot = row_format(RowLabel::Decimal, 2, '0', ".");

SelectionMenus menus(std::optional<SelectionMenuForm> maker, std::optional<SelectionMenuForm> type,
                     MakerApply apply = MakerApply::RememberedType, bool change_flag = false) {
  return SelectionMenus{std::move(maker), std::move(type), apply, change_flag};
}

SelectionMenus literal(std::vector<std::string> lines, SelectionMenuForm type = gal16v8_type_form(),
                       std::string title = " Mfr. SELECT : ") {
  SelectionMenuForm maker = literal_maker_form(std::move(lines));
  maker.title.text = std::move(title);
  return menus(maker, type);
}

SelectionMenuForm decimal_key_rows(int top = 10) {
  return single_key(formatted(right_window(top, " TYPE SELECT : ", 45), row_format(RowLabel::Hex, 1, ' ', "."),
                              one_column(top + 1, 41)),
                    KeyNumbers::Decimal);
}

using MenusRow = NamedRow<SelectionMenus>;

std::vector<MenusRow> menus_rows() {
  return {
      {.names = "tms370-mcu", .make = [] { return menus(table_maker_form(), tms370_type_form()); }},
      {.names = "pic12c5xx-mcu nm95-eeprom",
       .make = [] { return menus(full_width_table_maker_form(), tms370_type_form()); }},
      {.names = "max5000-cpld eps464-pld epm7000-cpld epm7032-cpld plv2500-pld",
       .make = [] { return menus(one_column_maker_form(), epm7032_type_form()); }},
      {.names = "plv5000-pld",
       .make = [] {
         SelectionMenuForm maker = one_column_maker_form();
         maker.format = row_format(RowLabel::Hex, 1, ' ', ". ");
         return menus(maker, epm7032_type_form());
       }},
      {.names = "tms320e-dsp x2212-novram cdp18u42-prom",
       .make = [] {
         SelectionMenuForm type = epm7032_type_form();
         type.format = with_note(kHexDot, "  ");
         return menus(one_column_maker_form(), type);
       }},
      {.names = "upd78p-mcu",
       .make = [] {
         SelectionMenuForm type = full_window(10, 23, "   TYPE SELECT : ", 10, 22);
         type.format = with_note(row_format(RowLabel::Hex, 1, ' ', ". "), "  ");
         type.layout = broken({{0, 11, 2}, {10, 11, 27}, {20, 11, 53}});
         type.prompt = {22, 4, kSelectNumber};
         type.field_first = 20;
         type.field_last = 23;
         return menus(one_column_maker_form(), single_key(type, KeyNumbers::Hex));
       }},
      {.names = "upd75p-mcu",
       .make = [] {
         SelectionMenuForm type = full_window(10, 24, "   TYPE SELECT : ", 10, 23);
         type.format = with_note(row_format(RowLabel::Decimal, 2, '0', ". "), " ");
         type.layout = columns(11, 11, {1, 27, 53});
         type.footer.row = 22;  // below the eleventh list row (row 21)
         type.refused_rows = {24};  // the placeholder row of twelve blanks
         type.refused_rows_numbered = true;
         return menus(one_column_maker_form(), type);
       }},
      {.names = "eprom-32pin eprom16-40pin",
       .make = [] { return menus(full_width_maker_form(), eprom32_type_form(), MakerApply::TypeZero, true); }},
      {.names = "27c512-gang",
       .make = [] {
         SelectionMenuForm maker = full_width_maker_form();
         maker.layout = columns(11, 10, {1, 30, 60});
         SelectionMenuForm type = eprom32_type_form();
         type.format = with_note(row_format(RowLabel::Decimal, 2, '0', ". "), "  ");
         return menus(maker, type, MakerApply::TypeZero, true);
       }},
      {.names = "eprom-27c512",
       .make = [] {
         SelectionMenuForm maker = full_width_maker_form();
         maker.layout = columns(11, 8, {1, 21, 41, 61});
         SelectionMenuForm type = single_key(eprom32_type_form(), KeyNumbers::Hex);
         type.format = with_note(kHexDot, "  ");
         return menus(maker, type, MakerApply::TypeZero, true);
       }},
      {.names = "memory-card",
       .make = [] {
         SelectionMenuForm type = full_window(10, 23, "   TYPE SELECT : ", 10, 22);
         type.input = MenuInput::Paged;
         type.format.label = RowLabel::None;
         type.layout = columns(11, 9, {1, 28, 56});
         type.footer = {21, 1, "<CR> or <ESC> back to main menu."};
         type.paged.footer_paged = {21, 1, "<SPACE> Next page.  <CR> or <ESC> back to main menu."};
         return menus(full_width_maker_form(), type, MakerApply::TypeZero);
       }},
      {.names = "flash-28f400 flash-29f1610",
       .make = [] {
         SelectionMenuForm type = full_window(9, 24, "   TYPE SELECT : ", 10, 23);
         type.format = kTwoDigitsDot;
         type.layout = broken({{0, 10, 1}, {12, 10, 28}, {24, 10, 54}});
         type.footer = {22, 1, "<CR> back to main menu.    * : Word wide. "};
         return menus(full_width_maker_form(), type);
       }},
      {.names = "eeprom-28c256",
       .make = [] {
         // 30 makers: columns of 10 rows (11-20) so that the last three are on screen too.
         SelectionMenuForm maker = full_width_maker_form();
         maker.layout = columns(11, 10, {1, 30, 60});
         SelectionMenuForm type = eprom32_type_form();
         type.format = with_note(row_format(RowLabel::Decimal, 2, '0', ". "), " ");
         type.layout = columns(11, 9, {1, 27, 53});
         return menus(maker, type);
       }},
      {.names = "27c160-eprom 27c800-eprom",
       .make = [] {
         SelectionMenuForm maker = right_window(10, " Mfr. SELECT : ", 50);
         maker.format = row_format(RowLabel::Decimal, 2, '0', ". ");
         SelectionMenuForm type = eprom32_type_form();
         type.format = row_format(RowLabel::Decimal, 2, ' ', ".", "  12.5V");
         return menus(maker, type, MakerApply::TypeZero, true);
       }},
      {.names = "gal16v8-pld gal20v8-pld",
       .make = [] { return literal({"0. LATTICE", "1. SGS-THOMSON", "2. NS", "3. VLSI"}); }},
      {.names = "gal22v10-pld", .make = [] { return literal({"0. LATTICE", "1. NS", "2. AMD"}); }},
      {.names = "gal26cv12-pld", .make = [] { return literal({"0. LATTICE", "1. AMD"}); }},
      {.names = "lsi3000-cpld lsi2000-cpld lsi1000-cpld", .make = [] { return literal({"0. LATTICE"}); }},
      {.names = "plsi-cpld",
       .make = [] {
         SelectionMenuForm type = full_window(10, 23, "  TYPE SELECT : ", 10, 22);
         type.format = row_format(RowLabel::Decimal, 2, ' ', ". ");
         type.layout = stepped(11, 1, 9, 21);
         return literal({"0. LATTICE"}, type);
       }},
      {.names = "palce20v8-pld palce16v8-pld", .make = [] { return literal({"0. AMD"}); }},
      {.names = "pal16l8d-pal", .make = [] { return literal({"0. NS "}); }},
      {.names = "ticpal16l8", .make = [] { return literal({"0. TI"}); }},
      {.names = "mapl-pld",
       .make = [] {
         SelectionMenuForm type = right_window(10, "   TYPE SELECT   ", 45);
         type.format = kTwoDigitsDot;
         return literal({"0. NS"}, type);
       }},
      {.names = "ep1810-epld", .make = [] { return literal({"0. TI", "1. ALTERA", "2. INTEL"}); }},
      {.names = "ep324-epld", .make = [] { return literal({"0. INTEL", "1. ALTERA"}); }},
      {.names = "ep1210-epld", .make = [] { return literal({"0. ALTERA"}); }},
      {.names = "phd48n22-pld", .make = [] { return literal({"0. PHILIPS"}); }},
      {.names = "peel22cv10",
       .make = [] {
         return literal({"0. ICT,AMI,GOULD", "1. PHILIPS", "2. NS"}, decimal_key_rows(), "   Mfr. SELECT   ");
       }},
      {.names = "peel18cv8",
       .make = [] { return literal({"0. ICT,AMI,GOULD", "1. HYUNDAI"}, decimal_key_rows(), "   Mfr. SELECT   "); }},
      {.names = "psd3xx-periph",
       .make = [] {
         SelectionMenus m = literal({"0. WSI", "1. PHILIPS"}, {}, "   Mfr. SELECT   ");
         m.maker->layout = one_column(12, 43);
         m.maker_apply = MakerApply::TypeZero;
         SelectionMenuForm type = right_window(9, "  TYPE SELECT :", 45);
         type.footer = {21, 41, "  <CR> back to main menu."};
         type.format = kHexDot;
         type.layout = broken({{0, 10, 42}, {10, 20, 58}});
         type.clear_first = 41;
         type.field_last = 78;
         m.type = single_key(type, KeyNumbers::Extended);
         return m;
       }},
      {.names = "pml2852-pld pml2552-pld pls100-fpla plhs473-pla pls105-fpls epx780-cpld",
       .make = [] { return menus(name_array_maker_form(), gal16v8_type_form()); }},
      {.names = "hc711-mcu",
       .make = [] {
         SelectionMenuForm type = full_window(10, 23, " TYPE SELECT : ", 10, 22);
         type.format = kTwoDigitsDot;
         type.layout = columns(11, 7, {2, 42});
         return menus(name_array_maker_form(), type);
       }},
      {.names = "87c51-mcu",
       .make = [] {
         SelectionMenuForm maker = formatted_maker_form();
         maker.layout = one_column(12, 41);
         SelectionMenuForm type = single_key(right_window(10, " TYPE SELECT : ", 45), KeyNumbers::Extended);
         type.format = kHexDot;
         type.layout = stepped(13, 41, 8, 19);
         return menus(maker, type);
       }},
      {.names = "mcu-87c552",
       .make = [] {
         SelectionMenuForm maker = formatted_maker_form();
         maker.layout = one_column(12, 41);
         SelectionMenuForm type = upd71p301_type_form();
         type.layout = broken({{0, 12, 41}, {8, 12, 60}});
         return menus(maker, type);
       }},
      {.names = "atf22v10-pld", .make = [] { return menus(formatted_maker_form(), decimal_key_rows()); }},
      {.names = "atf1500-cpld cy7c370-cpld",
       .make = [] {
         SelectionMenuForm maker = formatted_maker_form();
         maker.format = row_format(RowLabel::Hex, 1, ' ', ".");
         return menus(maker, decimal_key_rows());
       }},
      {.names = "cy7c330-pld", .make = [] { return menus(std::nullopt, decimal_key_rows()); }},
      {.names = "pz5032-cpld",
       .make = [] {
         SelectionMenuForm maker = formatted_maker_form();
         maker.footer.row = 22;
         maker.prompt.row = 23;
         SelectionMenuForm type = right_window(10, " TYPE SELECT : ", 45);
         type.bottom = 24;
         type.format = row_format(RowLabel::Hex, 1, ' ', ". ");
         type.footer.row = 22;
         type.prompt.row = 23;
         return menus(maker, type, MakerApply::RecordOnly);
       }},
      {.names = "cy7c27x-prom",
       .make = [] {
         SelectionMenuForm maker = formatted_maker_form();
         maker.format = row_format(RowLabel::Decimal, 2, '0', ".");
         maker.layout = stepped(11, 1, 10, 20);
         maker.left = 0;
         maker.keys = KeyNumbers::Decimal;
         SelectionMenuForm type = single_key(full_window(10, 23, " TYPE SELECT : ", 10, 22), KeyNumbers::Decimal);
         type.format = row_format(RowLabel::Decimal, 2, ' ', ". ");
         type.layout = stepped(11, 1, 10, 20);
         return menus(maker, type);
       }},
      {.names = "pic-17c75x",
       .make = [] {
         SelectionMenuForm type = right_window(11, " TYPE SELECT: ", 53);
         type.footer = {21, 41, " <CR> back to main menu."};
         type.prompt = {22, 41, " SELECT NUMBER ?"};
         type.format = row_format(RowLabel::Decimal, 2, '0', ". ");
         type.layout = one_column(13, 41);
         type.line_capacity = 3;  // two characters
         return menus(std::nullopt, type);
       }},
      {.names = "epm7128e-7160e epm7192e-7256e cpld-mach5",
       .make = [] { return menus(std::nullopt, std::nullopt); }},
      {.names = "upd71p301-mcu st62t-mcu pic17c4x-mcu 87c751-mcu eprom-emulator 8748-mcu mc68701-mcu hd63701-mcu",
       .make = [] { return menus(std::nullopt, upd71p301_type_form()); }},
      {.names = "m34250-mcu",
       .make = [] {
         SelectionMenuForm type = upd71p301_type_form();
         type.layout = broken({{0, 12, 41}, {9, 12, 61}});
         return menus(std::nullopt, type);
       }},
      {.names = "z86e40-mcu",
       .make = [] {
         SelectionMenuForm type = upd71p301_type_form();
         type.literal_lines = {"0.Z86E40   "};
         type.layout = one_column(12, 41);
         return menus(std::nullopt, type);
       }},
      {.names = "tmp47p20x-mcu hd6475208-mcu hd4074418-mcu",
       .make = [] {
         SelectionMenuForm type = single_key(right_window(10, "   TYPE SELECT : ", 50), KeyNumbers::Decimal);
         type.format = row_format(RowLabel::Hex, 1, ' ', ".", " ");
         return menus(std::nullopt, type);
       }},
      // Its fourteen rows, labelled 0 to D, in two columns inside the window, and a
      // hexadecimal key: one decimal key could not choose A to D.
      {.names = "hd4074-mcu",
       .make = [] {
         SelectionMenuForm type = single_key(right_window(10, "   TYPE SELECT : ", 50), KeyNumbers::Hex);
         type.format = row_format(RowLabel::Hex, 1, ' ', ".", " ");
         type.layout = columns(11, 7, {41, 60});
         return menus(std::nullopt, type);
       }},
      {.names = "mach-cpld",
       .make = [] {
         SelectionMenuForm type = full_window(10, 23, " TYPE SELECT: ", 10, 22);
         type.format = row_format(RowLabel::Decimal, 2, ' ', ".");
         type.layout = stepped(11, 1, 10, 20);
         type.refused_rows = {13, 14, 15, 16, 21, 22};
         type.refused_rows_numbered = true;
         return menus(std::nullopt, type);
       }},
      {.names = "hc705b5-mcu hc705c-mcu",
       .make = [] {
         SelectionMenuForm type = single_key(right_window(10, " TYPE SELECT : ", 45), KeyNumbers::Hex);
         type.format = kHexDot;
         return menus(std::nullopt, type);
       }},
      {.names = "hc705k1-mcu",
       .make = [] {
         SelectionMenuForm type = single_key(right_window(10, " TYPE SELECT : ", 45), KeyNumbers::Hex);
         type.format = kHexDot;
         type.first_rows = {"0.MC68HC705K1S(WINDOW)"};
         return menus(std::nullopt, type);
       }},
      {.names = "mc68705-mcu",
       .make = [] {
         SelectionMenuForm type = single_key(right_window(10, " TYPE SELECT : ", 45), KeyNumbers::Hex);
         type.format = kHexDot;
         type.layout = broken({{0, 13, 41}, {6, 13, 57}});
         return menus(std::nullopt, type);
       }},
      {.names = "hc705l-mcu hc705sr3-mcu hc711g5-mcu",
       .make = [] {
         SelectionMenuForm type = single_key(right_window(11, " TYPE SELECT : ", 45), KeyNumbers::Hex);
         type.format = kHexDot;
         return menus(std::nullopt, type);
       }},
      {.names = "pic16-mcu",
       .make = [] {
         SelectionMenuForm type = full_window(11, 23, " TYPE SELECT: ", 10, 22);
         type.format = row_format(RowLabel::Decimal, 2, '0', ". ", "  ");
         type.layout = columns(12, 8, {1, 22, 42, 64});
         type.footer = {21, 1, "  <CR> back to main menu."};
         type.prompt = {22, 1, "  SELECT NUMBER ?"};
         type.field_first = 19;
         type.field_last = 22;
         type.reprint_before_prompt = true;
         type.leave_after_choice = true;
         return menus(std::nullopt, type);
       }},
      {.names = "cop87l-mcu cop8sa-mcu",
       .make = [] {
         SelectionMenuForm type = full_window(11, 24, "  TYPE SELECT  ", 10, 23);
         type.format = kTwoDigitsDot;
         type.layout = stepped(12, 1, 10, 20);
         type.prompt = {23, 1, "  SELECT NUMBER ?"};
         type.field_first = 19;
         type.field_last = 22;
         type.footer.row = 22;
         type.reprint_before_prompt = true;
         return menus(std::nullopt, type);
       }},
      {.names = "xc7200-epld",
       .make = [] {
         SelectionMenuForm type = right_window(10, " TYPE SELECT : ", 45);
         type.format = kTwoDigitsDot;
         type.layout = stepped(11, 41, 8, 19);
         return menus(std::nullopt, type);
       }},
      {.names = "cpld-xc9500",
       .make = [] {
         SelectionMenuForm type = full_window(10, 23, " TYPE SELECT : ", 10, 22);
         type.footer = {21, 1, "  <CR> back to main menu."};
         type.prompt = {22, 1, "  SELECT NUMBER ?"};
         type.field_first = 19;
         type.field_last = 22;
         type.format = kTwoDigitsDot;
         type.layout = columns(11, 9, {2, 42});
         return menus(std::nullopt, type);
       }},
      {.names = "xc73108-epld 97c100-mcu hc705bd3-mcu",
       .make = [] {
         SelectionMenuForm type = right_window(11, " TYPE SELECT : ", 45);
         type.format = kHexDot;
         type.layout = one_column(12, 41);
         return menus(std::nullopt, type);
       }},
      {.names = "68hc811-mcu",
       .make = [] {
         SelectionMenuForm type = single_key(right_window(10, " TYPE SELECT : ", 42), KeyNumbers::Hex);
         type.format = row_format(RowLabel::Decimal, 2, '0', ".", " ");
         return menus(std::nullopt, type);
       }},
      {.names = "psd4xx-periph",
       .make = [] {
         SelectionMenuForm type = right_window(10, "  TYPE SELECT :", 45);
         type.footer = {21, 41, "  <CR> back to main menu."};
         type.format.label = RowLabel::None;
         type.layout = broken({{0, 12, 42}, {9, 12, 58}});
         return menus(std::nullopt, type);
       }},
      {.names = "87c196-mcu",
       .make = [] {
         SelectionMenuForm type = single_key(full_window(10, 23, " TYPE SELECT : ", 10, 22), KeyNumbers::Extended);
         type.format = row_format(RowLabel::Hex, 1, ' ', ". ");
         type.layout = stepped(11, 1, 10, 20);
         type.prompt = {22, 1, " SELECT NUMBER ?             (<CR> or <Esc> back to main menu.)"};
         type.footer.text.clear();
         type.field_first = 18;
         type.field_last = 19;
         return menus(std::nullopt, type);
       }},
      {.names = "h8-otp-mcu",
       .make = [] {
         SelectionMenuForm type = full_window(4, 23, " TYPE SELECT : ", 10, 22);
         type.format = row_format(RowLabel::Decimal, 2, '0', ".", " ");
         type.layout = columns(5, 16, {1, 30, 60});
         type.refused_rows = {17, 18, 19, 21, 29};
         return menus(std::nullopt, type);
       }},
      {.names = "tmp47p-mcu",
       .make = [] {
         SelectionMenuForm type = full_window(10, 23, "   TYPE SELECT : ", 10, 22);
         type.format = row_format(RowLabel::Decimal, 2, ' ', ". ", " ");
         type.layout = stepped(11, 1, 10, 23);
         return menus(full_width_maker_form(), type, MakerApply::TypeZero);
       }},
      {.names = "82hs-prom",
       .make = [] {
         SelectionMenuForm type = right_window(10, " TYPE SELECT : ", 45);
         type.format = row_format(RowLabel::Decimal, 1, ' ', ". ");
         type.format.before = std::string(1, ' ');
         type.line_capacity = 3;  // two characters
         return menus(one_column_maker_form(), type);
       }},
      {.names = "mb7100-prom",
       .make = [] {
         SelectionMenuForm type = single_key(right_window(10, " TYPE SELECT : ", 45), KeyNumbers::Hex);
         type.format = row_format(RowLabel::Hex, 1, '0', ". ");
         type.layout = columns(11, 8, {41, 60});
         return menus(one_column_maker_form(), type);
       }},
  };
}

}  // namespace

SelectionMenuForm table_maker_form() {
  SelectionMenuForm f = right_window(10, "  Mfr. SELECT : ", 45);
  f.footer = {21, 41, "  <CR> back to main menu."};
  f.format = row_format(RowLabel::Decimal, 2, ' ', ". ");
  f.layout = stepped(11, 41, 9, 20);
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
  SelectionMenuForm f = right_window(10, " Mfr. SELECT : ", 50);
  f.format = row_format(RowLabel::Decimal, 1, ' ', ". ");
  f.clear_first = 41;
  f.field_last = 78;
  f.line_capacity = 2;
  return f;
}

SelectionMenuForm full_width_maker_form() {
  SelectionMenuForm f = full_window(10, 23, " Mfr. SELECT : ", 10, 22);
  f.format = row_format(RowLabel::Decimal, 2, '0', ". ");
  f.layout = columns(11, 9, {1, 30, 60});
  return f;
}

SelectionMenuForm literal_maker_form(std::vector<std::string> lines) {
  SelectionMenuForm f = single_key(right_window(10, " Mfr. SELECT : ", 45), KeyNumbers::Decimal);
  f.literal_lines = std::move(lines);
  return f;
}

SelectionMenuForm name_array_maker_form() {
  SelectionMenuForm f = single_key(right_window(10, " Mfr. SELECT : ", 45), KeyNumbers::Decimal);
  f.format = row_format(RowLabel::Decimal, 1, ' ', ". ");
  return f;
}

SelectionMenuForm formatted_maker_form() {
  SelectionMenuForm f = single_key(right_window(10, " Mfr. SELECT : ", 45), KeyNumbers::Hex);
  f.format = row_format(RowLabel::Hex, 1, ' ', ". ");
  return f;
}

SelectionMenuForm tms370_type_form() {
  SelectionMenuForm f = full_window(10, 23, "  TYPE SELECT : ", 10, 22);
  f.footer = {22, 22, "  <CR> back to main menu."};
  f.format = row_format(RowLabel::Decimal, 2, ' ', ". ");
  f.layout = stepped(11, 1, 10, 21);
  f.small_frame = false;
  return f;
}

SelectionMenuForm eprom32_type_form() {
  SelectionMenuForm f = full_window(10, 23, "   TYPE SELECT : ", 10, 22);
  f.format = with_note(row_format(RowLabel::Decimal, 2, ' ', "."), "  ");
  f.layout = columns(11, 9, {1, 30, 60});
  return f;
}

SelectionMenuForm epm7032_type_form() {
  SelectionMenuForm f = single_key(right_window(10, "   TYPE SELECT : ", 50), KeyNumbers::Hex);
  f.format = kHexDot;
  return f;
}

SelectionMenuForm gal16v8_type_form() {
  SelectionMenuForm f = right_window(8, " TYPE SELECT : ", 45);
  f.format = kTwoDigitsDot;
  f.layout = one_column(9, 41);
  return f;
}

SelectionMenuForm upd71p301_type_form() {
  SelectionMenuForm f = single_key(right_window(11, "   TYPE SELECT   ", 45), KeyNumbers::Hex);
  f.footer = {21, 41, "  <CR> back to main menu"};
  f.prompt = {22, 41, " SELECT NUMBER ?"};
  f.field_first = 57;
  f.format = kHexDot;
  f.layout = one_column(12, 41);
  return f;
}

std::optional<SelectionMenus> selection_menus_for(std::string_view deliverable) {
  return made_for(menus_rows(), deliverable);
}

}  // namespace shell
