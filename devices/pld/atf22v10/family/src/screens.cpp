#include "atf22v10_family/screens.hpp"

#include <climits>
#include <utility>

#include "operations/boxed.hpp"
#include "operations/desc_helpers.hpp"

namespace atf22v10_family {

using namespace operations;
using namespace operations::desc;

// The boxed program, verify, blank-check and security screens without recolouring; the
// read reports only a failure; the erase proves itself by a blank check; AUTO erases only
// after a blank check that failed other than by the ID, and blows the security fuse only
// on an ispGAL22V10 (the desk's device option 1). The prompt shows the cursor while it
// waits and recalibrates after every key.
ScreenSet atf22v10_screens() {
  ScreenSet set = boxed_set();
  set.name = "ATF22V10";
  set.rule.cursor_while_waiting = true;
  set.rule.lf_leaves = false;
  const Report device = boxed_device_reporter();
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

}  // namespace atf22v10_family
