#include "cy7c370_family/screens.hpp"

#include "operations/boxed.hpp"
#include "operations/desc_helpers.hpp"

namespace cy7c370_family {

using namespace operations;
using namespace operations::desc;

// The boxed screens without the recalibration, read and security recolouring rows 12-22
// first, the ERASE screen and AUTO (erase, blank check, program, verify, security).
ScreenSet cy7c370_screens() {
  ScreenSet set = boxed_set();
  set.name = "CY7C37x";
  set.rule.recalibrate = false;
  for (ScreenEntry& e : set.screens) {
    e.desc.rule = set.rule;
    if (e.screen == Screen::Read || e.screen == Screen::Security) {
      e.desc.recolour_first = 12;
      e.desc.recolour_last = 22;
    }
  }
  const Report device = boxed_device_reporter();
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

}  // namespace cy7c370_family
