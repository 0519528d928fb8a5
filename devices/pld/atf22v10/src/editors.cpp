#include "atf22v10/editors.hpp"

#include <cctype>
#include <functional>
#include <string>

#include "console/fuse_editor.hpp"
#include "cpld_kit/screen_keys.hpp"

namespace atf22v10 {
namespace {

constexpr std::uint8_t kScreen = 0x3F, kLegend = 0x1F;
constexpr std::uint16_t kEnter = 13, kEscape = 27;
constexpr int kUesPerRow = 8, kPtdPerRow = 37;

using cpld_kit::formatted;

// A run of fuses edited one cell at a time: cell s is fuse first + s, shown at place(s);
// typed '0' and '1' are stored, echoed at echo(s) and the cursor moves on.
struct CellRun {
  std::uint32_t first = 0;
  int count = 0, step = 1;  // Up and Down move `step` cells
  std::function<std::pair<int, int>(int)> place, echo;
  int address_row = 22, address_column = 5;
  bool leave_on_q = true;
  std::function<void(int)> stored;  // after a store
  std::function<void()> enter;      // Enter (none: ignored)
};

char cell(std::span<const std::uint8_t> map, std::uint32_t n) { return n < map.size() ? char(map[n]) : ' '; }

void edit_cells(console::Console& con, std::span<std::uint8_t> map, const CellRun& run, std::uint32_t forced_zero) {
  if (run.count <= 0) return;
  const console::ConsoleOptions& k = con.options();
  for (int s = 0; s < run.count; ++s) {
    const auto [r, c] = run.place(s);
    con.display_ch(r, c, std::uint8_t(cell(map, run.first + std::uint32_t(s))));
  }
  int s = 0;
  const auto wrap = [&](int v) { return ((v % run.count) + run.count) % run.count; };
  for (;;) {
    const std::uint32_t n = run.first + std::uint32_t(s);
    con.attrib(run.address_row, run.address_column, formatted("Address:%5u", n), kScreen);
    const auto [r, c] = run.echo(s);
    con.locate(r, c);
    const std::uint16_t key = cpld_kit::editor_key(con);
    if (key == '0' || key == '1') {
      const char stored = n == forced_zero ? '0' : char(key);
      if (n < map.size()) map[n] = std::uint8_t(stored);
      con.display_ch(r, c, std::uint8_t(stored));
      if (run.stored) run.stored(s);
      s = wrap(s + 1);
    } else if (key == k.EXT_CURRT || key == k.EXT_CURLF) {
      s = wrap(s + (key == k.EXT_CURRT ? 1 : -1));
    } else if (key == k.EXT_CURUP || key == k.EXT_CURDN) {
      s = wrap(s + (key == k.EXT_CURDN ? run.step : -run.step));
    } else if (key == kEnter && run.enter) {
      run.enter();
    } else if (key == kEscape || (run.leave_on_q && (key == 'Q' || key == 'q'))) {
      return;
    }
  }
}

void framed(console::Console& con, int top, int left, int bottom, int right, std::string_view title) {
  con.put_color(top, left, bottom, right, kScreen);
  con.clscrn(top, left, bottom, right);
  con.drawbox(top, left, bottom, right, 1, title);
}

// `count` cells `per_row` a screen row from (row, column), the address line at (19, 37).
CellRun rows_of(std::uint32_t first, int count, int per_row, int row, int column) {
  CellRun run;
  run.first = first;
  run.count = count;
  run.step = per_row;
  run.place = run.echo = [=](int s) { return std::pair{row + s / per_row, column + s % per_row}; };
  run.address_row = 19;
  run.address_column = 37;
  return run;
}

void edit_switch(console::Console& con, const Layout& l, std::span<std::uint8_t> map) {
  console::fuse::GridArea area;
  area.cells = map.subspan(0, std::min<std::size_t>(map.size(), l.array_end));
  area.row_length = l.row.acols;
  area.row_count = l.row.arows;
  console::fuse::GridOptions options;
  options.invert_command = false;
  options.n_cells = false;
  options.blank_spares_n = false;
  options.address_line = true;
  options.legend = "Symbol : 0=intact,     1=blow";
  console::fuse::fuse_edit(con, area, options);
}

void edit_ues(console::Console& con, const Layout& l, std::span<std::uint8_t> map) {
  framed(con, 7, 34, 21, 61, " EDIT UES FUSE ");
  con.attrib(8, 35, "The User Electronic Signature", kScreen);
  con.attrib(9, 35, "fuses are listed below:", kScreen);
  con.attrib(10, 35, "   (BIN)<=>(HEX)<=>(ASCII)", kScreen);
  con.attrib(20, 35, "<ESC> or <Q> back to edit.", kLegend);
  const auto byte_of = [&](int row) {
    int v = 0;
    for (int b = 0; b < kUesPerRow; ++b)
      if (cell(map, l.ues + std::uint32_t(row * kUesPerRow + b)) == '1') v |= 0x80 >> b;
    con.attrib(11 + row, 48, formatted("%02X", unsigned(v)), kScreen);
    const bool printable = v >= 0x20 && v < 0x7F;
    con.display_ch(11 + row, 54, std::uint8_t(printable ? v : ' '));
  };
  CellRun run = rows_of(l.ues, l.row.uesfuses, kUesPerRow, 11, 37);
  run.stored = [&](int s) { byte_of(s / kUesPerRow); };
  for (int row = 0; row < (run.count + kUesPerRow - 1) / kUesPerRow; ++row) byte_of(row);
  edit_cells(con, map, run, UINT32_MAX);
}

void edit_ptd(console::Console& con, const Layout& l, std::span<std::uint8_t> map) {
  framed(con, 13, 20, 21, 61, " EDIT PTD FUSE ");
  con.attrib(14, 21, "The Product Term Disable & Config. bit", kScreen);
  con.attrib(15, 21, "are listed below:", kScreen);
  con.attrib(20, 25, "<ESC> or <Q> back to edit.", kLegend);
  edit_cells(con, map, rows_of(l.ptd, l.row.ptdfuses, kPtdPerRow, 16, 22), UINT32_MAX);
}

}  // namespace

void edit_architecture(console::Console& con, const Layout& l, const device::Selection& selection,
                       std::span<std::uint8_t> map) {
  const std::uint32_t forced =
      selection.mfgno == kAtmel && selection.typno == kAtv750b ? kAtv750bSecurityFuse : UINT32_MAX;
  CellRun run;
  run.first = l.arch;
  run.count = l.row.archw * l.row.archn;
  run.step = l.row.archw;
  const int w = l.row.archw;
  if (l.isptype != kIspGds18) {
    framed(con, 3, 40, 23, 79, " edit architecture fuses : ");
    con.attrib(4, 41, "The current architecture fuses stand ", kScreen);
    con.attrib(5, 41, "list on the sequence are XORn,SYNn,", kScreen);
    con.attrib(6, 41, "and these are listed from", kScreen);
    con.attrib(7, 41, "top to bottom of output MACRO CELL.", kScreen);
    con.attrib(9, 41, "Current 20 architecture fuses here", kScreen);
    const char* heads[] = {"XSXSXSXSXSXSXSXSXSXS", "OYOYOYOYOYOYOYOYOYOY", "RNRNRNRNRNRNRNRNRNRN",
                           "                  11", "11223344556677889900"};
    for (int i = 0; i < 5; ++i) con.attrib(11 + i, 42, heads[i], kScreen);
    con.attrib(18, 41, ":", kScreen);
    con.attrib(21, 41, "Symbol : 0=intact, 1=blow", kLegend);
    con.attrib(22, 41, "Press <CR> key to update.", kLegend);
    run.place = [w](int s) { return std::pair{17, 42 + s % w}; };
    run.echo = [w](int s) { return std::pair{18, 42 + s % w}; };
    run.enter = [&] {
      for (int s = 0; s < w; ++s) con.display_ch(17, 42 + s, std::uint8_t(cell(map, l.arch + std::uint32_t(s))));
      con.clscrn(18, 42, 18, 78);
    };
  } else {
    framed(con, 8, 0, 23, 79, " EDIT ARCHITECTURE FUSE ");
    con.attrib(10, 20, "The current architecture fuse listed", kScreen);
    con.attrib(11, 20, "is on the sequence of C0,C1,C2", kScreen);
    con.attrib(14, 25, "BBBBBBBBBBBAAAAAAAAAAA", kScreen);
    con.attrib(15, 25, "0000000000110000000000", kScreen);
    con.attrib(16, 25, "0123456789009876543210", kScreen);
    for (int k = 0; k < l.row.archn; ++k) con.attrib(18 + k, 20, formatted("C%u", unsigned(k)), kScreen);
    con.attrib(22, 40, "<ESC> or <Q> back to edit", kLegend);
    run.place = run.echo = [w](int s) { return std::pair{18 + s / w, 25 + s % w}; };
  }
  edit_cells(con, map, run, forced);
}

void fuse_map_editor(console::Console& con, const Layout& l, const device::Selection& selection,
                     std::span<std::uint8_t> map) {
  for (;;) {
    con.put_color(0, 0, 24, 79, kScreen);
    con.clscrn(0, 0, 24, 79);
    con.attrib(0, 0, "Fuse map editer menu.", kScreen);
    con.attrib(2, 0, "1. edit Switch array fuse.", kScreen);
    if (l.row.uesfuses) con.attrib(3, 0, "2. edit UES fuse.", kScreen);
    con.attrib(4, 0, "3. edit architecture fuse.", kScreen);
    if (l.row.ptdfuses) con.attrib(5, 0, "4. edit PTD & other fuse.", kScreen);
    con.attrib(6, 0, "Q. back to main menu.", kScreen);
    con.attrib(8, 0, "Select function ?  ", kScreen);
    con.locate(8, 19);
    const int key = std::toupper(cpld_kit::editor_key(con) & 0xFF);
    if (key == '1') edit_switch(con, l, map);
    else if (key == '2' && l.row.uesfuses) edit_ues(con, l, map);
    else if (key == '3') edit_architecture(con, l, selection, map);
    else if (key == '4' && l.row.ptdfuses) edit_ptd(con, l, map);
    else if (key == 'Q') return;
  }
}

}  // namespace atf22v10
