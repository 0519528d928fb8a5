#pragma once
// The prompt loop both four-socket EPROM programs' menus share: the window (rows 10 to
// 23 from column 40, the title coloured over its width), the prompt answered by a key
// or the start button (a key typed during an operation answers it), the status and
// result area cleared for an answer, and the window closed on CR, LF or ESC.

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <span>
#include <string>
#include <string_view>

#include "device/selection.hpp"
#include "eprom_gang/engine32.hpp"
#include "operations/screen.hpp"
#include "operations/sets.hpp"
#include "shell/program.hpp"

namespace eprom_gang_family {

inline constexpr int kStatusRow = 12, kFirstColumn = 41, kLastColumn = 78;
inline constexpr const char* kOutOfTableText = "Type setting out of its table !";
inline constexpr operations::Attr kFinished{63, 7};
inline constexpr operations::Attr kFailed{79, 7};
inline constexpr operations::Attr kOverCurrent{79, 240};

// The refusal of a type that has no simulated part, on the simulated programmer, in
// three lines that fit the right-hand window: "No simulated part for", "<name>:",
// "refused on the simulator".
std::array<std::string, 3> no_part_lines(std::string_view name);

// The type the simulated socket was last made for with no part in it (DEVPROG_SIM_CHIP
// unset and no model of the type): the menus refuse that type by name before any level
// is set. The simulator asks the family whenever the type changes; hardware never does.
class PartlessType {
 public:
  void note(const device::Selection& s, std::string_view description, bool made) {
    if (description.empty() && !made)
      type_.emplace(s.mfgno, s.typno);
    else
      type_.reset();
  }
  bool holds(const device::Selection& s) const { return type_ == std::pair<int, int>{s.mfgno, s.typno}; }

 private:
  std::optional<std::pair<int, int>> type_;
};

struct PromptSpec {
  std::string_view title, prompt;
  std::string go_keys = "Yy";
  std::function<std::string()> partless;                      // the selected type's name when it has no simulated part
  bool adaptor_check = false;                                 // the adaptor asked first: "The PAC inserted is not correct ! "
  std::function<bool()> over_current;                         // true: "Over current ! " and no steps
  std::function<void()> again;                                // after a key that is no answer
  std::function<void(operations::OperationScreen&)> labels;  // drawn when the window opens and after clearing
  operations::WindowDesc window = operations::upper_right(10, 23, 45, operations::TitleForm::ColouredWidth);
};

// The over-current test of the program's programmer (false without a port).
std::function<bool()> over_current_test(shell::Program& program);
// True, with "Over current ! " on the status row from `column` and the error beep, when
// `test` finds the over-current line raised.
bool told_over_current(operations::OperationScreen& screen, int column, const std::function<bool()>& test);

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
// How a device display writes its lines: the address in `address_format` (of the bits
// in `address_mask`), and the pause after each line before ESC is looked for (or after).
struct ByteLineForm {
  const char* address_format = "\n%05lX  ";
  std::uint32_t address_mask = 0xFFFFF;
  int pause_ms = 10;
  bool pause_first = false;
};
// Up to `lines` lines of sixteen bytes from device address `address` (read(address), FFh
// from `devsize` on): the address, eight bytes, "--", eight bytes, the sixteen as text
// (a dot for a byte outside 20h to 7Eh); ESC ends it after a line.
void byte_lines(operations::Desk& desk, std::uint32_t address, std::uint32_t lines, std::uint32_t devsize,
                const std::function<std::uint8_t(std::uint32_t)>& read, const ByteLineForm& form = {});

// The device display over the whole screen: "Over current ! " and `over_current_key`
// when the supply is over its limit; else, after 2 s, the zone's lines from devstart as
// `lines` has them between read_begin() (false: the setting is out of its table) and
// the engine's read_end, then a key.
struct DisplayForm {
  std::string_view over_current_key;
  ByteLineForm lines;
};
template <class Menus, class ReadBegin>
void device_display(operations::Desk& desk, Menus& m, const DisplayForm& form, ReadBegin read_begin) {
  console::Console& c = desk.console;
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, 63);
  c.locate(0, 0);
  if (m.program.port() && m.program.port()->pins.current_test()) {
    operations::put_text(c, 0, 0, "Over current ! ", kOverCurrent);
    operations::put_text(c, 1, 0, form.over_current_key, kFinished);
    c.errbeep();
    c.getkey();
    return;
  }
  c.vid_puts("Press <ESC> to stop displaying\n");
  c.waitms(2000);
  const eprom_gang::GangZone z = m.zone();
  const std::uint32_t lines = z.bufend >= (z.bufstart & ~0xFu) ? ((z.bufend - (z.bufstart & ~0xFu)) >> 4) + 1 : 0;
  if (!read_begin()) {
    c.vid_puts(kOutOfTableText);
    c.errbeep();
  } else {
    byte_lines(desk, z.devstart, lines, z.devsize, [&m](std::uint32_t a) { return m.engine.read_byte(a); }, form.lines);
    m.engine.read_end();
  }
  c.vid_puts("\nPress any key to continue");
  c.getkey();
}

// speed_manu: the window of speed lines; makers whose speed is fixed see `fixed` and
// any key closes; the others choose with one of `keys` (keys[i] the speed code
// codes[i]), until CR, LF or ESC.
struct SpeedWindow {
  std::span<const char* const> lines;
  std::span<const int> fixed_makers;
  std::string fixed, prompt;
  std::string keys;
  std::span<const int> codes;
};
// Keys 0 to 4 the codes of their number.
inline constexpr std::array<int, 5> kNumberedSpeedCodes{0, 1, 2, 3, 4};
void speed_window(operations::Desk& desk, const SpeedWindow& form, int maker, const std::function<void(int code)>& choose);

// The speed window over a program's menus: each code chosen is the selected type's speed
// for the rest of the run, the status lines drawn again.
template <class Menus>
void speed_menu(operations::Desk& desk, Menus& m, const SpeedWindow& form) {
  speed_window(desk, form, m.program.selection().mfgno, [&m](int code) {
    m.choose_speed(code);
    m.program.device_selection().stat_zone();
  });
}

// A set of screens the menus draw themselves, each over the run's menus once they exist;
// an entry without a screen to run is left out.
template <class Menus>
operations::ScreenSet own_screens(std::string name, std::function<Menus*()> menus,
                                  std::initializer_list<std::pair<operations::Screen, void (*)(operations::Desk&, Menus&)>> entries) {
  operations::ScreenSet set;
  set.name = std::move(name);
  for (const auto& [screen, run] : entries) {
    if (!run) continue;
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

// The screens of a four-socket EPROM program's menus; key S (the security screen's key)
// opens the speed menu where the program has one.
template <class Menus>
struct GangMenuScreens {
  using Run = void (*)(operations::Desk&, Menus&);
  Run program, read, automatic, verify, blank, compare, display, speed;
};
template <class Menus>
operations::ScreenSet gang_menu_screens(std::string name, std::function<Menus*()> menus, const GangMenuScreens<Menus>& s) {
  using operations::Screen;
  return own_screens<Menus>(std::move(name), std::move(menus),
                            {{Screen::Program, s.program},
                             {Screen::Read, s.read},
                             {Screen::Auto, s.automatic},
                             {Screen::Verify, s.verify},
                             {Screen::Blank, s.blank},
                             {Screen::Compare, s.compare},
                             {Screen::Display, s.display},
                             {Screen::Security, s.speed}});
}

// Rows from `first_row` to 22, columns from `first_column` to 78, blank in the window colour.
void clear_area(operations::OperationScreen& screen, int first_row, int first_column);

}  // namespace eprom_gang_family
