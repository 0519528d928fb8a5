#pragma once
// The maker and type selection menus: one engine, each program's form as data. A menu
// frames a window, lists the rows, asks "SELECT NUMBER ? " and applies every valid
// answer at once, staying open until CR or ESC.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace shell {

struct MenuText {
  int row = 0, column = 0;
  std::string text;
};

enum class RowLabel : std::uint8_t {
  Decimal,     // the index in decimal
  Hex,         // hexadecimal digits, then the letters from "G" for 16 on
  None,        // the name as stored (it carries its own number)
};

// One list row: label, name and, in some programs, a second text (the voltage name).
struct RowFormat {
  std::string before;       // ahead of the label
  RowLabel label = RowLabel::Decimal;
  int width = 2;            // label digits ("%2d", "%02d", "%hX")
  char pad = ' ';
  std::string after_label = ". ";
  bool note = false;        // the row's second text follows the name
  std::string before_note;  // between the name and the second text
  std::string after = {};   // after the name (and the second text)
};

std::string format_row(const RowFormat& format, int index, std::string_view name, std::string_view note);

// Where row i goes: columns of rows_per_column rows, at explicit column positions or a
// fixed step; or explicit breaks (row i at break.row + i - break.first).
struct RowBreak {
  int first = 0;
  int row = 0, column = 0;
};

struct RowLayout {
  int first_row = 11, first_column = 41;
  int rows_per_column = 0;  // 0: one column
  int column_step = 0;
  std::vector<int> columns;
  std::vector<RowBreak> breaks;
};

// The screen position of row i; nothing when the layout has no place for it.
std::optional<std::pair<int, int>> row_position(const RowLayout& layout, int index);

enum class MenuInput : std::uint8_t {
  Line,       // getline of line_capacity (3: two characters, 2: one); a decimal number
  SingleKey,  // one key, echoed at the field
  Paged,      // pages of types, SPACE for the next page, one or two digits
};

enum class KeyNumbers : std::uint8_t {
  Decimal,   // "0"-"9"
  Hex,       // and "A"-"F"
  Extended,  // and "A"-"Z" (10 to 35)
};

struct PagedForm {
  int page_size = 27;
  int clear_top = 11, clear_left = 1, clear_bottom = 20, clear_right = 78;
  MenuText footer_paged;  // when the maker has more types than a page holds
};

struct SelectionMenuForm {
  int top = 10, left = 40, bottom = 23, right = 79;
  MenuText title;
  MenuText footer;
  MenuText prompt;
  int field_first = 57, field_last = 60;  // the echo starts at field_first
  int clear_first = -1;                   // cleared from here (-1: field_first) to field_last
  RowFormat format;
  RowLayout layout;
  std::vector<std::string> literal_lines;  // the maker lines of the literal menus
  std::vector<std::string> first_rows;     // literal texts of the first rows; the others formatted
  MenuInput input = MenuInput::Line;
  int line_capacity = 3;
  KeyNumbers keys = KeyNumbers::Decimal;
  std::vector<int> refused_rows;        // neither accepted nor printed...
  bool refused_rows_numbered = false;   // ...or printed with their number alone
  bool reprint_before_prompt = false;   // the list printed again before every prompt
  bool leave_after_choice = false;      // a valid answer also leaves (line entry)
  bool small_frame = false;             // monochrome: no fill; leaving: the region back to 127
  PagedForm paged;
};

// What a menu shows and does; the form says how.
struct SelectionMenuRows {
  int count = 0;
  std::function<std::string(int)> name;
  std::function<std::string(int)> note;  // the second text of a row (may be empty)
  std::function<void(int)> apply;        // a valid answer
  std::string none;                      // shown in the first row's place when there are no rows
  int first_page = 0;                    // paged menus
};

class SelectionMenu {
 public:
  SelectionMenu(console::Console& console, const SelectionMenuForm& form) : console_(console), form_(form) {}

  // Runs until the user leaves; returns the page shown last (paged menus).
  int run(const SelectionMenuRows& rows);

  // The number an answer names, or nothing when it names none of count rows.
  static std::optional<int> line_number(std::string_view text, int count, const std::vector<int>& refused);
  static std::optional<int> key_number(std::uint16_t key, KeyNumbers keys, int count, const std::vector<int>& refused);

 private:
  void open(const SelectionMenuRows& rows);
  void print_rows(const SelectionMenuRows& rows, int first, int last);
  void close();
  bool refused(int index) const;
  void prompt();
  void line_entry(const SelectionMenuRows& rows);
  void single_key(const SelectionMenuRows& rows);
  int paged(const SelectionMenuRows& rows);
  void print_page(const SelectionMenuRows& rows, int page);

  console::Console& console_;
  const SelectionMenuForm& form_;
};

}  // namespace shell
