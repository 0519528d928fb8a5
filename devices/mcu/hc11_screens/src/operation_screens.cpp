// The screens of the 68HC11 bootstrap programs (hc711-mcu, 68hc811-mcu): the window at
// rows 10-23, the step on row 12 and its result on row 13; result 2 is a link failure,
// told as "ERROR, PLEASE TRY AGAIN. ". 68hc811-mcu's verify reports a difference as 1,
// with its address, and its read tells only the link failure.
#include "hc11_screens/operation_screens.hpp"

#include "operations/desc_helpers.hpp"

namespace hc11_screens {

using namespace operations;
using namespace operations::desc;

namespace {

constexpr const char* kTryAgain = "ERROR, PLEASE TRY AGAIN. ";

Outcome link_failure() { return failure(2, 2, kTryAgain); }
// 68hc811-mcu's program screen shows it in F0h on a monochrome screen.
Outcome program_link_failure(bool hc811) {
  Outcome o = link_failure();
  if (hc811) o.attr = Attr{0x4F, 0xF0};
  return o;
}
Outcome done(bool signal) { return with(ok_text(" OK !"), &Outcome::signal, signal); }

ScreenDesc boot_screen(int title_column, std::string title, std::string prompt, std::vector<Step> steps) {
  return screen(upper_right(10, 23, title_column, TitleForm::ColouredWidth), std::move(title), std::move(prompt),
                std::move(steps));
}

}  // namespace

ScreenSet boot_screens(BootScreens form) {
  const bool hc811 = form == BootScreens::Hc811;
  ScreenSet set;
  set.name = "MCU";
  const StepText verifying = trimmed_mono("Verifying now... ");

  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      boot_screen(44, " PROGRAM : ", "Ready to program (Y/<CR>)?",
                  {step(12, {"Programming now... "}, Op::Program,
                        outcomes({done(false), program_link_failure(hc811), any_failure("Program error ! at %04hX", 64)})),
                   step(14, verifying, Op::Verify,
                        outcomes({done(true), program_link_failure(hc811), any_failure("Verify error at %04hX", 61)}))})));

  set.screens.push_back(entry(
      Screen::Verify, Flow::Sequence,
      boot_screen(45, " VERIFY with buffer : ", "Ready to verify (Y/<CR>)?",
                  {step(12, verifying, Op::Verify,
                        hc811 ? outcomes({done(true), link_failure(), any_failure("Verify error at %04hX", 61)})
                              : outcomes({done(true), link_failure(), failure(1, 1, "Verify error ! "),
                                          any_failure("Verify error at %04hX", 61)}))})));

  ScreenDesc read = boot_screen(45, " READ to buffer : ", "Ready to read (Y/<CR>)?",
                                {step(12, trimmed_mono("Reading now... "), Op::Read,
                                      hc811 ? outcomes({done(true), link_failure()})
                                            : outcomes({done(true), link_failure(), any_failure("Read error ! ")}),
                                      device::Image{1})});
  read.panel = Panel::AfterSteps;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  set.screens.push_back(entry(
      Screen::Blank, Flow::Sequence,
      boot_screen(45, " BLANK CHECK device : ", "Ready to check (Y/<CR>)?",
                  {step(12, {"Blank checking now... "}, Op::Blank,
                        outcomes({done(true), link_failure(), any_failure("Blank check error at %04hX", 66)}))})));

  // The erase, then 600 ms and a blank check of the EEPROM, told on the same rows.
  Step blank = step(12, {"Erasing now..."}, Op::Blank,
                    outcomes({done(true), link_failure(), failure(1, 1, "Erase error ! "),
                              any_failure("Erase error ! at %04hX", 62)}));
  blank.wait_before_ms = 600;
  set.screens.push_back(entry(
      Screen::Erase, Flow::Sequence,
      boot_screen(45, "  ERASE device :  ", "Ready to erase (Y/<CR>)?",
                  {step(12, {"Erasing now..."}, Op::Erase,
                        outcomes({go_on(0, 0), link_failure(), any_failure("Erase error ! ")})),
                   blank})));
  return set;
}

}  // namespace hc11_screens
