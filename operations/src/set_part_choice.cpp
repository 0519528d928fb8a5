// The part-choice set (tms370-mcu): windows at columns 40-79 from row 12 or 10, every
// result through MessageLine.
#include "operations/desc_helpers.hpp"

namespace operations {

using namespace desc;

namespace {

const WindowDesc kShort = upper_right(12, 24);
const WindowDesc kTall = upper_right(10, 24);

ScreenDesc part_screen(WindowDesc window, std::string title, std::string prompt, std::vector<Step> steps = {}) {
  ScreenDesc s = screen(window, std::move(title), std::move(prompt), std::move(steps));
  s.ledoff_on_go = false;     // the press-and-release wait has put the LED out
  s.success_signal = false;   // MessageLine gives it
  return s;
}

Report ml(int no_answer_as = 0) {
  Report r = named(Reporter::MessageLine);
  r.shown_for_no_answer = no_answer_as;
  return r;
}

Step on_part(Step s, int part) {
  s.part = part;
  return s;
}

}  // namespace

ScreenSet part_choice_set() {
  ScreenSet set;
  set.name = "part-choice";
  set.counter_row = 6;
  set.counter_column = 72;

  const Step program = step(14, {"Programming now... "}, Op::Program, ml());
  const Step verify_nominal = step(16, {"Verifying now... "}, Op::Verify, ml(), device::Level{0});
  const Step verify_low = step(16, {"Low voltage verifying now... "}, Op::Verify, ml(), device::Level{2});
  const Step verify_high = step(18, {"High voltage verifying now... "}, Op::Verify, ml(), device::Level{1});
  ScreenEntry prog = entry(Screen::Program, Flow::PartChoiceProgram,
                           part_screen(kShort, "  PROGRAM : ", "Ready to program (Y/<CR>)?"));
  prog.variants = {{program, verify_nominal}, {program, verify_low, verify_high}};
  set.screens.push_back(prog);

  ScreenEntry verify = entry(Screen::Verify, Flow::PartChoiceVerify,
                             part_screen(kShort, "  VERIFY with buffer: ", "Ready to verify (Y/<CR>)?"));
  verify.desc.restore_choice = true;
  verify.variants = {
      {on_part(on_row(verify_nominal, 14), 0)},
      {on_part(on_row(verify_low, 14), 1), on_row(verify_high, 16)},
      {on_part(step(14, {"EEPROM Verifying now... "}, Op::Verify, ml(5), device::Level{0}), 0),
       on_part(step(14, {"Low voltage verifying now... "}, Op::Verify, ml(6), device::Level{2}), 1),
       step(16, {"High voltage verifying now... "}, Op::Verify, ml(6), device::Level{1})},
  };
  set.screens.push_back(verify);

  ScreenDesc auto1 = part_screen(kTall, "  AUTO(Whole Device) : ", "Ready to start (Y/<CR>)?");
  auto1.clear_first = 12;
  auto1.clear_last = 23;
  auto1.recolour_first = 11;
  auto1.recolour_last = 24;
  set.screens.push_back(entry(Screen::Auto, Flow::PartChoiceAuto, auto1));

  ScreenDesc read = part_screen(upper_right(12, 24, 48), "  READ to buffer : ", "Ready to read (Y/<CR>)?",
                                {step(14, {"Reading now... "}, Op::Read, ml())});
  read.clear_every_key_first = 14;
  read.clear_every_key_last = 18;
  read.panel = Panel::AfterSteps;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              part_screen(kShort, " BLANK CHECK : ", "Ready to check (Y/<CR>)?",
                                          {step(14, {"Blank checking now... "}, Op::Blank, ml())})));

  Step erase = on_part(step(14, {"Erasing now... "}, Op::Erase, ml()), 0);
  erase.chain = Chain{Op::BlankFirst, {}, 0, 0};
  ScreenDesc erase_screen = part_screen(kShort, " ERASE : ", "Ready to erase (Y/<CR>)?", {erase});
  erase_screen.restore_choice = true;
  set.screens.push_back(entry(Screen::Erase, Flow::Sequence, erase_screen));

  ScreenEntry display = entry(Screen::Display, Flow::PromptedListing,
                              part_screen(kTall, "  DISPLAY : ", "Ready to display (Y/<CR>)? "));
  display.listing.by_parts = true;
  set.screens.push_back(display);

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare,
                              part_screen(kTall, "  COMPARE : ", "Ready to compare (Y/<CR>)? "));
  compare.compare.by_parts = true;
  compare.compare.entry = "%05lX:%02hX - (%05lX:%02hX) , ";
  compare.compare.ok_text = " OK !";
  compare.compare.poll_every_256 = true;
  set.screens.push_back(compare);
  return set;
}

}  // namespace operations
