#include "screens.hpp"

#include <array>
#include <string>
#include <utility>

#include "nm95/module.hpp"
#include "operations/listings.hpp"
#include "operations/sequence.hpp"

namespace programs::nm95_eeprom {
namespace {

using namespace operations;
using device::Op;

const WindowDesc kWindow = upper_right(12, 24);

// The result texts of a step: the code it ends with, the difference, a refusal.
Report results(int done, std::string ok) {
  Outcome success{done, done, std::move(ok)};
  success.signal = true;
  Outcome zero = success;
  zero.lo = zero.hi = 0;
  Report r;
  r.outcomes = {success, failure(nm95::kDifference, nm95::kDifference, "Program error at %04lX"),
                failure(device::kRefused, device::kRefused, device::kRefusedText)};
  if (done == nm95::kProgrammed) r.outcomes.push_back(zero);
  return r;
}

Step step(int row, std::string text, Op op, Report report) {
  Step s;
  s.row = row;
  s.text = StepText{std::move(text)};
  s.op = op;
  s.report = std::move(report);
  return s;
}

Step programming(int row) { return step(row, "Programming now... ", Op::Program, results(nm95::kProgrammed, "Program OK !")); }
Step verifying(int row) { return step(row, "Verifying now... ", Op::Verify, results(nm95::kVerified, "Verify OK !")); }

ScreenDesc window(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s;
  s.window = kWindow;
  s.title = std::move(title);
  s.prompt = std::move(prompt);
  s.steps = std::move(steps);
  s.success_signal = false;  // each result gives it
  return s;
}

void lines(OperationScreen& screen, int first_row, std::span<const char* const> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    screen.put(first_row + int(i), screen.window().first_column(), texts[i], kWindowAttr);
}

constexpr std::array<const char*, 4> kWriteDisableWarning{
    "Warning: You set WriteDisableBit 1. ", "The setting will disable device the ", "ability of reprogramming!           ",
    "WriteDisableBit => Byte 0,Bit 0.    "};
constexpr std::array<const char*, 3> kProtectionWarning{"             Warning !!!            ",
                                                        "      This function will prevent    ",
                                                        "           reprogramming!           "};

// A sequence screen whose window shows the warning lines from row 14 when it opens
// (`when`: only while buffer byte 0 has its write-disable bit set).
ScreenEntry warned(Screen screen, ScreenDesc desc, std::span<const char* const> warning, bool only_when_disabling) {
  ScreenEntry e;
  e.screen = screen;
  e.flow = Flow::Own;
  e.desc = desc;
  e.own = [desc, warning, only_when_disabling](Desk& desk) {
    SequenceHooks hooks;
    hooks.on_open = [warning, only_when_disabling](OperationScreen& s) {
      if (!only_when_disabling || (s.desk().buffer_byte(0) & 0x01)) lines(s, 14, warning);
      return true;
    };
    sequence_manu(desk, desc, hooks);
  };
  return e;
}

ScreenEntry plain(Screen screen, ScreenDesc desc) {
  ScreenEntry e;
  e.screen = screen;
  e.flow = Flow::Sequence;
  e.desc = std::move(desc);
  return e;
}

// The part read and listed on the whole screen, then a BEL, the LED and a key.
void list_part(Desk& desk) {
  OperationScreen screen(desk, kWindow);
  clear_full_screen(screen);
  if (!screen.adaptor_ok(0, kWrongAdaptor, AdaptorRule::Always, 0)) {
    press_any_key(screen);
    return;
  }
  screen.console().vid_printf("%s", "Press <ESC> to stop displaying ");
  const int code = desk.device.read_begin(0);
  if (code == 0) {
    const Zone z = desk.zone();
    dump_lines(screen, DumpForm{}, z.bufstart, z.bufend, z.devstart, [&](std::uint32_t a) { return desk.device.read_byte(a); });
    screen.bel();
    desk.device.ledon();
  } else {
    screen.error_text(1, 0, device::kRefusedText);
    screen.errbeep();
  }
  desk.device.read_end();
  press_any_key(screen);
}

}  // namespace

ScreenSet nm95_screens() {
  ScreenSet set;
  set.name = "nm95";
  set.counter_row = 6;
  set.counter_column = 72;

  set.screens.push_back(warned(Screen::Auto,
                               window("  AUTO (P&V) :", "Ready to start (Y/<CR>)?", {programming(14), verifying(16)}),
                               kWriteDisableWarning, true));
  set.screens.push_back(warned(Screen::Program,
                               window("  PROGRAM : ", "Ready to program (Y/<CR>)?", {programming(14), verifying(16)}),
                               kWriteDisableWarning, true));

  ScreenDesc read =
      window("  READ : ", "Ready to read (Y/<CR>)?", {step(14, "Reading now... ", Op::Read, results(nm95::kRead, "Read OK !"))});
  read.panel = Panel::AfterSteps;
  set.screens.push_back(plain(Screen::Read, read));

  set.screens.push_back(plain(Screen::Verify, window("  VERIFY : ", "Ready to verify (Y/<CR>)?", {verifying(14)})));

  ScreenDesc protect = window("  DATA PROTECTION : ", "Ready to protect (Y/<CR>)?",
                              {step(14, "Data protecting now... ", Op::Security, results(nm95::kProgrammed, "Program OK !"))});
  protect.panel = Panel::AfterSteps;
  set.screens.push_back(warned(Screen::Security, protect, kProtectionWarning, false));

  ScreenEntry display = plain(Screen::Display, window("", "", {}));
  display.flow = Flow::Own;
  display.own = list_part;
  set.screens.push_back(display);
  return set;
}

}  // namespace programs::nm95_eeprom
