// hc705b5-mcu's screens: the window at rows 11-23 with the title coloured over its width;
// for the loader-memory types (0-3) a load step ("Loading data now... " at row 13, its
// result at row 14) before the operation at row 15, its result at row 16. Results: 0
// pass, 1 the part or the link failed, 2 a failure at an address.
#include "operation_screens.hpp"

#include "operations/desc_helpers.hpp"

namespace programs::hc705b5_mcu {

using namespace operations;
using namespace operations::desc;

namespace {

ScreenDesc screen_705b5(std::string title, std::string prompt, std::vector<Step> steps) {
  return clearing_screen(upper_right(11, 23, 44, TitleForm::ColouredWidth), std::move(title), std::move(prompt),
                         std::move(steps));
}

Report results(std::string ok, std::string failed, int failed_to, std::string at, int at_to) {
  return outcomes({ok_text(std::move(ok)), failure(1, 1, std::move(failed), failed_to), failure(2, 2, std::move(at), at_to)});
}

// The loader memory filled for the operation the key names; the other types load nothing.
Step load_step(int row, char key) {
  return step(row, {"Loading data now... "}, Op::DeviceCheck,
              outcomes({ok_text("Load data ok !"), any_failure("Load data error ! at %04hX", 66)}), device::Key{std::uint16_t(key)});
}

Report program_results() { return results("Program ok !", "Program error !", 55, "Program error at %04lX !", 63); }
Report blank_results() { return results("Blank check ok !", "Blank error !", 53, "Blank check error ! at %04hX", 68); }

constexpr int kEpromTypes[] = {0, 2, 4};
constexpr int kErasableTypes[] = {1, 3, 5, 6};
constexpr int kLoaderMemoryTypes[] = {0, 1, 2, 3};

Step for_types(Step s, std::span<const int> types) {
  s.only_types.assign(types.begin(), types.end());
  return s;
}

}  // namespace

ScreenSet hc705b5_screens() {
  ScreenSet set;
  set.name = "7000E";

  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      screen_705b5(" PROGRAM : ", "Ready to program (Y/<CR>)?",
                   {load_step(13, 'P'), step(15, trimmed_mono("Programming & Verifying now... "), Op::Program, program_results())})));

  ScreenDesc read = screen_705b5(" READ : ", "Ready to read (Y/<CR>)?",
                                 {load_step(13, 'R'),
                                  step(15, {"Reading now... "}, Op::Read,
                                       outcomes({ok_text("Read ok !"), any_failure("Read error !", 52)}), device::Image{1})});
  read.panel = Panel::AfterSteps;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              screen_705b5(" BLANK : ", "Ready to check (Y/<CR>)?",
                                           {load_step(13, 'R'), step(15, {"Blank checking now... "}, Op::Blank, blank_results())})));
  set.screens.push_back(entry(
      Screen::Verify, Flow::Sequence,
      screen_705b5(" VERIFY : ", "Ready to verify (Y/<CR>)?",
                   {load_step(13, 'R'), step(15, {"Verifying now... "}, Op::Verify,
                                                 results("Verify ok !", "Verify error !", 55, "Verify error ! at %04hX", 63))})));

  set.screens.push_back(entry(
      Screen::Erase, Flow::Sequence,
      screen_705b5(" Erase : ", "Ready to erase (Y/<CR>)?",
                   {step(13, {"Erase now ..."}, Op::Erase,
                         results("Erase ok !", "Erase error !", 53, "Erase error at %04lX !", 62))})));

  // The auto sequence: a blank check; an EEPROM type not blank is erased and checked
  // again; then the load and the program with its verify.
  Report first_blank = blank_results();
  Report erasable_blank = first_blank;
  erasable_blank.outcomes[2] = with(erasable_blank.outcomes[2], &Outcome::stop, false);
  Step erase = for_types(step(15, {"Erase now..."}, Op::Erase,
                              outcomes({ok_text("Erase ok !"), any_failure("Erase error ! ", 54)})),
                         kErasableTypes);
  erase.only_after = std::pair{2, 2};
  Step blank_again = for_types(step(17, {"Blank checking now..."}, Op::Blank,
                                    results("Blank check ok !", "Blank error !", 53, "Erase error ! at %04hX", 62)),
                               kErasableTypes);
  blank_again.only_after = std::pair{0, 0};
  blank_again.wait_before_ms = 600;
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      screen_705b5(" AUTO : ", "Ready to start (Y/<CR>)?",
                   {for_types(step(13, {"Blank checking now..."}, Op::Blank, first_blank), kEpromTypes),
                    for_types(step(13, {"Blank checking now..."}, Op::Blank, erasable_blank), kErasableTypes), erase,
                    blank_again, for_types(load_step(19, 'P'), kLoaderMemoryTypes),
                    step(21, {"Programing & Verifying now... "}, Op::Program, program_results())})));
  return set;
}

}  // namespace programs::hc705b5_mcu
