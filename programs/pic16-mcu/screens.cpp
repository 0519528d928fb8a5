// The screens of pic16-mcu: one window over rows 11 to 23, each step's text and its
// result on the row below, the error kinds of the device module by their texts.
#include "screens.hpp"

#include "operations/desc_helpers.hpp"

namespace programs::pic16_mcu {

using namespace operations;
using namespace operations::desc;

namespace {

// The device module's results: 1 a program word (its byte offset), 2 the IDs, 3 the
// configuration word, 4 the data memory (its buffer address), 5 no erase; 10 + n: the
// blank check failed with n and the part was erased.
constexpr int kWord = 1, kId = 2, kConfig = 3, kData = 4, kNoErase = 5, kErased = 10;
enum Pic : int { ProgramConfig = 1, VerifyConfig = 2, AutoBlank = 7, AutoConfigProgram = 8, AutoConfigVerify = 9,
                 ProtectProgram = 10, ProtectVerify = 11, SerialStep = 12, EraseCheck = 13 };
constexpr device::Selector pic(Pic op) { return device::Selector{int(op)}; }

Outcome ok(std::string text, bool signal = false) {
  Outcome o{0, 0, std::move(text)};
  o.signal = signal;
  return o;
}

Report results(std::vector<Outcome> list) {
  list.push_back(failure(device::kRefused, device::kRefused, device::kRefusedText));
  return outcomes(std::move(list));
}

// PROGRAM and AUTO: a key other than Y, CR, LF and ESC at the prompt steps the serial number.
ScreenDesc serial_stepping(ScreenDesc s) {
  s.other_key_call = DeviceCall{device::Op::Security, pic(SerialStep)};
  return s;
}

ScreenDesc pic_screen(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = screen(upper_right(11, 23), std::move(title), std::move(prompt), std::move(steps));
  s.success_signal = false;  // each step's result gives it
  s.panel = Panel::AfterSteps;
  s.panel_with_status = true;
  return s;
}

// The configuration steps of PROGRAM and AUTO, then the serial step after a pass.
std::vector<Step> config_steps(int row, Pic program, Pic verify) {
  return {
      step(row, {"Programming configuration bit now..."}, Op::Security,
           results({ok("Program ok"), failure(kConfig, kConfig, "Program error !!!")}), pic(program)),
      step(row + 2, {"Verifying configuration bit now..."}, Op::Security,
           results({ok("Verify ok", true), failure(kConfig, kConfig, "Verify error !")}), pic(verify)),
      step(row + 3, {""}, Op::Security, outcomes({go_on()}), pic(SerialStep)),
  };
}

Outcome blank_erased(int code, std::string text) {
  Outcome o = failure(kErased + code, kErased + code, std::move(text));
  o.stop = false;
  return o;
}

}  // namespace

ScreenSet pic16_screens() {
  ScreenSet set;
  set.name = "pic16";
  set.counter_row = 5;
  set.counter_column = 73;

  std::vector<Step> program = {
      step(13, {"Programming now..."}, Op::Program,
           results({ok("Program ok"), failure(kWord, kData, "Program error ! at %04hX")}), device::Selector{0}),
      step(15, {"Verifying now..."}, Op::Verify, results({ok("Verify ok"), failure(kWord, kData, "Verify error at %04hX")}),
           device::Selector{0}),
  };
  for (Step& s : config_steps(17, ProgramConfig, VerifyConfig)) program.push_back(std::move(s));
  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              serial_stepping(pic_screen(" PROGRAM: ", "Ready to program (Y/<CR>)?", std::move(program)))));

  std::vector<Step> automatic = {
      step(13, {"Blank checking now..."}, Op::Security,
           results({ok("Blank check ok"), failure(kConfig, kConfig, "Blank check error at config. bits"),
                    failure(kId, kId, "Blank check error at ID code"),
                    failure(kWord, kWord, "Blank check error at %04hX"),
                    blank_erased(kConfig, "Blank check error at config. bits"),
                    blank_erased(kId, "Blank check error at ID code"),
                    blank_erased(kWord, "Blank check error at %04hX")}),
           pic(AutoBlank)),
      step(15, {"Programming now..."}, Op::Program,
           results({ok("Program ok"), failure(kId, kId, "Program error at ID code"),
                    failure(kWord, kData, "Program error at %04hX")}),
           device::Selector{1}),
      step(17, {"Verifying now..."}, Op::Verify,
           results({ok("Verify ok"), failure(kId, kId, "Verify error at ID code"),
                    failure(kWord, kData, "Verify error at %04hX")}),
           device::Selector{1}),
  };
  automatic[1].wait_before_ms = 200;
  for (Step& s : config_steps(19, AutoConfigProgram, AutoConfigVerify)) automatic.push_back(std::move(s));
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence,
                              serial_stepping(pic_screen(" AUTO: ", "Ready to start (Y/<CR>)?", std::move(automatic)))));

  set.screens.push_back(entry(
      Screen::Verify, Flow::Sequence,
      pic_screen(" VERIFY with buffer: ", "Ready to verify (Y/<CR>)?",
                 {step(13, {"Verifying now..."}, Op::Verify,
                       results({ok("Verify ok", true), failure(kId, kId, "Verify error at ID code"),
                                failure(kConfig, kConfig, "Verify error at configuration fuses"),
                                failure(kData, kData, "Verify error at data memory"),
                                failure(kWord, kWord, "Verify error at %04hX")}),
                       device::Selector{2})})));

  set.screens.push_back(entry(
      Screen::Blank, Flow::Sequence,
      pic_screen(" BLANK CHECK device: ", "Ready to check (Y/<CR>)?",
                 {step(13, {"Blank checking now..."}, Op::Blank,
                       results({ok("Blank check ok", true), failure(kConfig, kConfig, "Blank check error at config. bits"),
                                failure(kId, kId, "Blank check error at ID code"),
                                failure(kWord, kWord, "Blank check error at %04hX")}))})));

  set.screens.push_back(entry(Screen::Read, Flow::Sequence,
                              pic_screen(" READ to buffer: ", "Ready to read (Y/<CR>)?",
                                         {step(13, {"Reading now..."}, Op::Read,
                                               results({ok("Read ok", true), any_failure("Read error")}))})));

  ScreenDesc erase = pic_screen(" ERASE: ", "Ready to erase (Y/<CR>)?",
                                {step(13, {"erase now..."}, Op::Erase,
                                      results({ok("erase ok !", true), failure(kNoErase, kNoErase, "No Erase function !"),
                                               any_failure("erase error ! ")}))});
  // A type without data memory has no erase: the screen says so in place of its prompt.
  erase.refusal = OpenRefusal{{device::Op::Security, pic(EraseCheck)},
                              {"No Erase function !", "press any key to go to main menu"}};
  set.screens.push_back(entry(Screen::Erase, Flow::Sequence, std::move(erase)));

  // The protection-cleared value for the time of the screen; "Program ok" in any case.
  set.screens.push_back(entry(
      Screen::LockBit, Flow::Sequence,
      pic_screen(" Program protect bit: ", "Ready to program (Y/<CR>)? ",
                 {step(13, {"Programming now..."}, Op::Security, results({ok("Program ok")}), pic(ProtectProgram)),
                  step(15, {"Verifying now ..."}, Op::Security,
                       results({ok("Verify ok", true), any_failure("Verify error !")}), pic(ProtectVerify))})));

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, pic_screen(" DISPLAY: ", "", {}));
  display.listing.header = "Press <ESC> to stop displaying\n";
  display.listing.pause_before_ms = 500;
  set.screens.push_back(display);

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, pic_screen(" COMPARE: ", "Ready to compare (Y/<CR>)?", {}));
  compare.compare.running_row = 13;
  compare.compare.entry = "%04lX:%02hX - (%04lX:%02hX) , ";
  compare.compare.words = true;
  compare.compare.high_byte_mask = 0x3F;
  compare.compare.with_data_zone = true;
  compare.compare.ok_text = "Compare ok";
  set.screens.push_back(compare);
  return set;
}

}  // namespace programs::pic16_mcu
