// The operation screens of xc7200-epld and xc73108-epld: windows at rows 11-23, titles at
// (11, 45) coloured over their width, each step's result one row below it, a wrong part
// and a secured part told on row 22. A step refused for a class table the run was not
// given, and security bits blown on a part without read-back, are reported by the
// device module.
#include "xc7200_family/screens.hpp"

#include "operations/desc_helpers.hpp"

namespace xc7200_family {

using namespace operations;
using namespace operations::desc;

namespace {

const WindowDesc kWindow = upper_right(11, 23, 45, TitleForm::ColouredWidth);

// The module's codes: 4 security bits not checked, 5 a class table not given.
Outcome module_reports(int lo, int hi, bool stop) {
  Outcome o = go_on(lo, hi);
  o.device_report = true;
  o.stop = stop;
  return o;
}

// 0 the success text; 2 and 3 on row 22; 5 the module's refusal; other codes the failure.
Report results(std::string ok, std::string failed, int colour_to, bool signal) {
  Outcome done = ok_text(std::move(ok));
  done.signal = signal;
  std::vector<Outcome> list{done, on_row_22(2, " incorrect Device ", 58), on_row_22(3, " Security bit is programmed ! ", 70),
                            module_reports(5, 5, true)};
  if (!failed.empty()) list.push_back(any_failure(std::move(failed), colour_to));
  return outcomes(std::move(list));
}

ScreenDesc window(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = clearing_screen(kWindow, std::move(title), std::move(prompt), std::move(steps));
  s.success_signal = false;
  return s;
}

Step program_step(int row, bool xc73108) {
  return step(row, trimmed_mono("Programming now... "), Op::Program,
              results("Program ok !", "Program error ! at %04hX", xc73108 ? 64 : 63, false));
}

Step verify_step(int row, bool xc73108, bool signal) {
  Step s = step(row, trimmed_mono("Verifying now... "), Op::Verify,
                results("Verify ok !", xc73108 ? "Verify error at %05lX" : "Verify error at %04hX", xc73108 ? 62 : 60,
                        signal));
  return s;
}

Step blank_step(int row, bool signal) {
  return step(row, trimmed_mono("Blank checking now... "), Op::Blank,
              results("Blank check ok !", "Blank check error at %04hX", 65, signal));
}

Step security_step(int row) {
  Outcome done = ok_text("  Ok");
  done.signal = true;
  return step(row, trimmed_mono("Blowing security fuse now... "), Op::Security,
              outcomes({done, on_row_22(2, " incorrect Device ", 58), module_reports(4, 4, false),
                        any_failure(" Error ", 47)}));
}

}  // namespace

ScreenSet xc7200_screens(bool xc73108) {
  ScreenSet set;
  set.name = "XC7200";

  Step verify = verify_step(15, xc73108, true);
  verify.wait_before_ms = 600;
  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              window(" PROGRAM : ", "Ready to program (Y/<CR>)?", {program_step(13, xc73108), verify})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              window(xc73108 ? " VERIFY : " : " Verify with Buffer : ", "Ready to verify (Y/<CR>)?",
                                     {verify_step(13, xc73108, true)})));
  ScreenDesc read = window(" READ to buffer : ", "Ready to read (Y/<CR>)?",
                           {step(13, trimmed_mono("Reading now... "), Op::Read, results("Read ok !", "", 0, true),
                                 device::Image{1})});
  read.panel = Panel::AfterSteps;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              window(" BLANK CHECK device : ", "Ready to check (Y/<CR>)?", {blank_step(13, true)})));
  set.screens.push_back(entry(Screen::Security, Flow::Sequence,
                              window(" SECURITY fuse blow : ", "Ready to blow (Y/<CR>)?", {security_step(13)})));

  // AUTO: blank check, program, verify, security; each ok line 600 ms before the next step.
  Step program = program_step(15, xc73108), check = verify_step(17, xc73108, false), blow = security_step(19);
  program.wait_before_ms = check.wait_before_ms = blow.wait_before_ms = 600;
  ScreenDesc autos = window(" AUTO : ", "Ready to start (Y<CR>)?", {blank_step(13, false), program, check, blow});
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, autos));

  // C: the device against the buffer, every difference as buffer address and byte, then
  // the device's (xc73108-epld: both planes, five digits).
  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, window(" COMPARE : ", "Ready to compare (Y/<CR>)?", {}));
  CompareDesc& c = compare.compare;
  c.running = trimmed_mono("Comparing now... ");
  c.running_row = 13;
  c.header = "Error at : Buff:data - (Dev:data)\n";
  c.entry = xc73108 ? "%05lX:%02hX - (%05lX:%02hX) , " : "%04lX:%02hX - (%04lX:%02hX) , ";
  c.buffer_first = true;
  c.ok_text = "Compare ok !";
  c.line_pause_ms = 0;
  c.failures = outcomes({on_row_22(2, " incorrect Device ", 58), module_reports(5, 5, true)});
  set.screens.push_back(std::move(compare));

  // D: the device listed line by line, masked as a read is (xc73108-epld: both planes,
  // five digits).
  ScreenEntry display = entry(Screen::Display, Flow::WindowedListing,
                              screen(upper_right(10, 23, 45, TitleForm::ColouredWidth), " Display buffer : ", "", {}));
  display.listing.pause_before_ms = 800;
  display.listing.form.separator = "- ";
  display.listing.form.address = xc73108 ? "%05lX  " : "%04lX  ";
  display.listing.read_error = " Device error & can't display device content ! ";
  display.listing.module_reported = {5};
  set.screens.push_back(std::move(display));
  return set;
}

}  // namespace xc7200_family
