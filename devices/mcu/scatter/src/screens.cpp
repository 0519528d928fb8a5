// The screens of the scatter-socket programs: tms320e-dsp on the POF set (with its
// protect-bit screen) and h8-otp-mcu on the MCU set (with its AUTO, SECURITY SET and
// EEPROM Erase screens); an h8-otp-mcu screen takes its five-digit texts while the zone
// ends above FFFFh.
#include "scatter/screens.hpp"

#include "operations/desc_helpers.hpp"
#include "operations/screen.hpp"

namespace scatter {

using namespace operations;
using namespace operations::desc;

namespace {

const WindowDesc kWindow = upper_right(10, 23);

Report ok_or(std::string ok, std::string error, int colour_to = 0) {
  return outcomes({ok_text(std::move(ok)), failure(-3, -3, "Type setting out of its table !"),
                   any_failure(std::move(error), colour_to)});
}

// The protect-bit screen: Y programs the bit and reads it back, R reads it.
void protect_screen(Desk& desk) {
  OperationScreen s(desk, kWindow);
  s.open("  Program protect bit: ");
  s.put(12, 41, "   Y : All lock bits", kWindowAttr);
  s.put(13, 41, "   R : Read protect bit ", kWindowAttr);
  PromptRule rule;
  rule.go_keys = "YyRr";
  for (;;) {
    if (s.ask("  Select which number (Y/R/<CR>)?", rule) == Answer::Leave) break;
    s.clear_rows(16, 22);
    if (!s.adaptor_ok(16)) continue;
    s.ledoff();
    const bool read_only = s.key() == 'R' || s.key() == 'r';
    const StepText programming{"Programming now..."}, reading{"Reading now ..."}, verifying{"Verifying now ..."};
    if (read_only) {
      s.running(16, 41, reading);
      const int bit = desk.device.operate(device::Op::Security, device::Selector{1});
      s.finished(16, 41, reading);
      if (bit == 0)
        s.put(17, 41, "protect bit is programmed", kWindowAttr);
      else
        s.put(17, 41, "protect bit is not programmed", kErrorAttr);
      s.bel();
      continue;
    }
    s.running(16, 41, programming);
    const int programmed = desk.device.operate(device::Op::Security, device::Selector{0});
    s.finished(16, 41, programming);
    if (programmed != 0) {
      s.error_text(17, 41, "Program error !!!");
      s.errbeep();
      continue;
    }
    s.put(17, 41, "Program ok !", kWindowAttr);
    s.running(18, 41, verifying);
    const int bit = desk.device.operate(device::Op::Security, device::Selector{1});
    s.finished(18, 41, verifying);
    if (bit == 0) {
      s.put(19, 41, "Verify ok !", kWindowAttr);
      s.success();
    } else {
      s.error_text(19, 41, "Verify error !");
      s.errbeep();
    }
  }
  s.close();
}

}  // namespace

ScreenSet tms320e_screens(std::string_view) {
  ScreenSet set;
  set.name = "POF";
  set.counter_column = 72;
  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              screen(kWindow, "   PROGRAM :", "Ready to program (Y/<CR>)? ",
                                     {step(12, {"Programming now... "}, Op::Program, ok_or(" OK ! ", "Program error ! at %04lX ")),
                                      step(14, {"Verifying now... "}, Op::Verify, ok_or(" OK ! ", "Program error ! at %04lX "))})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              screen(kWindow, "   VERIFY with buffer :", "Ready to verify (Y/<CR>)? ",
                                     {step(12, {"Verifying now..."}, Op::Verify, ok_or(" OK !", "Verify error at %04lX"))})));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              screen(kWindow, "   BLANK CHECK device:", "Ready to check (Y/<CR>)? ",
                                     {step(12, {"Blank checking now..."}, Op::Blank,
                                           ok_or(" OK !", "Blank check error at %04lX"))})));
  // A read the buffer cannot hold is refused before the part is powered.
  ScreenDesc read = screen(kWindow, "   READ to buffer :", "Ready to read (Y/<CR>)? ",
                           {step(12, {"Reading now... "}, Op::Read,
                                 outcomes({ok_text("Read ok !"), failure(-4, -4, "Warning ! Buffer does not enough ! "),
                                           any_failure("Read error !")}))});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  Report protect = outcomes({with(ok_text("protect bit is programmed"), &Outcome::bel), any_failure("Program error !")});
  Report protect_verify = outcomes({ok_text("Verify ok !"), any_failure("Verify error !")});
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      screen(kWindow, "   AUTO :", "Ready to start (Y/<CR>)? ",
             {step(12, {"Blank checking now... "}, Op::Blank, ok_or(" OK ! ", "Blank check error at %04lX ")),
              step(14, {"Programming now... "}, Op::Program, ok_or(" OK ! ", "Program error at %04lX ")),
              step(16, {"Verifying now... "}, Op::Verify, ok_or(" OK ! ", "Verify error at %04lX ")),
              step(18, {"Programming protect bit now..."}, Op::Security, protect, device::Selector{0}),
              step(20, {"Verifying protect bit now..."}, Op::Security, protect_verify, device::Selector{1})})));

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, screen(kWindow, "   COMPARE :", "Ready to compare (Y/<CR>)? "));
  compare.compare.running = {"Comparing now... "};
  compare.compare.poll_every_256 = true;
  set.screens.push_back(compare);

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, screen(kWindow, "", ""));
  display.desc.adaptor = AdaptorRule::Never;
  display.listing.header = "Press <ESC> to stop displaying\n";
  display.listing.pause_before_ms = 200;
  display.listing.form.line_pause_ms = 0;
  set.screens.push_back(display);

  ScreenEntry lock;
  lock.screen = Screen::LockBit;
  lock.flow = Flow::Own;
  lock.own = protect_screen;
  set.screens.push_back(lock);
  return set;
}

namespace {

// The h8-otp-mcu screens in their four- or five-digit form.
std::vector<ScreenEntry> h8_screens(bool wide) {
  const std::string at = wide ? "%05lX " : "%04hX ";
  const std::string at_end = wide ? "%05lX" : "%04hX";
  std::vector<ScreenEntry> screens;
  auto ok = [](std::string error, int colour_to) { return ok_or(" OK ! ", std::move(error), colour_to); };
  screens.push_back(entry(Screen::Program, Flow::Sequence,
                          screen(kWindow, "   PROGRAM :", "Ready to program (Y/<CR>)? ",
                                 {step(12, {"Programming now... "}, Op::Program, ok("Program error ! at " + at, 64)),
                                  step(14, {"Verifying now... "}, Op::Verify, ok("Verify error at " + at, 61))})));
  screens.push_back(entry(Screen::Verify, Flow::Sequence,
                          screen(kWindow, "   VERIFY with buffer :", "Ready to verify (Y/<CR>)? ",
                                 {step(12, {"Verifying now... "}, Op::Verify, ok("Verify error at " + at_end, 61))})));
  screens.push_back(entry(Screen::Blank, Flow::Sequence,
                          screen(kWindow, "   BLANK CHECK device:", "Ready to check (Y/<CR>)? ",
                                 {step(12, {"Blank checking now... "}, Op::Blank, ok("Blank check error at " + at_end, 66))})));
  ScreenDesc read = screen(kWindow, "   READ to buffer :", "Ready to read (Y/<CR>)? ",
                           {step(12, {"Reading now... "}, Op::Read, ok("Read error ", 51))});
  read.panel = Panel::OnSuccess;
  screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  // A flash part that is not blank (code 2) is erased before it is programmed; a
  // one-time-programmable one (code 1) ends the run.
  Step blank = step(12, {"Blank checking now... "}, Op::Blank,
                    outcomes({ok_text(" OK !                 "), failure(-3, -3, "Type setting out of its table !"),
                              failure(1, 1, "Blank check error at " + at, 66),
                              with(with(failure(2, 2, "Blank check error at " + at, 66), &Outcome::stop, false),
                                   &Outcome::beep, false)}));
  Step erase = step(12, {"Eraseing now...         "}, Op::Erase,
                    ok_or(" OK !                     ", "Erase check error at " + at, 68));
  erase.only_after = std::pair<int, int>{2, 2};
  erase.keeps_rows = true;  // the blank check's error stays on its line until " OK !" covers it
  Step program = step(14, {"Programming now... "}, Op::Program, ok("Program error at " + at, 64));
  program.wait_before_ms = 500;
  Step verify = step(16, {"Verifying now... "}, Op::Verify, ok("Verify error at " + at, 62));
  verify.wait_before_ms = 500;
  Step security = step(18, {"Security now... "}, Op::Security, ok(" Security error ", 57));
  security.only_types = {24, 25};
  screens.push_back(entry(Screen::Auto, Flow::Sequence,
                          screen(kWindow, "   AUTO :", "Ready to start (Y/<CR>)? ", {blank, erase, program, verify, security})));

  screens.push_back(entry(Screen::Security, Flow::Sequence,
                          screen(kWindow, "SECURITY SET :", "Ready to program (Y/<CR>)? ",
                                 {step(12, {"Securitying now... "}, Op::Security, ok(" ERROR ! ", 50))})));
  screens.push_back(entry(Screen::Erase, Flow::Sequence,
                          screen(kWindow, " EEPROM Erase :", "Ready to Erase (Y/<CR>)?   ",
                                 {step(12, {"Eraseing now... "}, Op::Erase, ok("Erase error ! at " + at, 64))})));

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, screen(kWindow, "", ""));
  display.listing.header = "Press <ESC> to stop displaying ";
  display.listing.wrong_adaptor = "The PAC inserted is not correct ! ";
  display.listing.form.line_pause_ms = 10;
  if (wide) {
    display.listing.form.address = "%05lX  ";
    display.listing.form.address_mask = 0xFFFFF;
  }
  screens.push_back(display);

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, screen(kWindow, "   COMPARE :", "Ready to compare (Y/<CR>)? "));
  compare.compare.running = {"Comparing now... "};
  compare.compare.poll_every_256 = true;
  if (wide) compare.compare.entry = "%05lX:%02hX - (%05lX:%02hX) , ";
  screens.push_back(compare);
  return screens;
}

}  // namespace

ScreenSet h8_screens(std::string_view) {
  ScreenSet set;
  set.name = "MCU";
  const std::vector<ScreenEntry> narrow = h8_screens(false), wide = h8_screens(true);
  for (std::size_t i = 0; i < narrow.size(); ++i) {
    ScreenEntry e;
    e.screen = narrow[i].screen;
    e.flow = Flow::Own;
    e.own = [n = narrow[i], w = wide[i]](Desk& desk) { run_screen(desk, desk.zone().bufend > 0xFFFF ? w : n); };
    set.screens.push_back(std::move(e));
  }
  return set;
}

}  // namespace scatter
