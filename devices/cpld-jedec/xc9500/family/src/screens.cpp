// The operation screens of cpld-xc9500 on the 7000E frame: windows at rows 11-23, titles
// at (11, 45) coloured over their width, results one row below the step; a wrong silicon
// ID and a protected part are told on row 22. Its AUTO and SECURITY screens are its
// device module's own.
#include "xc9500_family/screens.hpp"

#include "operations/desc_helpers.hpp"

namespace xc9500_family {

using namespace operations;
using namespace operations::desc;

namespace {

const WindowDesc kWindow = upper_right(11, 23, 45, TitleForm::ColouredWidth);


// 0 the success text; 1 the failure at the address; 2 and 3 on row 22; above: `above`.
Report results(std::string ok, std::string failed, int colour_to, Outcome above, bool signal = true) {
  Outcome done = ok_text(std::move(ok));
  done.signal = signal;
  Report r = outcomes({done, on_row_22(2, "incorrect Device !", 59), on_row_22(3, " Device Secured !", 70), above});
  if (!failed.empty()) r.outcomes.insert(r.outcomes.begin() + 1, failure(1, 1, std::move(failed), colour_to));
  return r;
}

ScreenDesc window(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = clearing_screen(kWindow, std::move(title), std::move(prompt), std::move(steps));
  s.success_signal = false;
  return s;
}

const StepText kProgramming = trimmed_mono("Programming now... ");
const StepText kVerifying = trimmed_mono("Verifying now... ");

}  // namespace

ScreenSet xc9500_screens() {
  ScreenSet set;
  set.name = "XC9500";
  const Outcome quiet_stop = with(go_on(4, INT_MAX), &Outcome::stop);

  Step program = step(13, kProgramming, Op::Program,
                      results("Program ok !", "Device Failed To Program at %04hX !", 75, go_on(4, INT_MAX)));
  Step verify = step(15, kVerifying, Op::Verify,
                     results("Verify ok !", "Device Failed To Verify at %04hX !", 75, quiet_stop));
  verify.wait_before_ms = 600;
  set.screens.push_back(
      entry(Screen::Program, Flow::Sequence, window(" PROGRAM : ", "Ready to program (Y/<CR>)?", {program, verify})));

  set.screens.push_back(entry(
      Screen::Verify, Flow::Sequence,
      window(" VERIFY : ", "Ready to verify (Y/<CR>)?",
             {step(13, kVerifying, Op::Verify, results("Verify ok !", "Device Failed To Verify at %04hX", 75, quiet_stop))})));

  ScreenDesc read = window(" READ to buffer : ", "Ready to read (Y/<CR>)?",
                           {step(13, trimmed_mono("Reading now... "), Op::Read,
                                 results("Read ok !", "", 0, quiet_stop, false), device::Image{0})});
  read.panel = Panel::AfterSteps;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  Report blank = results("Blank check ok !", "Device Not Blank at %04hX", 65, quiet_stop);
  blank.outcomes[3].colour_to = 58;  // " Device Secured !"
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              window(" BLANK CHECK device : ", "Ready to check (Y/<CR>)?",
                                     {step(13, trimmed_mono("Blank checking now... "), Op::Blank, blank)})));

  set.screens.push_back(entry(
      Screen::Erase, Flow::Sequence,
      window(" ERASE DEVICE : ", "Ready to erase (Y/<CR>)?",
             {step(13, trimmed_mono("Erase now... "), Op::Erase,
                   results("Erase ok !", "Device Failed To Erase at %04hX", 75, quiet_stop))})));
  return set;
}

}  // namespace xc9500_family
