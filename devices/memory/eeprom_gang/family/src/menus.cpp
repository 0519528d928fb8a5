// The gang screens of eeprom-28c256. Program and auto show a result column per socket
// (TEXTOOL #1 rightmost); the other screens open in the right-hand window and list a
// line per socket of the choice. Every screen refuses a type without programming data
// before anything is driven, and the wrong adaptor before the part is touched.

#include "eeprom_gang_family/menus.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "eprom_gang_family/menu_frame.hpp"
#include "operations/screen.hpp"

namespace eeprom_gang_family {
namespace {

using eeprom_gang::EraseKind;
using eeprom_gang::kAllSockets;
using eeprom_gang::kNoData;
using eeprom_gang::kSockets;
using eeprom_gang::SdpKind;
using operations::Desk;
using operations::OperationScreen;
using operations::StepText;
using operations::WindowDesc;

constexpr operations::Attr kNormal{63, 7};
constexpr operations::Attr kError{79, 7};
// Text column of the right-hand screens. The fixed columns 61 and 59 in erase_range_input are this
// value plus the lengths of the two prompts (20 and 18), so they must move with it.
constexpr int kColumn = 41;

// Formats one or two numbers into a line. The result is cut at 63 characters, so it suits short
// status lines and not the full-width step rows. A format with a single conversion leaves b
// unused.
std::string formatted(const char* format, unsigned long a, unsigned long b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// Context for one accepted key. It refers to the menus and the screen, which must outlive it, and
// holds its own copy of the type, so it is built anew for each key and not kept.
struct Run {
  GangMenus& m;
  OperationScreen& screen;
  eeprom_gang::TypeChoice type;

  // The engine's own record, not a copy. The result lines read sockfail and failadr from it after
  // an operation returns, so it has to be cleared before the next operation starts.
  eeprom_gang::SocketRecord& record() { return m.engine.record(); }
  // Built from the program's zone globals on each call. erase_manu depends on this: it overwrites
  // the globals for a boot block check and expects the next zone() to show the new range.
  eeprom_gang::GangZone zone() const {
    const shell::ZoneGlobals& z = m.program.zones();
    return {z.bufstart, z.bufend, z.devstart};
  }
  const console::Buffer& buffer() const { return m.program.buffers().main; }
  void fail(int row, int column, const std::string& text) {
    screen.put(row, column, text, kError);
    screen.errbeep();
  }
  void success() { screen.success(); }
};

// A window with a prompt; each accepted key runs `answer` with a Run of the selected
// type, after the refusal of a type without data and the adaptor check. true from
// `answer`: back to the main menu.
struct Prompt {
  WindowDesc window;
  const char* title;
  const char* prompt;
  // Both cases of a letter are listed because the key is upper-cased only after the prompt has
  // accepted it.
  std::string go_keys;
  // Draws fixed text inside the work area; may be empty. It runs when the screen opens and again
  // after each clearing of the work area, which would otherwise wipe the column headings.
  std::function<void(OperationScreen&)> labels;
};

// A name without data, or on the simulator a type without a simulated part.
void refuse(OperationScreen& screen, int row, int column, const GangMenus& m) {
  const char* name = m.type_name();
  // The partless hook is optional, so it is tested before it is called. When it is set and returns
  // true, the missing part is reported even if the type also lacks data.
  const bool partless = m.partless && m.partless();
  for (const std::string& line : partless ? eprom_gang_family::no_part_lines(name) : eeprom_gang::no_data_lines(name))
    screen.put(row++, column, line, kError);
  screen.errbeep();
}

// The type the screens drive: nothing for a name without data or a type the simulator
// has no part for.
std::optional<eeprom_gang::TypeChoice> driven_type(const GangMenus& m) {
  // Checked before the type data, so a type that has data but no simulated part still yields
  // nothing and ends in refuse().
  if (m.partless && m.partless()) return std::nullopt;
  return m.type();
}

void prompt_menu(Desk& desk, GangMenus& m, const Prompt& p, const std::function<bool(Run&, std::uint16_t)>& answer) {
  OperationScreen screen(desk, p.window);
  screen.open(p.title);
  if (p.labels && driven_type(m)) p.labels(screen);
  operations::PromptRule rule;
  rule.go_keys = p.go_keys;
  const int column = p.window.first_column();
  for (;;) {
    // Leave ends the screen, Again asks once more without touching anything, and any other answer
    // is an accepted key that goes through the checks below.
    const operations::Answer a = screen.ask(p.prompt, rule);
    desk.key_flag() = 0;
    if (a == operations::Answer::Leave) break;
    if (a == operations::Answer::Again) continue;
    screen.ledoff();
    // Cleared only after a key was accepted, so the results of the previous run stay readable
    // while the prompt waits.
    screen.clear_work();
    // Looked up again for each key, not once per screen. The checks run in a fixed order: type
    // first, then labels, then adaptor, and only then does the engine get work.
    const std::optional<eeprom_gang::TypeChoice> t = driven_type(m);
    if (!t) {
      refuse(screen, p.window.first_work_row(), column, m);
      continue;
    }
    if (p.labels) p.labels(screen);
    if (!screen.adaptor_ok(p.window.first_work_row())) continue;
    // Only bit 0 of DEBUG_MODE counts, and with no port the mode is off. It is set before each
    // operation, so a change takes effect with the next key.
    m.engine.debug_mode = m.program.port() && (m.program.port()->edition.DEBUG_MODE & 1);
    Run run{m, screen, *t};
    // Failures from the previous key must not show up in this run's result lines, and operations
    // that report no failure would otherwise inherit them.
    run.record().clear();
    // Masking to the low byte keeps the argument in the range toupper accepts. The callbacks
    // therefore compare with capitals only.
    if (answer(run, std::uint16_t(std::toupper(screen.key() & 0xFF)))) break;
  }
  screen.ledoff();
  screen.close();
}

// Turns a key into a zero-based socket index: '3' gives 2. Any other key, in practice 'Y', means
// all sockets or the first one, depending on whether the screen can work on several sockets at
// once.
int socket_of(std::uint16_t key, bool y_is_all) {
  if (key >= '1' && key <= '4') return key - '1';
  return y_is_all ? kAllSockets : 0;
}

// "#%d       OK" or "#%d Error at %05lX" from `row`, one line per socket of the choice.
bool socket_lines(Run& run, int row, int socket) {
  // A single socket makes first and last equal, so index 2 prints one line, "#3", at the given
  // row; kAllSockets prints one line per socket downwards from there.
  const int first = socket == kAllSockets ? 0 : socket, last = socket == kAllSockets ? kSockets - 1 : socket;
  bool failed = false;
  for (int s = first; s <= last; ++s, ++row) {
    if (run.record().sockfail[std::size_t(s)]) {
      run.screen.put(row, kColumn, formatted("#%d Error at %05lX", s + 1, run.record().failadr[std::size_t(s)]), kError);
      failed = true;
    } else {
      run.screen.put(row, kColumn, formatted("#%d       OK", s + 1), kNormal);
    }
  }
  // Signalled once after the loop, so several failed sockets still give one error beep, and
  // success needs every listed socket to be good.
  if (failed)
    run.screen.errbeep();
  else
    run.success();
  return failed;
}

// Picks the status text. The format in `one` must hold a single character conversion, which
// receives the socket as a digit: index 0 becomes '1'.
std::string running_text(const char* all, const char* one, int socket) {
  return socket == kAllSockets ? all : formatted(one, static_cast<unsigned long>('1' + socket));
}

// --- verify, blank check, read, display, compare ---------------------------------------

void check_menu(Desk& desk, GangMenus& m, bool verify) {
  const Prompt p{operations::upper_right(10, 23, 45), verify ? "   VERIFY with buffer :" : "  BLANK CHECK device:  ",
                 "Ready to verify (Y/1/2/3/4/<CR>)? ", "Yy1234", {}};
  prompt_menu(desk, m, p, [verify](Run& run, std::uint16_t key) {
    const int socket = socket_of(key, true);
    const std::string text = verify ? running_text("Verifying now...", "Verifying with device #%c ...", socket)
                                    : running_text("Blanking now...", "Blanking with device #%c ...", socket);
    run.screen.running(12, kColumn, StepText{text});
    if (verify)
      run.m.engine.verifyop(run.zone(), run.buffer(), socket);
    else
      run.m.engine.blankop(run.zone(), socket);
    run.screen.put(12, kColumn, text, kNormal);
    socket_lines(run, 14, socket);
    // false keeps the screen open, so another socket can be checked without going through the main
    // menu.
    return false;
  });
}

void verify_manu(Desk& desk, GangMenus& m) { check_menu(desk, m, true); }
void blank_manu(Desk& desk, GangMenus& m) { check_menu(desk, m, false); }

void read_manu(Desk& desk, GangMenus& m) {
  const shell::ZoneGlobals& z = m.program.zones();
  // Zone bounds are inclusive, so their difference is one less than the byte count and >= is the
  // right test: with a length of 0x8000, 0 to 0x7FFF passes and 0 to 0x8000 is refused. This comes
  // before the prompt, so no socket is driven.
  if (z.bufend - z.bufstart >= m.program.buffers().main.BufferLength()) {
    OperationScreen screen(desk, operations::upper_right(10, 23, 45));
    screen.open("   READ to buffer :");
    screen.put(12, kColumn, "Warning ! ", kError);
    screen.put(13, kColumn, "Buffer does not enough ! ", kNormal);
    screen.put(21, kColumn, "press <CR> to back to main menu", kNormal);
    screen.console().getkey();
    screen.close();
    return;
  }
  const Prompt p{operations::upper_right(10, 23, 45), "   READ to buffer :", "Ready to read (Y(1)/2/3/4/<CR>)? ", "Yy1234", {}};
  prompt_menu(desk, m, p, [&desk](Run& run, std::uint16_t key) {
    // A read fills one buffer from one part, so 'Y' stands for socket 1 here and not for all of
    // them.
    const int socket = socket_of(key, false);
    const std::string text = formatted("Reading from device #%c ...", static_cast<unsigned long>('1' + socket));
    run.screen.running(12, kColumn, StepText{text});
    const int r = run.m.engine.readop(run.zone(), run.m.program.buffers().main, socket);
    run.screen.put(12, kColumn, text, kNormal);
    if (r == 0) {
      run.screen.put(13, kColumn, " OK ! ", kNormal);
      run.success();
    }
    // The flag and the panel are updated whatever readop returned, not only after " OK ! ".
    run.m.program.zones().change_flag = 1;
    desk.refresh_panel();
    return false;
  });
}

void dspmas_manu(Desk& desk, GangMenus& m) {
  const Prompt p{operations::upper_right(10, 23, 45), "  Display to screen :  ", "Ready to display (Y(1)/2/3/4/<CR>)? ",
                 "Yy1234", {}};
  prompt_menu(desk, m, p, [&desk](Run& run, std::uint16_t key) {
    const int socket = socket_of(key, false);
    console::Console& c = desk.console;
    // The dump takes over the whole display and destroys the prompt window, which is why this
    // callback ends with true and leaves the screen instead of asking again.
    c.clscrn(0, 0, 24, 79);
    c.locate(0, 0);
    c.vid_puts(formatted("Press <ESC> to stop displaying device #%d\n\n", static_cast<unsigned long>(socket + 1)));
    const eeprom_gang::GangZone z = run.zone();
    // The dump shows whole lines of 16 bytes, so the start is rounded down: 0x105 becomes 0x100.
    const std::uint32_t b = z.bufstart / 16 * 16;
    // Counts each line touched by the zone. With b at 0x100 and bufend at 0x123 this gives 0x23 /
    // 16 + 1 = 3 lines. An end below b gives 0, which places the end of the walk one below its
    // start.
    const std::uint32_t lines = z.bufend >= b ? (z.bufend - b) / 16 + 1 : 0;
    // The end is widened to a full line and the device start moves back by as much as the buffer
    // start, so both stay in step. A zone of 0x105 to 0x123 with device start 0x105 is walked as
    // 0x100 to 0x12F from device address 0x100.
    const eeprom_gang::GangZone walk{b, b + lines * 16 - 1, z.devstart - (z.bufstart - b)};
    std::string chars;
    int in_line = 0;
    // Called once per byte. in_line and chars carry the state of the current line between calls;
    // returning true asks for the next byte and false ends the walk.
    run.m.engine.read_walk(walk, socket, [&](std::uint32_t address, std::uint32_t, std::uint8_t v) {
      if (in_line == 0) c.vid_puts(formatted("\n%05lX  ", address));
      c.vid_puts(formatted("%02lX ", v));
      if (in_line == 7) c.vid_puts("--");
      // Bytes outside 0x20 to 0x7E appear as a dot, since control codes sent to the console would
      // upset the layout.
      chars += v < 0x20 || v > 0x7E ? '.' : char(v);
      if (++in_line < 16) return true;
      in_line = 0;
      c.vid_puts(chars);
      chars.clear();
      // Keys are looked at only after a complete line, so ESC never leaves a half-printed one. Any
      // other pending key is read and dropped, and the dump goes on.
      if (desk.keys.key_pending() && desk.keys.read_key(0) == 0x1B) return false;
      c.waitms(30);
      return true;
    });
    c.vid_puts("\nPress any key to continue");
    c.getkey();
    c.clscrn(0, 0, 24, 79);
    return true;
  });
}

void compare_manu(Desk& desk, GangMenus& m) {
  const Prompt p{operations::upper_right(10, 23, 45), "  COMPARE :  ", "Ready to compare (Y(1)/2/3/4/<CR>)? ", "Yy1234", {}};
  // Lists bytes that differ between one socket and the buffer. Matching bytes produce no output;
  // the list object collects the others and finish() sets both the ending and whether the screen
  // closes.
  prompt_menu(desk, m, p, [&desk](Run& run, std::uint16_t key) {
    const int socket = socket_of(key, false);
    const std::string text = formatted("Comparing with device #%c ...", static_cast<unsigned long>('1' + socket));
    eprom_gang_family::DifferenceForm form;
    form.entry_wait_ms = 0;
    form.line_wait_ms = 30;
    form.status = text;
    form.ok = " OK !";
    run.screen.running(12, kColumn, StepText{text});
    eprom_gang_family::Differences list(desk, run.screen, form);
    const console::Buffer& buffer = run.buffer();
    run.m.engine.read_walk(run.zone(), socket, [&](std::uint32_t address, std::uint32_t buf, std::uint8_t v) {
      const std::uint8_t want = buffer.ReadBuffer(buf);
      if (v == want) return true;
      char entry[48];
      // Device side first, buffer side in brackets. A part byte FF at 00010 against 12 in the
      // buffer gives "00010:FF - (00010:12) , ", 24 characters, well within the array.
      std::snprintf(entry, sizeof entry, "%05lX:%02hX - (%05lX:%02hX) , ", static_cast<unsigned long>(address),
                    static_cast<unsigned short>(v), static_cast<unsigned long>(buf), static_cast<unsigned short>(want));
      // The result of add() goes straight back to read_walk, so the list can stop the walk early.
      return list.add(entry);
    });
    run.screen.put(12, kColumn, text, kNormal);
    return list.finish();
  });
}

// --- data protection -------------------------------------------------------------------

void notice(Desk& desk, const char* title, const char* line, const char* key_line) {
  OperationScreen screen(desk, operations::upper_right(10, 23, 45));
  screen.open(title);
  screen.put(11, kColumn, line, kNormal);
  screen.put(12, kColumn, key_line, kNormal);
  screen.bel();
  screen.console().getkey();
  screen.close();
}

void protect_manu(Desk& desk, GangMenus& m) {
  const std::optional<eeprom_gang::TypeChoice> t = driven_type(m);
  // Only a type that can be driven is turned away here. Without one the code falls through to
  // prompt_menu, which has the refusal for that case.
  if (t && !eeprom_gang::protectable(t->row.sdp_kind))
    return notice(desk, "  DATA PROTECTION :  ", "No data protection function !", "press key to go to main manu ");
  const Prompt p{operations::upper_right(10, 23, 45), "  DATA PROTECTION :  ", "PROTECT / RESET protection (P/R) ? ",
                 "PpRr", {}};
  prompt_menu(desk, m, p, [](Run& run, std::uint16_t key) {
    // The go keys allow only P and R, and prompt_menu has upper-cased them, so anything but 'P' is
    // 'R'.
    const std::string text = key == 'P' ? "Protection now...  " : "Reset protection...";
    run.screen.running(12, kColumn, StepText{text});
    run.m.engine.protectop(char(key));
    run.screen.put(12, kColumn, text, kNormal);
    run.screen.put(13, kColumn, " OK !", kNormal);
    run.success();
    return false;
  });
}

// --- program and auto -----------------------------------------------------------------

constexpr const char* kHeader = "   TEXTOOL #4       TEXTOOL #3       TEXTOOL #2       TEXTOOL #1";
// Socket 0 is rightmost: indexes 0 to 3 give columns 62, 45, 28 and 11. The spacing of 17 equals
// the width of the result texts in step_results and of each heading in kHeader, so these have to
// change together.
int result_column(int s) { return 62 - 17 * s; }

// A step: its running line while `op` works, then its name and a result per socket.
struct Step {
  const char* name;
  const char* running;
  const char* done = nullptr;  // a fixed line after the step (the protection steps)
  bool erase_form = false;     // "       Error     " without an address
};

void step_results(Run& run, int row, const Step& step) {
  // Padding the name to 77 characters overwrites the running line before the results are laid over
  // it. The name must stay shorter than that, because the subtraction is unsigned.
  run.screen.put(row, 1, std::string(step.name) + std::string(77 - std::string(step.name).size(), ' '), kNormal);
  for (int s = 0; s < kSockets; ++s) {
    const bool failed = run.record().sockfail[std::size_t(s)];
    // All three texts are exactly 17 characters wide, so neighbouring columns neither overlap nor
    // leave old characters between them.
    const std::string text = !failed          ? "        OK       "
                             : step.erase_form ? "       Error     "
                                               : formatted(" Error at %05lX  ", run.record().failadr[std::size_t(s)]);
    run.screen.put(row, result_column(s), text, failed ? kError : kNormal);
  }
}

// Runs op synchronously between the running line and the final line. A step with a done text
// prints that text and does not consult the record; the others show the record as op left it.
void run_step(Run& run, int row, const Step& step, const std::function<void()>& op) {
  run.screen.running(row, 1, StepText{step.running});
  op();
  if (step.done)
    run.screen.put(row, 1, step.done, kNormal);
  else
    step_results(run, row, step);
}

const Step kProgramStep{"Program :", "Program :  Programming...   Programming...   Programming...   Programming...  "};
const Step kVerifyStep{"Verify  :", "Verify  :   Verifying...     Verifying ...    Verifying ...    Verifying ...  "};

void header(OperationScreen& screen, int row) { screen.put(row, 11, kHeader, kNormal); }

void prog_manu(Desk& desk, GangMenus& m) {
  const Prompt p{WindowDesc{14, 23, 0, 79, 34, operations::TitleForm::Attribute}, "  PROGRAM :  ",
                 "Ready to program (Y/<CR>)? ", "Yy", [](OperationScreen& s) { header(s, 17); }};
  prompt_menu(desk, m, p, [](Run& run, std::uint16_t) {
    run_step(run, 18, kProgramStep, [&] { run.m.engine.progop(run.zone(), run.buffer()); });
    // Every type is verified before success is signalled, the embedded-algorithm
    // flashes too: their program step reports only what the parts' polling said.
    if (!run.record().all_failed()) {
      run_step(run, 19, kVerifyStep, [&] { run.m.engine.verifyop(run.zone(), run.buffer(), kAllSockets); });
    }
    if (run.record().any_failed())
      run.screen.errbeep();
    else
      run.success();
    return false;
  });
}

void auto_manu(Desk& desk, GangMenus& m) {
  const Prompt p{WindowDesc{13, 23, 0, 79, 33, operations::TitleForm::Attribute}, "   AUTO :  ",
                 "Ready to start (Y/<CR>)? ", "Yy", [](OperationScreen& s) { header(s, 16); }};
  prompt_menu(desk, m, p, [](Run& run, std::uint16_t) {
    const eeprom_gang::TypeRow& r = run.type.row;
    // Rows are handed out as steps run, so skipped steps leave no gap. With protection the order
    // is reset, erase or blank, program, protect, verify on rows 17 to 21; without it the erase or
    // blank check starts on row 17.
    int row = 17;
    // Protection comes off before anything is erased or written and goes back on after
    // programming, since a protected part would ignore ordinary writes.
    if (eeprom_gang::protectable(r.sdp_kind)) {
      run_step(run, row++,
               {"Reset   :", "Reset   :  Reset protect... Reset protect... Reset protect... Reset protect...",
                "Reset   :         Ok               Ok               Ok               Ok       "},
               [&] { run.m.engine.protectop('R'); });
    }
    // Chooses between erasing and only checking for blank. An unprotected type with an erase
    // function, a type with page size 0 and a JedecFlash type take the erase path; the rest, such
    // as a protected type with a page size, get the blank check.
    if ((r.sdp_kind == SdpKind::None && eeprom_gang::erasable(r.erase_kind)) || r.page_size == 0 ||
        r.sdp_kind == SdpKind::JedecFlash) {
      // A fresh default choice, not m.erase, so sectors or blocks picked on the erase screen do
      // not carry over into an auto run.
      eeprom_gang::EraseChoice all;
      run_step(run, row++,
               {"Erase   :", "Erase   :    Eraseing...      Eraseing...      Eraseing...      Eraseing...   ", nullptr, true},
               [&] {
                 // Page size 0 alone can lead here with EraseKind::None. Then no erase is issued,
                 // and the row shows the record as it stands.
                 if (r.erase_kind != EraseKind::None) run.m.engine.eraseop(kAllSockets, all);
               });
      if (run.record().all_failed()) {
        run.screen.errbeep();
        return false;
      }
    } else {
      run_step(run, row++, {"Blank   :", "Blank   :    Blanking...      Blanking...      Blanking...      Blanking...   "},
               [&] { run.m.engine.blankop(run.zone(), kAllSockets); });
      // A failed blank check on all sockets stops only types without protection. The others go on
      // to programming even when the parts are not blank.
      if (run.record().all_failed() && r.sdp_kind == SdpKind::None) {
        run.screen.errbeep();
        return false;
      }
    }
    // Blank check failures were tolerated above for these types, so they are dropped here and
    // cannot be counted as programming failures by the test that follows.
    if (r.sdp_kind != SdpKind::None && r.page_size > 0) run.record().clear();
    run_step(run, row++, kProgramStep, [&] { run.m.engine.progop(run.zone(), run.buffer()); });
    if (run.record().all_failed()) {
      run.screen.errbeep();
      return false;
    }
    if (r.sdp_kind != SdpKind::None) {
      run_step(run, row++,
               {"Protect :", "Protect :   Protection...    Protection...    Protection...    Protection...  ",
                "Protect :         Ok               Ok               Ok               Ok       "},
               [&] { run.m.engine.protectop('P'); });
    }
    if (eeprom_gang::embedded_program(r)) return false;  // no verify and no signal for these
    run_step(run, row, kVerifyStep, [&] { run.m.engine.verifyop(run.zone(), run.buffer(), kAllSockets); });
    if (run.record().any_failed())
      run.screen.errbeep();
    else
      run.success();
    return false;
  });
}

// --- erase ----------------------------------------------------------------------------

constexpr std::uint16_t kCursorUp = 0x4800, kCursorDown = 0x5000;
constexpr operations::Attr kMarked{0x4F, 0x70};

// A list from row 12, column 45, the current line marked; returns the key that left it.
std::uint16_t pick(OperationScreen& screen, std::span<const std::string> lines, int& current,
                   const std::function<bool(std::uint16_t)>& leaves, const std::function<void(int)>& space) {
  console::Console& c = screen.console();
  for (;;) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      screen.put(12 + int(i), 45, lines[i], int(i) == current ? kMarked : kNormal);
    const std::uint16_t key = c.read_key();
    if (key == kCursorUp) current = current == 0 ? int(lines.size()) - 1 : current - 1;
    if (key == kCursorDown) current = current + 1 == int(lines.size()) ? 0 : current + 1;
    // Returns at once after a toggle because the lines passed in are now out of date; the caller
    // rebuilds them and calls again. Without a space handler the key goes on to the leave test.
    if (key == ' ' && space) {
      space(current);
      return ' ';
    }
    if (leaves(key)) return key;
  }
}

std::vector<std::string> sector_lines(const eeprom_gang::EraseChoice& e) {
  std::vector<std::string> lines;
  for (int i = 0; i < 8; ++i)
    lines.push_back(formatted("%05lX - %05lX  ", std::uint32_t(i) * 0x4000, std::uint32_t(i) * 0x4000 + 0x3FFF) +
                    (e.sectors[std::size_t(i)] ? "erase" : "     "));
  lines.push_back(std::string("ALL            ") + (e.all ? "erase" : "     "));
  return lines;
}

// The block range of a block-range erase: "Y" or ESC.
std::uint16_t erase_range_input(OperationScreen& screen, eeprom_gang::EraseChoice& e) {
  console::Console& c = screen.console();
  // Reads one hex number with echo. It returns nothing on ESC and an empty string when Enter is
  // pressed straight away, which the caller takes as a default.
  const auto line = [&](int row, const char* prompt) -> std::optional<std::string> {
    screen.put(row, kColumn, prompt, kNormal);
    std::string text;
    for (;;) {
      const std::uint16_t k = c.getkey();
      if (k == 0x1B) return std::nullopt;
      if (k == 0x0D || k == 0x0A) return text;
      if (k == 0x08 && !text.empty()) text.pop_back();
      // The range test comes first because isxdigit is defined only for character values. Six
      // digits at most also keep the later conversion from overflowing.
      if (k < 0x100 && std::isxdigit(k) && text.size() < 6) text += char(k);
      // The two trailing spaces wipe the digit that a backspace has just removed.
      screen.put(row, kColumn + int(std::string(prompt).size()), text + "  ", kNormal);
    }
  };
  const auto start = line(12, "start erase address:");
  if (!start) return 0x1B;
  // An empty entry is handled apart because stoul throws on it. Otherwise the address goes down to
  // the start of its 0x4000 block: 5123 becomes 04000.
  e.range_start = start->empty() ? 0 : std::uint32_t(std::stoul(*start, nullptr, 16)) / 0x4000 * 0x4000;
  screen.put(12, 61, formatted("%05lX", e.range_start), kNormal);
  const auto end = line(13, "end erase address:");
  if (!end) return 0x1B;
  // The typed end is inclusive, the stored one exclusive: 7FFF becomes 0x8000. An end inside a
  // block rounds down, and an empty entry selects one block.
  std::uint32_t to = end->empty() ? e.range_start + 0x4000 : (std::uint32_t(std::stoul(*end, nullptr, 16)) + 1) / 0x4000 * 0x4000;
  // Guarantees at least one block and covers an end below the start: start 4000 with end 5000
  // rounds to 0x4000 and is raised to 0x8000.
  if (to <= e.range_start) to = e.range_start + 0x4000;
  e.range_end = to;
  screen.put(13, 59, formatted("%05lX", e.range_end - 1), kNormal);
  return 'Y';
}

void erase_manu(Desk& desk, GangMenus& m) {
  const std::optional<eeprom_gang::TypeChoice> t = driven_type(m);
  if (t && !eeprom_gang::erasable(t->row.erase_kind))
    return notice(desk, "  EEPROM Erase:  ", "No Erase function !", "press any key to go to main menu");
  OperationScreen screen(desk, operations::upper_right(10, 23, 45));
  screen.open("  EEPROM Erase:  ");
  console::Console& c = screen.console();
  // A reference into the menus, so sector marks and the last choice survive leaving the screen.
  eeprom_gang::EraseChoice& e = m.erase;
  const bool boot = t && (t->special == eeprom_gang::Special::BootBlockB || t->special == eeprom_gang::Special::BootBlockT);
  const EraseKind kind = t ? t->row.erase_kind : EraseKind::None;
  for (;;) {
    screen.clear_work();
    // Each branch below gathers its choice into e. Only the last one can narrow the erase to a
    // single socket; the others leave socket at kAllSockets.
    std::uint16_t key = 0;
    int socket = kAllSockets;
    if (!t) {
      refuse(screen, 11, kColumn, m);
      c.getkey();
      break;
    }
    if (boot) {
      static const std::vector<std::string> kBlocks = {"Erase BOOT BLOCK", "Erase PARAMETER1 BLOCK", "Erase PARAMETER2 BLOCK",
                                                       "Erase MAIN BLOCK", "Erase ALL BLOCK"};
      screen.put(18, kColumn, " Which BLOCK do you want to erase : ", kNormal);
      screen.put(21, kColumn, "press <ESC> , '*' to back to main menu", kNormal);
      // Starts on "Erase ALL BLOCK". The list index is stored as boot_block and later selects the
      // address range, so the order of kBlocks is significant.
      int current = 4;
      key = pick(screen, kBlocks, current, [](std::uint16_t k) { return k == 0x1B || k == '*' || k == 0x0D || k == 0x0A; }, {});
      if (key == 0x1B || key == '*') break;
      e.boot_block = current;
      key = 'Y';
    } else if (kind == EraseKind::EmbeddedSectors) {
      screen.put(11, kColumn, "Ready to Erase (Y/<CR>)? ", kNormal);
      screen.put(21, 42, "press space to select erase status", kNormal);
      screen.put(22, kColumn, "press <CR> to go to main menu", kNormal);
      int current = 8;
      // pick returns a space after each toggle, and the lines are then rebuilt from e. current
      // lives outside the loop, so the mark stays on the toggled line.
      for (;;) {
        const std::vector<std::string> lines = sector_lines(e);
        key = pick(screen, lines, current, [](std::uint16_t k) { return k == 'Y' || k == 'y' || k == 0x0D || k == 0x0A || k == 0x1B; },
                   [&e](int i) {
                     if (i == 8) {
                       const bool to = !e.all;
                       e.sectors.fill(to);
                     } else {
                       e.sectors[std::size_t(i)] = !e.sectors[std::size_t(i)];
                     }
                     // ALL is derived from the sectors: clearing one of eight marked sectors
                     // clears it, and marking the last missing one sets it again.
                     e.all = std::find(e.sectors.begin(), e.sectors.end(), false) == e.sectors.end();
                   });
        if (key != ' ') break;
      }
      // Covers the case where nothing was toggled, in which e.all could still be set from earlier
      // while a sector is unmarked.
      if (std::find(e.sectors.begin(), e.sectors.end(), false) != e.sectors.end()) e.all = false;
      if (key != 'Y' && key != 'y') break;
      key = 'Y';
    } else if (kind == EraseKind::EmbeddedBlocks) {
      screen.put(11, kColumn, "Ready to Erase (Y/B(block)/<CR>)? ", kNormal);
      key = std::uint16_t(std::toupper(c.getkey() & 0xFF));
      if (key == 0x0D || key == 0x0A || key == 0x1B) break;
      if (key == 'Y') {
        const shell::ZoneGlobals& z = m.program.zones();
        e.range_start = z.devstart / 0x4000 * 0x4000;
        e.range_end = (z.bufend + 1) / 0x4000 * 0x4000;
        // A range that rounds to nothing is widened to one block, as in erase_range_input.
        if (e.range_end <= e.range_start) e.range_end = e.range_start + 0x4000;
        screen.put(12, kColumn, formatted("start erase address:%05lX", e.range_start), kNormal);
        screen.put(13, kColumn, formatted("end erase address:%05lX", e.range_end - 1), kNormal);
      } else if (key == 'B') {
        // ESC in either entry returns to the erase prompt and erases nothing.
        if (erase_range_input(screen, e) != 'Y') continue;
      } else {
        continue;
      }
      // Set only when the range spans exactly 0x80000 bytes, as 00000 to 7FFFF does.
      e.all = e.range_end - e.range_start == 0x80000;
      key = 'Y';
    } else {
      screen.put(11, kColumn, "Ready to Erase (Y/1/2/3/4/<CR>)? ", kNormal);
      key = std::uint16_t(std::toupper(c.getkey() & 0xFF));
      if (key == 0x0D || key == 0x0A || key == 0x1B) break;
      if (key != 'Y' && (key < '1' || key > '4')) continue;
      socket = socket_of(key, true);
    }
    m.engine.record().clear();
    // The block screens use rows 12 and 13 for the address range, so their status text goes to row
    // 14 and their results start at row 15.
    const int text_row = kind == EraseKind::EmbeddedBlocks ? 14 : 12;
    if (!screen.adaptor_ok(text_row)) continue;
    const std::string text = running_text("Erasing now...", "Erasing with device #%c ...", socket);
    screen.running(text_row, kColumn, StepText{text});
    const int r = m.engine.eraseop(socket, e);
    screen.put(text_row, kColumn, text, kNormal);
    if (r == kNoData) {
      screen.put(text_row + 1, kColumn, "Not available for this type", kError);
      screen.errbeep();
      continue;
    }
    // Dereferencing is valid here because an empty t has already left the loop.
    Run run{m, screen, *t};
    if (boot) {
      // The erased range through the blank check, the zone restored afterwards.
      shell::ZoneGlobals& z = m.program.zones();
      // The blank check takes its range from the program's zone, so the user's zone is saved and
      // put back right after it.
      const shell::ZoneGlobals kept = z;
      static constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 4> kB = {
          {{0x00000, 0x01FFF}, {0x02000, 0x02FFF}, {0x03000, 0x03FFF}, {0x04000, 0x1DFFF}}};
      static constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 4> kT = {
          {{0x1E000, 0x1FFFF}, {0x1D000, 0x1DFFF}, {0x1C000, 0x1CFFF}, {0x00000, 0x1BFFF}}};
      const auto& ranges = t->special == eeprom_gang::Special::BootBlockB ? kB : kT;
      // Value 4 must be tested before indexing, because the tables hold only the four single
      // blocks. Parameter block 1 (index 1) gives 02000 to 02FFF from kB and 1D000 to 1DFFF from
      // kT.
      const auto [from, to] = e.boot_block == 4 ? std::pair<std::uint32_t, std::uint32_t>{0, 0x1FFFF} : ranges[std::size_t(e.boot_block)];
      // Buffer and device start are set alike, so the range given to blankop is a plain device
      // address range.
      z.bufstart = z.devstart = from;
      z.bufend = to;
      m.engine.blankop(run.zone(), socket);
      z = kept;
    }
    socket_lines(run, 14 + (kind == EraseKind::EmbeddedBlocks ? 1 : 0), socket);
  }
  screen.ledoff();
  screen.close();
}

}  // namespace

operations::ScreenSet gang_screens(std::function<GangMenus*()> menus) {
  using operations::Screen;
  // The menus callback is handed on and not called here, so the set can be built before a
  // GangMenus exists.
  return eprom_gang_family::own_screens<GangMenus>("eeprom-28c256", std::move(menus),
                                                   {{Screen::Program, prog_manu},
                                                    {Screen::Auto, auto_manu},
                                                    {Screen::Verify, verify_manu},
                                                    {Screen::Blank, blank_manu},
                                                    {Screen::Read, read_manu},
                                                    {Screen::Display, dspmas_manu},
                                                    {Screen::Compare, compare_manu},
                                                    {Screen::Security, protect_manu},
                                                    {Screen::Erase, erase_manu}});
}

}  // namespace eeprom_gang_family
