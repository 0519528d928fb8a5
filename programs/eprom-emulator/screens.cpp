#include "screens.hpp"

#include <array>
#include <cctype>
#include <string>

#include "emulator/module.hpp"
#include "operations/listings.hpp"

namespace programs::eprom_emulator {
namespace {

using namespace operations;
using device::Op;

constexpr WindowDesc kWindow{10, 23, 40, 79, 45};
constexpr int kStepRow = 12, kVerifyRow = 15, kSw1Row = 20, kKeyRow = 21, kRunningRow = 22;
constexpr const char* kRd = "***TURN SW1 TO RD POSITION***";
constexpr const char* kVerifying = "Press <ESC> stop verifying...";

struct Texts {
  std::array<const char*, 3> progress;  // Y, E, O
};
constexpr Texts kCompareTexts{{"Comparing now... ", "Comparing with even buff. adr. ", "Comparing with odd buff. adr. "}};
constexpr Texts kVerifyTexts{{"Verifying now... ", "Verifying with even buff. addr. ", "Verifying with odd buff. adr. "}};

struct Menu {
  const char* sw1;
  bool sw1_read;            // the SW1 line asks for RD
  const char* prompt;
  const char* go_keys;
  Texts texts;
  const char* running;
  Op op;
  const char* error;        // with the failing address; none: a failure shows nothing
  bool led = true;          // the LED with the success BEL
  bool panel = false;       // the TARGET ZONE redrawn after a success
  bool verify_step = false; // program: SW1 to RD, a key, then the verify
};

const char* progress(const Texts& t, char key) { return t.progress[key == 'E' ? 1 : key == 'O' ? 2 : 0]; }

void line(OperationScreen& s, int row, const char* text) {
  s.clear_rows(row, row);
  s.put(row, s.window().first_column(), text, kWindowAttr);
}

// One pass: its progress text, the running line while it runs, its result below.
bool pass(OperationScreen& s, int row, const char* text, const char* running, Op op, char key, const char* error,
          bool led) {
  const StepText step{text};
  s.running(row, 41, step);
  line(s, kRunningRow, running);
  const int code = s.desk().device.operate(op, device::Key{std::uint16_t(key)});
  s.finished(row, 41, step);
  s.clear_rows(kRunningRow, kRunningRow);
  if (code == emulator::kOk) {
    s.put(row + 1, 41, " OK !", kWindowAttr);
    if (led) s.success();
    else s.bel();
    return true;
  }
  if (code != device::kRefused && !error) return false;  // a read that ESC ended
  s.error_text(row + 1, 41,
               code == device::kRefused ? device::kRefusedText : s.format_address(error, s.desk().device.resultadr()));
  s.errbeep();
  return false;
}

enum class After : std::uint8_t { Prompt, Close, Gone };  // Gone: the screen was given up for a listing

using Sw1Answered = std::function<void(bool read)>;

void answered(const Sw1Answered& sw1, bool read) {
  if (sw1) sw1(read);
}

// The cycle of a menu: the TTL lines idle, the SW1 line, the prompt; on a go key (which
// answers the SW1 line) the adaptor check and `go`, until a leave key closes the window or
// `go` ends it.
void menu_loop(Desk& desk, emulator::EmulatorModule& module, const char* sw1, bool sw1_read, const Sw1Answered& turned,
               const char* prompt, const char* go_keys, const std::function<After(OperationScreen&, char key)>& go) {
  OperationScreen s(desk, kWindow);
  s.open("");
  PromptRule rule;
  rule.go_keys = go_keys;
  for (;;) {
    module.ttl_idle();
    line(s, kSw1Row, sw1);
    const Answer a = s.ask(prompt, rule);
    if (a == Answer::Leave) {
      s.close();
      break;
    }
    if (a == Answer::Again) continue;
    answered(turned, sw1_read);
    const char key = char(std::toupper(s.key() & 0xFF));
    s.ledoff();
    s.clear_rows(kWindow.first_work_row(), kSw1Row - 1);
    s.clear_rows(kKeyRow, kRunningRow);
    if (!s.adaptor_ok(kStepRow)) continue;
    const After after = go(s, key);
    if (after == After::Gone) break;
    if (after == After::Close) {
      s.close();
      break;
    }
  }
  module.ttl_idle();  // only the module's supply stays on
}

// A pass, the TARGET ZONE after a read, and the program's verify step: SW1 to RD, a key
// (ESC closes the window), the verify in the same mode.
void run_menu(Desk& desk, const Menu& m, emulator::EmulatorModule& module, const Sw1Answered& turned) {
  menu_loop(desk, module, m.sw1, m.sw1_read, turned, m.prompt, m.go_keys,
            [&desk, &m, &turned](OperationScreen& s, char key) {
    const bool ok = pass(s, kStepRow, progress(m.texts, key), m.running, m.op, key, m.error, m.led);
    if (ok && m.panel) desk.refresh_panel();
    if (!ok || !m.verify_step) return After::Prompt;
    line(s, kSw1Row, "****TURN  SW1  TO  RD  VERIFY****");
    line(s, kKeyRow, "   PRESS  ANY  KEY  TO  VERIFY... ");
    if (s.wait_key() == port::keycode::kEsc) return After::Close;
    answered(turned, true);
    s.clear_rows(kKeyRow, kKeyRow);
    pass(s, kVerifyRow, progress(kVerifyTexts, key), kVerifying, Op::Verify, key, "Verify error at %04hX", true);
    return After::Prompt;
  });
}

// The module read address by address against the buffer; the first difference clears the
// screen for the list. Returns false when the window was given up for the list.
bool compare_pass(OperationScreen& s, emulator::EmulatorModule& module, char key, const char* text) {
  Desk& desk = s.desk();
  const StepText step{text};
  s.running(kStepRow, 41, step);
  line(s, kRunningRow, "Press <ESC> stop comparing...");
  DifferenceList list(s, "%04lX:%02hX - (%04lX:%02hX) , ", 30,
                      "Error at :\nPress <ESC> to terminate display\n--------------------------------\n");
  const int code = module.compare(key, [&](std::uint32_t a, std::uint32_t index, std::uint8_t v) {
    const std::uint16_t b = desk.buffer_byte(index);
    return v == b || list.add(a, v, index, b);
  });
  if (list.any()) {
    press_any_key(s, "\n\nPress any key to back to main menu\n");
    return false;
  }
  s.finished(kStepRow, 41, step);
  s.clear_rows(kRunningRow, kRunningRow);
  if (code != emulator::kOk) return true;  // ESC
  s.put(kStepRow + 1, 41, " OK !", kWindowAttr);
  s.success();
  return true;
}

void compare_menu(Desk& desk, emulator::EmulatorModule& module, const Sw1Answered& turned) {
  menu_loop(desk, module, kRd, true, turned, "Ready to compare (Y/Even/Odd/<CR>)?", "YyEeOo",
            [&module](OperationScreen& s, char key) {
    return compare_pass(s, module, key, progress(kCompareTexts, key)) ? After::Prompt : After::Gone;
  });
}

// The zone's lines read from the module on the whole screen.
void display(Desk& desk, emulator::EmulatorModule& module, const Sw1Answered& turned) {
  OperationScreen s(desk, kWindow);
  clear_full_screen(s);
  module.ttl_idle();
  s.put(12, 25, kRd, kWindowAttr);
  s.put(2, 0, "hit any key Ready to dispalay ", kWindowAttr);
  s.wait_key();
  answered(turned, true);
  clear_full_screen(s);
  s.console().vid_printf("%s", "Press <ESC> to stop displaying");
  if (s.adaptor_ok(1, kWrongAdaptor, AdaptorRule::Always, 0) && desk.device.read_begin(0) == 0) {
    const Zone z = desk.zone();
    dump_lines(s, DumpForm{}, z.bufstart, z.bufend, z.devstart,
               [&desk](std::uint32_t a) { return desk.device.read_byte(a); });
  }
  desk.device.read_end();
  module.ttl_idle();
  press_any_key(s, "\nPress any key to continue");
}

ScreenEntry own(Screen screen, std::function<void(Desk&)> run) {
  ScreenEntry e;
  e.screen = screen;
  e.flow = Flow::Own;
  e.own = std::move(run);
  return e;
}

}  // namespace

ScreenSet emulator_screens(ModuleHooks hooks) {
  const Menu program{"***TURN SW1 TO WR POSITION***",
                     false,
                     "Ready to program (Y/Even/Odd/<CR>)?",
                     "YyEeOo",
                     {{"Programming now... ", "Programming from even buff. adr. ", "Programming from odd buff. adr. "}},
                     "Press <ESC> stop programming...",
                     Op::Program,
                     "Program error at %04hX",
                     false,
                     false,
                     true};
  const Menu read{kRd,
                  true,
                  "Ready to read (Y/Even/Odd/<CR>)?",
                  "YyEeOo",
                  {{"Reading now... ", "Reading to even buff. adr. ", "Reading to odd buff. adr. "}},
                  "Press <ESC> stop reading...",
                  Op::Read,
                  nullptr,
                  true,
                  true};
  const Menu verify{kRd, true, "Ready to verify (Y/Even/Odd/<CR>)?", "YyEeOo", kVerifyTexts, kVerifying, Op::Verify,
                    "Verify error at %04hX"};
  const Menu blank{kRd,
                   true,
                   "Ready to check (Y/<CR>)?",
                   "Yy",
                   {{"Blank checking now... ", "Blank checking now... ", "Blank checking now... "}},
                   "Press <ESC> stop blank checking...",
                   Op::Blank,
                   "Blank check error at %04hX"};

  ScreenSet set;
  set.name = "emulator";
  set.counter_row = 7;
  set.counter_column = 73;
  // Each screen works with the module the run made; without one it is refused.
  const auto with_module = [hooks](std::function<void(Desk&, emulator::EmulatorModule&, const Sw1Answered&)> run) {
    return [hooks, run](Desk& d) {
      if (emulator::EmulatorModule* m = hooks.module ? hooks.module() : nullptr)
        run(d, *m, hooks.sw1_answered);
      else
        refuse_operation(d.console, 24, 18);
    };
  };
  for (const auto& entry : {std::pair{Screen::Program, program}, std::pair{Screen::Read, read},
                            std::pair{Screen::Verify, verify}, std::pair{Screen::Blank, blank}})
    set.screens.push_back(own(entry.first, with_module([menu = entry.second](Desk& d, emulator::EmulatorModule& m,
                                                                             const Sw1Answered& turned) {
                                run_menu(d, menu, m, turned);
                              })));
  set.screens.push_back(own(Screen::Compare, with_module(compare_menu)));
  set.screens.push_back(own(Screen::Display, with_module(display)));
  return set;
}

}  // namespace programs::eprom_emulator
