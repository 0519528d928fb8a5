// The boxed operation screens of mach-cpld, cy7c370-cpld, atf1500-cpld and atf22v10-pld: boxed windows (rows 10-23,
// the title centred on the frame), the step texts on row 12 (the verify of the program
// screen on row 14), every result, 0 included, through the device module's reporter on
// the row below; a failing step ends the sequence.
#include "operations/desc_helpers.hpp"

namespace operations {

using namespace desc;

namespace {

const WindowDesc kBox = upper_right(10, 23, 45, TitleForm::Box);

Report device_reporter() {
  Outcome failed = with(any_failure(""), &Outcome::device_report);
  failed.beep = false;
  return outcomes({with(go_on(0, 0), &Outcome::device_report), failed});
}

ScreenDesc boxed(std::string title, int op, std::vector<Step> steps) {
  ScreenDesc s = screen(kBox, std::move(title), "", std::move(steps));
  s.prompt_op = op;
  return s;
}

}  // namespace

ScreenSet mach_set(std::string_view) {
  ScreenSet set;
  set.name = "MACH";
  set.rule.recalibrate = true;
  const Report device = device_reporter();
  const Step program = step(12, {"Programming array fuses now..."}, Op::Program, device);
  const Step verify = step(14, {"Verifying array fuses now..."}, Op::Verify, device);
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, boxed(" PROGRAM: ", 0, {program, verify})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              boxed(" VERIFY with buffer: ", 3,
                                    {step(12, {"Verifying array fuses now ..."}, Op::Verify, device)})));
  ScreenDesc read = boxed(" READ to buffer: ", 1, {step(12, {"Reading array fuses now ..."}, Op::Read, device)});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              boxed(" BLANK CHECK device: ", 4,
                                    {step(12, {"Blank checking array fuses now ..."}, Op::Blank, device)})));
  set.screens.push_back(entry(Screen::Security, Flow::Sequence,
                              boxed(" SECURITY fuse blow: ", 5,
                                    {step(12, {"Security fuse blow now ..."}, Op::Security, device)})));
  for (ScreenEntry& e : set.screens) e.desc.rule = set.rule;
  return set;
}

// cy7c370-cpld: the mach-cpld screens without the recalibration, read and security
// recolouring rows 12-22 first, its ERASE screen and AUTO (erase, blank check, program,
// verify, security).
ScreenSet cy7c370_set(std::string_view deliverable) {
  ScreenSet set = mach_set(deliverable);
  set.name = "CY7C37x";
  set.rule.recalibrate = false;
  for (ScreenEntry& e : set.screens) {
    e.desc.rule = set.rule;
    if (e.screen == Screen::Read || e.screen == Screen::Security) {
      e.desc.recolour_first = 12;
      e.desc.recolour_last = 22;
    }
  }
  const Report device = device_reporter();
  ScreenDesc erase = boxed(" ERASE: ", 6, {step(12, {"Erasing now ..."}, Op::Erase, device)});
  erase.rule = set.rule;
  set.screens.push_back(entry(Screen::Erase, Flow::Sequence, erase));
  ScreenDesc autos = boxed(" AUTO: ", 2,
                           {step(12, {"Erasing now ..."}, Op::Erase, device),
                            step(14, {"Blank checking array fuses now ..."}, Op::Blank, device),
                            step(16, {"Programming array fuses now..."}, Op::Program, device),
                            step(18, {"Verifying array fuses now..."}, Op::Verify, device),
                            step(20, {"Security fuse blow now ..."}, Op::Security, device)});
  autos.rule = set.rule;
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, autos));
  return set;
}

namespace {

// The MACH screens with the ERASE window (the erase with its blank check, the argument
// asks for both) and AUTO (erase, blank check, program, verify, security); an erase that
// fails ends AUTO unless `erase_goes_on`, which shows its result and goes on.
ScreenSet with_erase_and_auto(ScreenSet set, bool erase_goes_on) {
  const Report device = device_reporter();
  ScreenDesc erase = boxed(" ERASE: ", 6, {step(12, {"Erasing now ..."}, Op::Erase, device, device::Selector{1})});
  erase.rule = set.rule;
  set.screens.push_back(entry(Screen::Erase, Flow::Sequence, erase));
  Report erase_report = device;
  if (erase_goes_on)
    for (Outcome& o : erase_report.outcomes) o.stop = false;
  ScreenDesc autos = boxed(" AUTO: ", 2,
                           {step(12, {"Erasing now ..."}, Op::Erase, erase_report),
                            step(14, {"Blank checking array fuses now ..."}, Op::Blank, device),
                            step(16, {"Programming array fuses now ..."}, Op::Program, device),
                            step(18, {"Verifying array fuses now ..."}, Op::Verify, device),
                            step(20, {"Security fuse blow now ..."}, Op::Security, device)});
  autos.rule = set.rule;
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, autos));
  return set;
}

}  // namespace

// mach-cpld: its AUTO reports a failed erase and goes on to the blank check.
ScreenSet mach_cpld_set(std::string_view deliverable) { return with_erase_and_auto(mach_set(deliverable), true); }

// cpld-mach5: the mach-cpld screens; a failed erase ends its AUTO.
ScreenSet mach5_set(std::string_view deliverable) {
  ScreenSet set = with_erase_and_auto(mach_set(deliverable), false);
  set.name = "MACH5";
  return set;
}

ScreenSet atf1500_set(std::string_view) {
  ScreenSet set;
  set.name = "ATF1500";
  const Report device = device_reporter();
  const auto one = [&](Screen which, const char* title, int op, const char* text, Op operation) {
    set.screens.push_back(entry(which, Flow::Sequence, boxed(title, op, {step(12, {text}, operation, device)})));
  };
  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              boxed(" PROGRAM: ", 0,
                                    {step(12, {"Programming now..."}, Op::Program, device),
                                     step(14, {"Verifying now..."}, Op::Verify, device)})));
  one(Screen::Verify, " VERIFY with buffer: ", 3, "Verifying now ...", Op::Verify);
  ScreenDesc read = boxed(" READ to buffer: ", 1, {step(12, {"Reading now ..."}, Op::Read, device)});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));
  one(Screen::Blank, " BLANK CHECK device: ", 4, "Blank checking now ...", Op::Blank);
  one(Screen::Erase, " ERASE: ", 6, "Erasing now ...", Op::Erase);
  one(Screen::Security, " SECURITY fuse blow: ", 5, "Security fuse blow now ...", Op::Security);
  for (ScreenEntry& e : set.screens) e.desc.rule = set.rule;
  return set;
}

// atf22v10-pld: the mach-cpld program, verify, blank-check and security screens without
// recolouring; the read reports only a failure; the erase proves itself by a blank
// check; AUTO erases only after a blank check that failed other than by the ID, and
// blows the security fuse only on an ispGAL22V10 (the desk's device option 1). The
// prompt shows the cursor while it waits and recalibrates after every key.
ScreenSet atf22v10_set(std::string_view deliverable) {
  ScreenSet set = mach_set(deliverable);
  set.name = "ATF22V10";
  set.rule.cursor_while_waiting = true;
  set.rule.lf_leaves = false;
  const Report device = device_reporter();
  Outcome failed = with(any_failure(""), &Outcome::device_report);
  failed.beep = false;
  const Report failures_only = outcomes({go_on(0, 0), failed});
  for (ScreenEntry& e : set.screens)
    if (e.screen == Screen::Read) e.desc.steps.front().report = failures_only;
  Step erase = step(12, {"Erasing now ..."}, Op::Erase, device);
  erase.chain = Chain{Op::Blank, {}, 0, 0, false};
  set.screens.push_back(entry(Screen::Erase, Flow::Sequence, boxed(" ERASE: ", 6, {erase})));

  Outcome blank_failed = with(go_on(1, INT_MAX), &Outcome::device_report);
  Outcome id_error = with(failure(3, 3, ""), &Outcome::device_report);
  id_error.beep = false;
  Step blank = step(12, {"Blank checking array fuses now ..."}, Op::Blank,
                    outcomes({with(go_on(0, 0), &Outcome::device_report), id_error, blank_failed}));
  Step auto_erase = step(12, {"Erasing now ..."}, Op::Erase, device);
  auto_erase.only_after = std::pair{1, INT_MAX};
  Step security = step(18, {"Security fuse blow now ..."}, Op::Security, device);
  security.argument = device::Selector{1};
  security.ends_with_option = 0;
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence,
                              boxed(" AUTO: ", 2,
                                    {blank, auto_erase, step(14, {"Programming array fuses now ..."}, Op::Program, device),
                                     step(16, {"Verifying array fuses now ..."}, Op::Verify, device), security})));
  for (ScreenEntry& e : set.screens) e.desc.rule = set.rule;
  return set;
}

}  // namespace operations
