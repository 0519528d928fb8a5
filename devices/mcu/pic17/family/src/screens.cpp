// The screens of pic17c4x-mcu and pic-17c75x: one window over rows 11 to 23, each step's
// text and its result on the row below, the waits between the steps, the configuration
// steps; pic-17c75x's steps by the core of the selected type.
#include <tuple>

#include "pic17_family/screens.hpp"

#include "operations/desc_helpers.hpp"

namespace pic17_family {

using namespace operations;
using namespace operations::desc;

namespace {

// The device module's results: 1 a word (its address), 2 the configuration fuses not
// blank, 3 the configuration read back differs.
constexpr int kWord = 1, kFusesNotBlank = 2;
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

ScreenSet pic17c4x_screens() {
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

namespace {

// pic-17c75x: the module's results (1 a word, its address; 2 the IDs or the fuse byte;
// 3 the configuration word; -2 over current), the types by core, the configuration steps.
namespace c75 {

constexpr int kWordAt = 1, kIdOrFuse = 2, kConfig = 3, kOverCurrent = -2;
constexpr int kVddMax = 130, kVddMin = 108;
enum Config : int { ProgramConfig = 1, VerifyConfig = 3, ProtectSet = 7, ProtectCheck = 8, SerialStep = 9, ReadsBlank = 10 };
const std::vector<int> kCore14 = {0, 1}, kCore16 = {2, 3};

constexpr device::Selector config(Config op) { return device::Selector{int(op)}; }
constexpr device::Selector verify(int scope, int vdd) { return device::Selector{scope * 1000 + vdd}; }

Outcome over_current() { return failure(kOverCurrent, kOverCurrent, "Over current ! "); }

Step for_core(Step s, const std::vector<int>& types) {
  s.only_types = types;
  return s;
}

Step program_step(int row) {
  return step(row, {"Programming now..."}, Op::Program,
              told({ok_text("Program ok"), over_current(), failure(kWordAt, kWordAt, "Program error ! at %04hX")}));
}

// The word verify at VDD max and VDD min (the 14-bit core with the IDs).
std::vector<Step> margin_steps(int row, bool last_signals) {
  std::vector<Step> steps;
  for (const auto& [core, scope] : {std::pair{&kCore14, 1}, std::pair{&kCore16, 0}}) {
    for (const auto& [offset, vdd, text] : {std::tuple{0, kVddMax, "VDD max verifying now..."},
                                            std::tuple{2, kVddMin, "VDD min verifying now..."}}) {
      const bool signal = last_signals && vdd == kVddMin;
      steps.push_back(for_core(step(row + offset, {text}, Op::Verify,
                                    told({passed("Verify ok", signal), over_current(),
                                          failure(kIdOrFuse, kIdOrFuse, "Verify error at ID code"),
                                          failure(kWordAt, kWordAt, "Verify error at %04hX")}),
                                    verify(scope, vdd)),
                               *core));
    }
  }
  return steps;
}

// A part that reads blank after its words were programmed asks before its configuration.
StepQuestion blank_question(std::string first_line, std::string second_line) {
  return StepQuestion{DeviceCall{Op::Security, config(ReadsBlank)}, {std::move(first_line), std::move(second_line)},
                      "Program error !!!"};
}

// The fuse byte (16-bit core), or the configuration word programmed and compared. AUTO
// (`automatic`) asks when the part reads blank, compares over the programming rows and
// steps the serial number after a failed configuration step too.
std::vector<Step> config_steps(int row, bool automatic) {
  Step fuses = for_core(step(row, {"Programming Configuration Fuses now..."}, Op::Security,
                             told({passed("Program ok !", true), any_failure("Program error !!!")}), config(ProgramConfig)),
                        kCore16);
  fuses.wait_before_ms = 100;
  Step bits = for_core(step(row, {"Programming configuration bit now..."}, Op::Security,
                            told({ok_text("Program ok"), any_failure("Program error !!!")}), config(ProgramConfig)),
                       kCore14);
  bits.wait_before_ms = 100;
  Step compare = for_core(step(automatic ? row : row + 2, {"Verifying configuration bit now..."}, Op::Security,
                               told({passed("Verify ok", true), any_failure("Verify error !")}), config(VerifyConfig)),
                          kCore14);
  if (automatic) {
    bits.question = blank_question("Your device is blank. Do You want to", "program the configuration word.(Y/N)?");
    compare.only_after = std::pair{0, 0};  // over the programming rows
    fuses.on_stop = compare.on_stop = DeviceCall{Op::Security, config(SerialStep)};
  }
  return {fuses, bits, compare, step(22, {""}, Op::Security, outcomes({go_on()}), config(SerialStep))};
}

ScreenDesc serial_stepping(ScreenDesc s) {
  s.other_key_call = DeviceCall{device::Op::Security, config(SerialStep)};
  return s;
}

}  // namespace c75

std::vector<Step> joined(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (const std::vector<Step>& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace

ScreenSet pic17c75x_screens() {
  using namespace c75;
  ScreenSet set;
  set.name = "pic17c75x";
  set.counter_row = 5;
  set.counter_column = 73;

  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      serial_stepping(pic17_screen(" PROGRAM: ", "Ready to program (Y/<CR>)?",
                                   joined({{program_step(13)}, margin_steps(15, false), config_steps(19, false)})))));

  Step blank = step(13, {"Blank checking now..."}, Op::Blank,
                    told({ok_text("Blank check ok"), over_current(),
                          with(failure(kConfig, kConfig, "Blank check error at config. bits"), &Outcome::stop, false),
                          with(failure(kIdOrFuse, kIdOrFuse, "Blank check error at ID code"), &Outcome::stop, false),
                          with(failure(kWordAt, kWordAt, "Blank check error at %04hX"), &Outcome::stop, false)}));
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      serial_stepping(pic17_screen(" AUTO: ", "Ready to start (Y/<CR>)?",
                                   joined({{blank, program_step(15)}, margin_steps(17, false), config_steps(21, true)})))));

  std::vector<Step> verify_passes;
  for (const auto& [core, fuse_text] : {std::pair{&kCore14, "Verify error at ID code"}, std::pair{&kCore16, "Verify error at Fuse code"}}) {
    for (const auto& [row, vdd, text] : {std::tuple{13, kVddMax, "VDD max verifying now..."},
                                         std::tuple{15, kVddMin, "VDD min verifying now..."}}) {
      verify_passes.push_back(for_core(
          step(row, {text}, Op::Verify,
               told({passed("Verify ok", vdd == kVddMin), over_current(), failure(kIdOrFuse, kIdOrFuse, fuse_text),
                     failure(kConfig, kConfig, "Verify error at configuration fuses"),
                     failure(kWordAt, kWordAt, "Verify error at %04hX")}),
               verify(2, vdd)),
          *core));
    }
  }
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              pic17_screen(" VERIFY with buffer: ", "Ready to verify (Y/<CR>)?", verify_passes)));

  set.screens.push_back(entry(
      Screen::Read, Flow::Sequence,
      pic17_screen(" READ to buffer: ", "Ready to read (Y/<CR>)?",
                   {step(13, {"Reading now..."}, Op::Read, told({passed("Read ok", true), over_current(), any_failure("Read error")}))})));

  set.screens.push_back(entry(
      Screen::Blank, Flow::Sequence,
      pic17_screen(" BLANK CHECK device: ", "Ready to check (Y/<CR>)?",
                   {step(13, {"Blank checking now..."}, Op::Blank,
                         told({passed("Blank check ok", true), over_current(),
                               failure(kConfig, kConfig, "Blank check error at config. bits"),
                               failure(kIdOrFuse, kIdOrFuse, "Blank check error at ID code"),
                               failure(kWordAt, kWordAt, "Blank check error at %04hX")}))})));

  // The protected value for the time of the screen; the module puts the kept one back.
  std::vector<Step> protect;
  for (const auto& [core, ok] : {std::pair{&kCore14, ""}, std::pair{&kCore16, " !"}}) {
    Step program = for_core(step(13, {"Programming now..."}, Op::Security,
                                 told({passed(std::string("Program ok") + ok)}), config(ProtectSet)),
                            *core);
    if (core == &kCore14)
      program.question = blank_question("Your device is blank. Do You want", "to program the protect bit.(Y/N)?");
    protect.push_back(program);
    protect.push_back(for_core(step(15, {"Verifying now ..."}, Op::Security,
                                    told({passed(std::string("Verify ok") + ok, true), any_failure("Verify error !")}),
                                    config(ProtectCheck)),
                               *core));
  }
  set.screens.push_back(entry(Screen::LockBit, Flow::Sequence,
                              pic17_screen(" Program protect bit: ", "Ready to program (Y/<CR>)? ", protect)));

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, pic17_screen(" DISPLAY: ", "", {}));
  display.listing.header = "Press <ESC> to stop displaying\n";
  display.listing.pause_before_ms = 500;
  display.listing.code_texts = {{kOverCurrent, "Over current ! "}};
  set.screens.push_back(display);

  // Byte by byte, each difference at its byte offset in the part (the desk's mask keeps
  // the 14-bit core's high bytes to their six bits).
  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, pic17_screen(" COMPARE: ", "Ready to compare (Y/<CR>)?", {}));
  compare.compare.running_row = 13;
  compare.compare.entry = "%04lX:%02hX - (%04lX:%02hX) , ";
  compare.compare.poll_every_256 = true;
  compare.compare.ok_text = "Compare ok";
  compare.compare.failures = told({over_current()});
  set.screens.push_back(compare);
  return set;
}

}  // namespace pic17_family
