// The screens of pic12c5xx-mcu: the part-choice windows without a memory-part choice,
// the configuration steps after the verifies, every result through the program's texts.
#include <array>

#include "screens.hpp"

#include "operations/desc_helpers.hpp"

namespace programs::pic12c5xx_mcu {

using namespace operations;
using namespace operations::desc;

namespace {

// The results 1 to 9 of the device module; the address is the failing word's.
constexpr std::array<const char*, 9> kFailures = {
    "Configuration check error", "Blank check error at %04lX", "ID code check error",
    "Program error at %04lX",    "Verify error at %04lX",      "Configuration program error",
    "Configuration verify error", "ID code program error",     "ID code verify error",
};

constexpr int kBlankPassed = 0, kProgramPassed = 10, kVerifyPassed = 12, kConfigProgramPassed = 13,
              kConfigVerifyPassed = 14;
constexpr int kIntRC = 2;
constexpr device::Selector kConfigProgram{1}, kConfigVerifyLow{2}, kConfigVerifyHigh{3};

// "OK !" with the LED and a BEL for the expected code, the failure texts with errbeep
// below the step (an inline result: "OK !" at column 75 of the step's row, a failure on the
// next row); any other code ends the sequence without a text.
Report results(int expected, int inline_row = 0) {
  Outcome ok{expected, expected, "OK !", inline_row, inline_row ? 75 : 41};
  ok.signal = true;
  std::vector<Outcome> list{ok};
  for (int code = 1; code <= int(kFailures.size()); ++code) {
    Outcome f = failure(code, code, kFailures[std::size_t(code - 1)]);
    if (inline_row) f.row = inline_row + 1;
    list.push_back(f);
  }
  list.push_back(failure(device::kRefused, device::kRefused, device::kRefusedText));
  return outcomes(std::move(list));
}

ScreenDesc pic_screen(WindowDesc window, std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = screen(window, std::move(title), std::move(prompt), std::move(steps));
  s.ledoff_on_go = true;
  s.success_signal = false;  // each step's result gives it
  return s;
}

// Program, verify at both levels, the configuration and IDs, their verifies.
std::vector<Step> program_steps() {
  Step config_low = step(22, {"(L)Verifying configuration now... "}, Op::Security, results(kConfigVerifyPassed, 22),
                         kConfigVerifyLow);
  config_low.ends_with_option = kIntRC;
  return {
      step(14, {"Programming now... "}, Op::Program, results(kProgramPassed)),
      step(16, {"Low voltage verifying now... "}, Op::Verify, results(kVerifyPassed), device::Level{2}),
      step(18, {"Hi voltage verifying now... "}, Op::Verify, results(kVerifyPassed), device::Level{1}),
      step(20, {"Programming configuration now... "}, Op::Security, results(kConfigProgramPassed), kConfigProgram),
      config_low,
      step(23, {"(H)Verifying configuration now... "}, Op::Security, results(kConfigVerifyPassed, 23),
           kConfigVerifyHigh),
  };
}

}  // namespace

ScreenSet pic12_screens() {
  ScreenSet set;
  set.name = "pic12";
  set.counter_row = 6;
  set.counter_column = 72;

  const WindowDesc window = upper_right(12, 24);
  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              pic_screen(window, "  PROGRAM : ", "Ready to program (Y/<CR>)?", program_steps())));

  std::vector<Step> auto_steps = program_steps();
  auto_steps.insert(auto_steps.begin(), step(12, {"Blank checking now... "}, Op::Blank, results(kBlankPassed)));
  ScreenDesc auto_screen = pic_screen(upper_right(10, 24), "  AUTO : ", "Ready to start (Y/<CR>)?", auto_steps);
  auto_screen.clear_first = 12;
  auto_screen.clear_last = 23;
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, auto_screen));

  set.screens.push_back(entry(
      Screen::Verify, Flow::Sequence,
      pic_screen(window, "  VERIFY with buffer: ", "Ready to verify (Y/<CR>)?",
                 {step(14, {"Low voltage verifying now... "}, Op::Verify, results(kVerifyPassed), device::Level{2}),
                  step(16, {"Hi voltage verifying now... "}, Op::Verify, results(kVerifyPassed), device::Level{1})})));

  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              pic_screen(upper_right(12, 23), " BLANK CHECK : ", "Ready to check (Y/<CR>)?",
                                         {step(14, {"Blank checking now... "}, Op::Blank, results(kBlankPassed))})));

  // A read always ends with " OK ! ", the panel and the ID and configuration box.
  Report read_done = outcomes({with(Outcome{0, 0, " OK ! "}, &Outcome::signal),
                               failure(device::kRefused, device::kRefused, device::kRefusedText)});
  read_done.shown_as = 0;
  ScreenDesc read = pic_screen(upper_right(12, 24, 48), "  READ to buffer : ", "Ready to read (Y/<CR>)?",
                               {step(14, {"Reading now... "}, Op::Read, read_done)});
  read.panel = Panel::AfterSteps;
  read.panel_with_status = true;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  // Display and compare read the words as byte pairs, low byte first.
  const WindowDesc tall = upper_right(10, 23);
  ScreenEntry display = entry(Screen::Display, Flow::PromptedListing,
                              pic_screen(tall, "  DISPLAY : ", "Ready to display (Y/<CR>)? ", {}));
  display.listing.words = true;
  set.screens.push_back(display);

  ScreenDesc compare_screen = pic_screen(tall, "  COMPARE : ", "Ready to compare (Y/<CR>)? ", {});
  compare_screen.clear_first = 12;
  compare_screen.clear_last = 16;
  compare_screen.recolour_first = 11;
  compare_screen.recolour_last = 23;
  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, compare_screen);
  compare.compare.words = true;
  // The entries of a word's first (even, low) and second (odd, high) buffer byte.
  compare.compare.word_entries = {"(H)%05lX:%02hX - (%05lX:%02hX) , ", "(L)%05lX:%02hX - (%05lX:%02hX) , "};
  compare.compare.high_byte_mask = 0x0F;  // 12-bit words
  compare.compare.ok_text = " OK !";
  compare.compare.poll_every_256 = true;
  set.screens.push_back(compare);
  return set;
}

}  // namespace programs::pic12c5xx_mcu
