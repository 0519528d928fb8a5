#include "atf1500_family/screens.hpp"

#include "operations/boxed.hpp"
#include "operations/desc_helpers.hpp"

namespace atf1500_family {

using namespace operations;
using namespace operations::desc;

ScreenSet atf1500_screens() {
  ScreenSet set;
  set.name = "ATF1500";
  const Report device = boxed_device_reporter();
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

}  // namespace atf1500_family
