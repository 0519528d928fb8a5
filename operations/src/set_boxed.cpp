// The boxed screens that the JEDEC CPLD families build their sets on.
#include "operations/boxed.hpp"

#include "operations/desc_helpers.hpp"

namespace operations {

using namespace desc;

namespace {

const WindowDesc kBox = upper_right(10, 23, 45, TitleForm::Box);

}  // namespace

Report boxed_device_reporter() {
  Outcome failed = with(any_failure(""), &Outcome::device_report);
  failed.beep = false;
  return outcomes({with(go_on(0, 0), &Outcome::device_report), failed});
}

ScreenDesc boxed(std::string title, int op, std::vector<Step> steps) {
  ScreenDesc s = screen(kBox, std::move(title), "", std::move(steps));
  s.prompt_op = op;
  return s;
}

ScreenSet boxed_set() {
  ScreenSet set;
  set.name = "MACH";
  set.rule.recalibrate = true;
  const Report device = boxed_device_reporter();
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

ScreenSet with_erase_and_auto(ScreenSet set, bool erase_goes_on) {
  const Report device = boxed_device_reporter();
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

}  // namespace operations
