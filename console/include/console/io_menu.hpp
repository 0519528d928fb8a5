#pragma once
// The I/O base-address menu (`io_manu`, main-menu key 5): the candidate addresses of
// the program's I/O table, the address in use, whether a programmer answers there,
// and the change of address at the key of a candidate.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace console {

// What the menu reaches outside the screen: the I/O tables, the port layer, the answer.
class IoMenuTarget {
 public:
  virtual ~IoMenuTarget() = default;
  virtual std::span<const std::uint16_t> iotab() const = 0;
  virtual std::uint16_t ioadr() const = 0;
  // Index, base address and both ports, in the tables and the port layer.
  virtual bool select(int index) = 0;
  // Whether a programmer answers at ioadr.
  virtual bool programmer_present() = 0;
  virtual void initio() = 0;
  virtual void check_tm300() = 0;
  virtual void reset_printer() = 0;
  virtual void RESET_ALL() = 0;
  // The screen parts the window covered that the program draws again (pic12c5xx-mcu).
  virtual void redraw_covered() {}
  // The last answer: 1 a programmer answered at ioadr, 0 not (start-up sets it first).
  virtual int& cardok() = 0;
};

// The edition words the menu reads.
struct IoMenuEdition {
  int Computer = 1;
  int PortType = 0;
  int PROGRAMMER = 1;
  int PortKind = 2;
};

enum class IoList : std::uint8_t {
  Table,          // "%hX. %02X" of each entry, two columns of eight; the printer lines when asked
  Computed,       // "%hX.%hX" of i and 200h + 10h x i, rows 11-18
  ComputedSplit,  // "%hX." and "%hX" in their own columns
  PortKindWord,   // pz5032-cpld: printer, PC-98 or card list by PortKind
  ComputerWord,   // plsi-cpld: PC-98, printer or computed list by Computer
};

// When the three LPT lines stand in place of the table.
enum class PrinterLines : std::uint8_t { Never, PortType1, Programmer2 };

enum class IoProbe : std::uint8_t {
  EveryPass,       // also the first
  AfterKey,        // after every key; the first pass shows the start-up answer
  AfterSelection,  // after a valid selection; the first pass shows the start-up answer
};

// reset_printer before and RESET_ALL after a change of address, when:
enum class PrinterHooks : std::uint8_t { Never, Programmer2or3, PortKind0, Computer3 };

struct IoLeave {
  bool initio = true;
  bool check_tm300 = false;
};

struct IoMenuOptions {
  IoList list = IoList::Table;
  int list_row = 11;  // row of entry 0 (Table)
  PrinterLines printer_lines = PrinterLines::PortType1;
  int printer_row = 12;
  int window_left = 40;
  int line_column = 42;  // the candidate list's first column (Table, Computed)
  IoProbe probe = IoProbe::EveryPass;
  PrinterHooks hooks = PrinterHooks::Never;
  bool line_feed_leaves = true;
  IoLeave leave;

  std::string_view title = " CHANGE I/O BASE ADDRESS ";
  int title_column = 48;
  int answer_column = 41;
  std::string_view exists = " ---  Programmer   exists ---    ";
  std::string_view exists_mono;  // empty: as on colour screens
  std::string_view absent = "--- Programmer does not exist ---";
  std::string_view absent_mono;
  std::string_view prompt = "Select number ? ";
  int prompt_cursor_column = -1;  // where the cursor waits; -1 behind the prompt
};

// screen: the program's screen profile, whose family gives the menu's form (none: BIOS cursor).
std::optional<IoMenuOptions> io_menu_options_for(std::string_view deliverable,
                                                 const std::optional<ScreenProfile>& screen);
std::vector<std::string_view> io_menu_table_names();

class IoMenu {
 public:
  IoMenu(Console& console, IoMenuOptions options, IoMenuEdition edition, IoMenuTarget& target)
      : console_(console), options_(options), edition_(edition), target_(target) {}

  // Returns on Enter, Line feed (where it leaves) or Esc.
  void io_manu();

 private:
  void print_iotab();
  void print_table(std::span<const std::uint16_t> table, int first_row, bool two_columns, const char* pattern);
  void print_printer_lines(int row, int column);
  void print_computed(bool split);
  bool printer_list() const;
  bool hooks_apply() const;
  void answer_line();
  void change(int index);

  Console& console_;
  IoMenuOptions options_;
  IoMenuEdition edition_;
  IoMenuTarget& target_;
};

}  // namespace console
