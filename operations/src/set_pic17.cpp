// The screens of pic17c4x-mcu: one window over rows 11 to 23, each step's text and its
// result on the row below, the waits between the steps, the configuration-fuse steps.
#include "desc_helpers.hpp"

namespace operations {

using namespace desc;

namespace {

// The device module's results: 1 a word (its address), 2 the configuration fuses not
// blank, 3 the configuration read back differs.
constexpr int kWord = 1, kFusesNotBlank = 2, kFuse = 3;
enum Fuse : int { Program = 3, AutoProgram = 4, ProtectProgram = 5, ProtectVerify = 6, Verify = 2 };
constexpr device::Selector fuse(Fuse op) { return device::Selector{int(op)}; }

Report told(std::vector<Outcome> list) {
  list.push_back(failure(device::kRefused, device::kRefused, device::kRefusedText));
  return outcomes(std::move(list));
}

Outcome passed(std::string text, bool signal = false) { return with(ok_text(std::move(text)), &Outcome::signal, signal); }

ScreenDesc pic17_screen(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = screen(upper_right(11, 23), std::move(title), std::move(prompt), std::move(steps));
  s.success_signal = false;  // each step's result gives it
  s.panel = Panel::AfterSteps;
  s.panel_with_status = true;
  return s;
}

Step waited(Step s, int ms) {
  s.wait_before_ms = ms;
  return s;
}

Step program_step(int row, std::string error) {
  return step(row, {"Programming now..."}, Op::Program,
              told({passed("Program ok !"), failure(kWord, kWord, std::move(error))}));
}
Step verify_step(int row) {
  return step(row, {"Verifying now..."}, Op::Verify,
              told({passed("Verify ok !"), failure(kWord, kWord, "Verify error at %04hX")}));
}
Step blank_step(int row, bool signal) {
  return step(row, {"Blank checking now..."}, Op::Blank,
              told({passed("Blank check ok !", signal),
                    failure(kFusesNotBlank, kFusesNotBlank, "Blank check error at config. fuses"),
                    failure(kWord, kWord, "Blank check error at %04hX")}));
}
Step fuses_step(int row, Fuse op) {
  return step(row, {"Programming Configuration Fuses now..."}, Op::Security,
              told({passed("Program ok !", true), any_failure("Program error !!!")}), fuse(op));
}

}  // namespace

ScreenSet pic17c4x_set() {
  ScreenSet set;
  set.name = "pic17c4x";
  set.counter_row = 5;
  set.counter_column = 73;

  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              pic17_screen(" PROGRAM: ", "Ready to program (Y/<CR>)? ",
                                           {program_step(13, "Program error ! at %04hX"), waited(verify_step(15), 1000),
                                            waited(fuses_step(17, Program), 500)})));

  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      pic17_screen(" AUTO: ", "Ready to start (Y/<CR>)? ",
                   {blank_step(13, false), waited(program_step(15, "Program error at %04hX"), 500),
                    waited(verify_step(17), 1000), waited(fuses_step(19, AutoProgram), 500)})));

  set.screens.push_back(entry(
      Screen::Verify, Flow::Sequence,
      pic17_screen(" VERIFY with buffer: ", "Ready to verify (Y/<CR>)? ",
                   {verify_step(13), step(15, {"Verifying Configuration Fuses now..."}, Op::Security,
                                          told({passed("Verify ok !", true), any_failure("Verify error !")}),
                                          fuse(Verify))})));

  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              pic17_screen(" BLANK CHECK device: ", "Ready to check (Y/<CR>)? ", {blank_step(13, true)})));

  set.screens.push_back(entry(Screen::Read, Flow::Sequence,
                              pic17_screen(" READ to buffer: ", "Ready to read (Y/<CR>)? ",
                                           {step(13, {"Reading now..."}, Op::Read,
                                                 told({passed("Read ok !", true), any_failure("Read error")}))})));

  // BFh for the time of the screen; the configuration kept for the buffer is not touched.
  set.screens.push_back(entry(
      Screen::LockBit, Flow::Sequence,
      pic17_screen(" Program protect bit: ", "Ready to program (Y/<CR>)? ",
                   {step(13, {"Programming now..."}, Op::Security, told({passed("Program ok !")}), fuse(ProtectProgram)),
                    step(15, {"Verifying now ..."}, Op::Security,
                         told({passed("Verify ok !", true), any_failure("Verify error !")}), fuse(ProtectVerify))})));
  return set;
}

}  // namespace operations
