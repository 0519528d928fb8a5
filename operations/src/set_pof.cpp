// The POF set: windows at rows 10-23, results through row_result_msg, and the screens its
// members add; each member's family passes the screens it takes.
#include "operations/desc_helpers.hpp"

namespace operations {

using namespace desc;

namespace {

const WindowDesc kWindow = upper_right(10, 23);

Report rr() { return named(Reporter::RowResult); }

// A type whose settings lie outside the program's tables, refused before any voltage.
Outcome out_of_table() { return failure(-3, -3, "Type setting out of its table !"); }

// The program screen of the versions: " OK ! " or "Program error ! at %04lX " below each step.
Report program_version_result() {
  return outcomes({ok_text(" OK ! "), out_of_table(), any_failure("Program error ! at %04lX ")});
}

void pof_screens(ScreenSet& set, const Report& result) {
  auto rr = [&result] { return result; };
  const Step program = step(12, {"Programming array fuses now... "}, Op::Program, rr());
  const Step verify = step(14, {"Verifying array fuses now... "}, Op::Verify, rr());
  const Step blank = step(12, {"Blank checking array fuses now... "}, Op::Blank, rr());
  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              screen(kWindow, "   PROGRAM :", "Ready to program (Y/<CR>)? ", {program, verify})));
  set.screens.push_back(
      entry(Screen::Verify, Flow::Sequence,
            screen(kWindow, "   VERIFY with buffer :", "Ready to verify (Y/<CR>)? ",
                   {step(12, {"Verifying array fuses now..."}, Op::Verify, rr())})));

  const Step security = step(18, {"Security fuse blow now ... "}, Op::Security,
                             outcomes({ok_text(" OK !"), failure(1, 1, "ID code ERROR !"), any_failure("failed !")}));
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence,
                              screen(kWindow, "   AUTO :", "Ready to start (Y/<CR>)? ",
                                     {blank, on_row(program, 14), on_row(verify, 16), security})));

  set.screens.push_back(entry(Screen::Erase, Flow::Sequence,
                              screen(kWindow, "   ERASE :", "Ready to erase (Y/<CR>)? ",
                                     {step(12, {"Erase now... "}, Op::Erase, rr())})));

  ScreenDesc read = screen(kWindow, " READ to buffer : ", "Ready to read (Y/<CR>)? ",
                           {step(12, {"Reading array fuse now..."}, Op::Read, rr())});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  set.screens.push_back(
      entry(Screen::Blank, Flow::Sequence,
            screen(kWindow, "   BLANK CHECK device:", "Ready to check (Y/<CR>)? ",
                   {step(12, {"Blank checking array fuses now..."}, Op::Blank, rr())})));

  set.screens.push_back(entry(
      Screen::Security, Flow::Sequence,
      screen(kWindow, " SECURITY fuse blow : ", "Ready to blow (Y/<CR>)?",
             {step(12, {"Security fuse blow now ..."}, Op::Security,
                   outcomes({ok_text("  Ok"), failure(1, 1, "ID code ERROR !"), any_failure("failed !")}))})));

  ScreenDesc loop = screen(kWindow, " Loop VERIFY : ", "Ready to verify (Y/<CR>)? ", {verify});
  loop.steps[0].row = 12;
  loop.clear_first = 12;
  loop.clear_last = 20;
  set.screens.push_back(entry(Screen::LoopVerify, Flow::LoopVerify, loop));

  ScreenEntry display = entry(Screen::Display, Flow::ImageDisplay,
                              screen(upper_right(10, 23, 50), " DISPLAY : ", "Ready to display (Y/<CR>)? ",
                                     {step(12, {"Reading now... "}, Op::Read, {}, device::Image{1})}));
  display.listing.header = "Press <ESC> to terminate display";
  display.listing.pause_before_ms = 500;
  display.listing.form = DumpForm{"%05lX  ", "%02hX", "--", false, 0xFFFFF, 10, true};
  set.screens.push_back(display);
}

}  // namespace

void pof_members::pof(ScreenSet& set) { pof_screens(set, rr()); }

// MAX5000 and EPS464: " OK ! ", "ID code ERROR !", the module's column-and-row
// line for 22 (max5000 classes 7 and 8), "ERROR at %04hX !" with the failing cell's buffer offset.
void pof_members::max5000(ScreenSet& set) {
  Outcome column_row = failure(22, 22, "");
  column_row.device_report = true;
  pof_screens(set, outcomes({ok_text(" OK ! "), failure(1, 1, "ID code ERROR !"), column_row,
                             any_failure("ERROR at %04hX !")}));
  // Their image listing pauses 20 ms a line.
  for (ScreenEntry& e : set.screens)
    if (e.screen == Screen::Display) e.listing.form.line_pause_ms = 20;
}

// EPM7000: a part that is not blank is erased before it is programmed; an ID error
// stops the auto.
void pof_members::erasing_auto(ScreenSet& set) {
  Step blank = step(12, {"Blank checking array fuses now... "}, Op::Blank,
                    outcomes({ok_text(" OK ! "), failure(1, 1, "ID code ERROR !"),
                              with(failure(3, 3, "Blank check ERROR ! at %d"), &Outcome::stop, false),
                              with(any_failure("ERROR at row %d !"), &Outcome::stop, false)}));
  Step erase = step(12, {"Erase now... "}, Op::Erase, rr());
  erase.only_after = std::pair<int, int>{2, INT_MAX};
  const Step program = step(14, {"Programming array fuses now... "}, Op::Program, rr());
  const Step verify = step(16, {"Verifying array fuses now... "}, Op::Verify, rr());
  const Step security = step(18, {"Security fuse blow now ... "}, Op::Security,
                             outcomes({ok_text(" OK !"), failure(1, 1, "ID code ERROR !"), any_failure("failed !")}));
  for (ScreenEntry& e : set.screens)
    if (e.screen == Screen::Auto) e.desc.steps = {blank, erase, program, verify, security};
}

namespace {

// UPD78P: each screen but the loop read runs the jumper test of type 8 first, under
// the text of its first step.
Step jumper_first(int row, StepText text) {
  Step jumper = step(row, std::move(text), Op::JumperCheck, outcomes({failure(-2, -2, "Jumper error !"), go_on()}));
  jumper.only_type = 8;
  return jumper;
}

Report ok_or(std::string ok, std::string error) {
  return outcomes({ok_text(std::move(ok)), out_of_table(), any_failure(std::move(error))});
}

}  // namespace

void pof_members::upd78p(ScreenSet& set) {
  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      screen(kWindow, "   PROGRAM :", "Ready to program (Y/<CR>)? ",
             {jumper_first(12, {"Programming now... "}), step(12, {"Programming now... "}, Op::Program, program_version_result()),
              step(14, {"Verifying now... "}, Op::Verify, program_version_result())})));

  // A read ESC stopped, or one the buffer cannot hold, is told, never shown as done.
  ScreenDesc read = screen(kWindow, "   READ to buffer :", "Ready to read (Y/<CR>)? ",
                           {jumper_first(12, {"Reading now... "}),
                            step(12, {"Reading now... "}, Op::Read,
                                 outcomes({ok_text(" OK ! "), out_of_table(), failure(-4, -4, "Warning ! Buffer does not enough ! "),
                                           any_failure("Read stopped at %04lX ")}))});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      screen(kWindow, "   AUTO :", "Ready to start (Y/<CR>)? ",
             {jumper_first(12, {"Blank checking now... "}),
              step(12, {"Blank checking now... "}, Op::Blank, ok_or(" OK ! ", "Blank check error at %04lX ")),
              step(14, {"Programming now... "}, Op::Program, ok_or(" OK ! ", "Program error at %04lX ")),
              step(16, {"Verifying now... "}, Op::Verify, ok_or(" OK ! ", "Verify error at %04lX "))})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              screen(kWindow, "   VERIFY with buffer :", "Ready to verify (Y/<CR>)? ",
                                     {jumper_first(12, {"Verifing now... "}),
                                      step(12, {"Verifying now..."}, Op::Verify, ok_or(" OK !", "Verify error at %04lX"))})));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              screen(kWindow, "   BLANK CHECK device:", "Ready to check (Y/<CR>)? ",
                                     {jumper_first(12, {"Blank checking now..."}),
                                      step(12, {"Blank checking now..."}, Op::Blank,
                                           ok_or(" OK !", "Blank check error at %04lX"))})));

  ScreenDesc loop_read = screen(kWindow, " Loop READ : ", "Ready to read (Y/<CR>)? ",
                                {step(12, {"Verifying now... "}, Op::Read, ok_or(" OK !", "Read stopped at %04lX "))});
  loop_read.clear_first = 12;
  loop_read.clear_last = 20;
  set.screens.push_back(entry(Screen::LoopRead, Flow::LoopVerify, loop_read));
  ScreenDesc loop_verify = screen(kWindow, " Loop VERIFY : ", "Ready to verify (Y/<CR>)? ",
                                  {jumper_first(12, {"Verifying now... "}),
                                   step(12, {"Verifying now... "}, Op::Verify, ok_or(" OK !", "Verify error at %04lX"))});
  loop_verify.clear_first = 12;
  loop_verify.clear_last = 20;
  set.screens.push_back(entry(Screen::LoopVerify, Flow::LoopVerify, loop_verify));

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, screen(kWindow, "   COMPARE :", "Ready to compare (Y/<CR>)? "));
  compare.compare.running = {"Comparing now... "};
  compare.compare.poll_every_256 = true;
  compare.compare.failures = outcomes({failure(-2, -2, "Jumper error !")});
  set.screens.push_back(compare);

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, screen(kWindow, "", ""));
  display.listing.code_texts = {{-2, "Jumper error !"}};
  set.screens.push_back(display);
}

namespace {

// UPD75P: every step on socket 1 of the adaptor; a read ESC stopped, or one the
// buffer cannot hold, is told, never shown as done.
Report upd75p_result(std::string ok, std::string error) {
  return outcomes({ok_text(std::move(ok)), out_of_table(), failure(1, 1, std::move(error))});
}

}  // namespace

void pof_members::upd75p(ScreenSet& set) {
  const Step program = step(12, {"Programming now..."}, Op::Program, upd75p_result("Program ok !", "Program error at %04hX"));
  Step verify = step(14, {"Verifying now..."}, Op::Verify, upd75p_result("Verify ok !", "Verify error at %04hX"));
  verify.wait_before_ms = 1000;
  set.screens.push_back(
      entry(Screen::Program, Flow::Sequence, screen(kWindow, "   PROGRAM :", "Ready to program (Y/<CR>)? ", {program, verify})));

  ScreenDesc read = screen(kWindow, "  READ to buffer :  ", "Ready to read (Y/<CR>)? ",
                           {step(12, {"Reading now..."}, Op::Read,
                                 outcomes({ok_text(" OK ! "), out_of_table(), failure(-4, -4, "Warning ! Buffer does not enough ! "),
                                           any_failure("Read stopped at %04lX ")}))});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  Step auto_verify = on_row(verify, 16);
  auto_verify.wait_before_ms = 0;
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      screen(kWindow, "   AUTO :  ", "Ready to start (Y/<CR>)? ",
             {step(12, {"Blank checking now..."}, Op::Blank, upd75p_result("Blank check ok !", "Blank check error at %04hX")),
              on_row(program, 14), auto_verify})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              screen(kWindow, "  VERIFY with buffer :  ", "Ready to verify (Y/<CR>)? ",
                                     {step(12, {"Verifying now..."}, Op::Verify,
                                           upd75p_result("Verify ok !", "Verify error at %04hX"))})));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              screen(kWindow, "  BLANK CHECK device:  ", "Ready to check (Y/<CR>)? ",
                                     {step(12, {"Blanking checking now..."}, Op::Blank,
                                           upd75p_result("Blank check ok !", "Blank check error at %04hX"))})));

  // Results above 1 show nothing and wait at the prompt.
  ScreenDesc loop_verify = screen(kWindow, " Loop VERIFY : ", "Ready to verify (Y/<CR>)? ",
                                  {step(12, {"Verifying now..."}, Op::Verify,
                                        outcomes({ok_text("Verify ok !"), failure(1, 1, "Verify error at %04hX"),
                                                  with(go_on(2, INT_MAX), &Outcome::stop)}))});
  loop_verify.clear_first = 12;
  loop_verify.clear_last = 20;
  loop_verify.ledoff_on_leave = false;
  set.screens.push_back(entry(Screen::LoopVerify, Flow::LoopVerify, loop_verify));

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, screen(kWindow, "  COMPARE :  ", "Ready to compare (Y/<CR>)? "));
  compare.compare.running = {"Comparing now..."};
  compare.compare.poll_every_256 = true;
  set.screens.push_back(compare);

  set.screens.push_back(entry(Screen::Display, Flow::DeviceListing, screen(kWindow, "  Display to screen :  ", "Ready to display (Y/<CR>)? ")));
}

// The whole zone, its even or its odd buffer bytes.
void pof_members::even_odd_program(ScreenSet& set) {
  Step program = step(12, {"Programming now... "}, Op::Program, program_version_result());
  Step verify = step(14, {"Verifying now... "}, Op::Verify, program_version_result());
  program.argument_kind = verify.argument_kind = Argument::Key;
  ScreenDesc s = screen(kWindow, "   PROGRAM :", "Ready to program (Y/Even/Odd/<CR>)? ", {program, verify});
  s.rule.go_keys = "YyEeOo";
  s.key_texts = {
      {'E', {{"Programming from even buff. addr. "}, {"Verifying with enen buff. addr. "}}},
      {'O', {{"Programming from odd buff. addr. "}, {"Verifying with odd buff. addr. "}}},
  };
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, s));
}

namespace {

// The read, auto, verify, compare and blank check of X2212 and CDP18U42: the
// whole zone, its even or its odd buffer bytes by the key given.
Step by_key(Step s) {
  s.argument_kind = Argument::Key;
  return s;
}

ScreenDesc even_odd_screen(std::string title, std::string prompt, std::vector<Step> steps, std::vector<KeyTexts> texts) {
  ScreenDesc s = screen(kWindow, std::move(title), std::move(prompt), std::move(steps));
  s.rule.go_keys = "YyEeOo";
  s.key_texts = std::move(texts);
  return s;
}

Step read_step() {
  return by_key(step(12, {"Reading now... "}, Op::Read,
                     outcomes({ok_text(" OK ! "), out_of_table(), with(go_on(1, 1), &Outcome::stop)})));
}

}  // namespace

// CDP18U42: the read takes the even or odd buffer bytes too.
void pof_members::even_odd_read(ScreenSet& set) {
  ScreenDesc read = even_odd_screen("   READ to buffer :", "Ready to read (Y/Even/Odd/<CR>)? ", {read_step()},
                                    {{'E', {{"Reading to even buff. addr. "}}}, {'O', {{"Reading to odd buff. addr. "}}}});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));
}

// X2212: the whole zone only.
void pof_members::zone_read(ScreenSet& set) {
  ScreenDesc read = screen(kWindow, "   READ to buffer :", "Ready to read (Y/<CR>)? ", {read_step()});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));
}

// Auto, verify, compare by the key given, and the blank check of the whole zone.
void pof_members::even_odd_screens(ScreenSet& set) {
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      even_odd_screen("   AUTO :", "Ready to start (Y/Even/Odd/<CR>)? ",
                      {step(12, {"Blank checking now... "}, Op::Blank, ok_or(" OK ! ", "Blank check error at %04lX ")),
                       by_key(step(14, {"Programming now... "}, Op::Program, ok_or(" OK ! ", "Program error at %04lX "))),
                       by_key(step(16, {"Verifying now... "}, Op::Verify, ok_or(" OK ! ", "Verify error at %04lX ")))},
                      {{'E',
                        {{"Blank checking now... "}, {"Programming from even buff. addr. "}, {"Verifying with even buff. addr. "}}},
                       {'O',
                        {{"Blank checking now... "}, {"Programming from odd buff. addr. "}, {"Verifying with odd buff. addr. "}}}})));

  set.screens.push_back(entry(
      Screen::Verify, Flow::Sequence,
      even_odd_screen("   VERIFY with buffer :", "Ready to verify (Y/Even/Odd/<CR>)? ",
                      {by_key(step(12, {"Verifying now... "}, Op::Verify, ok_or(" OK !", "Verify error at %04lX")))},
                      {{'E', {{"Verifying with even buff. addr. "}}}, {'O', {{"Verifying with odd buff. addr. "}}}})));

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare,
                              even_odd_screen("   COMPARE :", "Ready to compare (Y/Even/Odd/<CR>)? ", {}, {}));
  compare.compare.running = {"Comparing now..."};
  compare.compare.key_texts = {{'E', {{"Comparing with even buff. addr."}}}, {'O', {{"Comparing with odd buff. addr."}}}};
  compare.compare.ok_text = " OK !";
  compare.compare.poll_every_256 = true;
  set.screens.push_back(compare);

  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              screen(kWindow, "   BLANK CHECK device:", "Ready to check (Y/<CR>)? ",
                                     {step(12, {"Blank checking now..."}, Op::Blank,
                                           ok_or(" OK !", "Blank check error at %04lX"))})));
}

// X2212 lists its differences with five-digit addresses.
void pof_members::nibble_compare_entry(ScreenSet& set) {
  for (ScreenEntry& e : set.screens)
    if (e.screen == Screen::Compare) e.compare.entry = "%05lX:%02hX - (%05lX:%02hX) , ";
}

void pof_members::prompted_display(ScreenSet& set) {
  set.screens.push_back(
      entry(Screen::Display, Flow::PromptedListing, screen(kWindow, "   DISPLAY :", "Ready to display (Y/<CR>)? ")));
}

namespace {

// PLV2500 and PLV5000: each passing step " OK ! " below it; a failing one hands the
// fuse to the module's reporter, which clears the work rows and tells where it failed.
Outcome fuse_error_at() {
  Outcome o = go_on();
  o.stop = true;
  o.device_report = true;
  return o;
}

Report ok_or_fuse_error(std::string ok) { return outcomes({ok_text(std::move(ok)), fuse_error_at()}); }

}  // namespace

void pof_members::atv(ScreenSet& set) {
  const Step blank = step(12, {"Blank checking array fuses now... "}, Op::Blank, ok_or_fuse_error(" OK ! "));
  const Step program = step(12, {"Programming array fuses now... "}, Op::Program, ok_or_fuse_error(" OK ! "));
  const Step verify = step(14, {"Verifying array fuses now... "}, Op::Verify, ok_or_fuse_error(" OK ! "));
  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              screen(kWindow, "   PROGRAM :", "Ready to program (Y/<CR>)? ", {program, verify})));
  set.screens.push_back(
      entry(Screen::Verify, Flow::Sequence,
            screen(kWindow, "   VERIFY with buffer :", "Ready to verify (Y/<CR>)? ",
                   {step(12, {"Verifying array fuses now..."}, Op::Verify, ok_or_fuse_error(" OK !"))})));
  set.screens.push_back(
      entry(Screen::Blank, Flow::Sequence,
            screen(kWindow, "   BLANK CHECK device:", "Ready to check (Y/<CR>)? ",
                   {step(12, {"Blank checking array fuses now..."}, Op::Blank, ok_or_fuse_error(" OK !"))})));
  const Step security = step(18, {"Security fuse blow now ... "}, Op::Security,
                             outcomes({ok_text(" OK !"), any_failure(" ERROR !")}));
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence,
                              screen(kWindow, "   AUTO :", "Ready to start (Y/<CR>)? ",
                                     {blank, on_row(program, 14), on_row(verify, 16), security})));
  ScreenDesc read = screen(kWindow, " READ to buffer : ", "Ready to read (Y/<CR>)? ",
                           {step(12, {"Reading array fuse now..."}, Op::Read, rr())});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));
}

// PLV2500's security fuse: the blow has no identification to fail.
void pof_members::atv2500_security(ScreenSet& set) {
  set.screens.push_back(entry(Screen::Security, Flow::Sequence,
                              screen(kWindow, " SECURITY fuse blow : ", "Ready to blow (Y/<CR>)?",
                                     {step(12, {"Security fuse blow now ..."}, Op::Security,
                                           outcomes({ok_text("  Ok"), any_failure("failed !")}))})));
}

ScreenSet pof_set(const std::vector<SetChange>& changes) {
  ScreenSet set;
  set.name = "POF";
  for (const SetChange& change : changes) change(set);
  return set;
}

}  // namespace operations
