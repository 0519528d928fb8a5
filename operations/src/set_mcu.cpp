// The MCU set and the screens its members add; each member's family passes the screens it takes.
#include "operations/desc_helpers.hpp"

namespace operations {

using namespace desc;

namespace {

Report pass_or(std::string ok, std::string error, int colour_to) {
  return outcomes({ok_text(std::move(ok)), any_failure(std::move(error), colour_to)});
}

// A type whose size is not known (TMP47P20X) is refused before any voltage.
constexpr int kSizeNotKnown = -5;
constexpr const char* kSizeNotKnownText = "Type size not known: refused ";

}  // namespace

void mcu_members::upd71p301(ScreenSet& set) {
  const WindowDesc w = upper_right(10, 23);
  auto ok = [](std::string error, int colour_to) {
    return outcomes({ok_text(" OK ! "), failure(kSizeNotKnown, kSizeNotKnown, kSizeNotKnownText),
                     any_failure(std::move(error), colour_to)});
  };
  // A type whose programming levels no table gives is refused before any voltage.
  auto program_ok = [](std::string error, int colour_to) {
    return outcomes({ok_text(" OK ! "), failure(-3, -3, "Type setting out of its table !"),
                     failure(kSizeNotKnown, kSizeNotKnown, kSizeNotKnownText), any_failure(std::move(error), colour_to)});
  };
  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      screen(w, "   PROGRAM :", "Ready to program (Y/<CR>)? ",
             {step(12, {"Programming now... "}, Op::Program, program_ok("Program error ! at %04hX ", 64)),
              step(14, {"Verifying now... "}, Op::Verify, ok("Verify error at %04hX ", 61))})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              screen(w, "   VERIFY with buffer :", "Ready to verify (Y/<CR>)? ",
                                     {step(12, {"Verifying now... "}, Op::Verify, ok("Verify error at %04hX", 61))})));
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      screen(w, "   AUTO :", "Ready to start (Y/<CR>)? ",
             {step(12, {"Blank checking now... "}, Op::Blank, ok("Blank check error at %04hX ", 66)),
              step(14, {"Programming now... "}, Op::Program, program_ok("Program error at %04hX ", 64)),
              step(16, {"Verifying now... "}, Op::Verify, ok("Verify error at %04hX ", 61))})));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              screen(w, "   BLANK CHECK device:", "Ready to check (Y/<CR>)? ",
                                     {step(12, {"Blank checking now... "}, Op::Blank,
                                           ok("Blank check error at %04hX", 66))})));
  // A read that fails is told as one (the read result is not hidden behind " OK ! ").
  ScreenDesc read = screen(w, "   READ to buffer :", "Ready to read (Y/<CR>)? ",
                           {step(12, {"Reading now... "}, Op::Read, ok("Read error ", 51))});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, screen(w, "", ""));
  display.listing.header = "Press <ESC> to stop displaying ";
  display.listing.wrong_adaptor = "The PAC inserted is not correct ! ";
  display.listing.form.line_pause_ms = 10;
  display.listing.code_texts = {{kSizeNotKnown, kSizeNotKnownText}};
  set.screens.push_back(display);

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, screen(w, "   COMPARE :", "Ready to compare (Y/<CR>)? "));
  compare.compare.running = {"Comparing now... "};
  compare.compare.poll_every_256 = true;
  compare.compare.failures = outcomes({failure(kSizeNotKnown, kSizeNotKnown, kSizeNotKnownText)});
  set.screens.push_back(compare);
}

// TMP47P20X: the UPD71P301 screens and S, the security byte, which has no read-back.
void mcu_members::tmp47p20x(ScreenSet& set) {
  upd71p301(set);
  Outcome written{3, 3, " Written, not read back "};
  written.bel = true;
  ScreenDesc security = screen(upper_right(10, 23), "   SECURITY :", "Ready to program (Y/<CR>)? ",
                               {step(12, {"Securitying now... "}, Op::Security,
                                     outcomes({written, failure(kSizeNotKnown, kSizeNotKnown, kSizeNotKnownText),
                                               any_failure(" ERROR ! ", 49)}))});
  security.success_signal = false;
  set.screens.push_back(entry(Screen::Security, Flow::Sequence, security));
}

namespace {

// TMP47P: the UPD71P301 screens with five-digit addresses, the work area
// cleared after every echoed key, and L, the security pulse. It has no read-back: code 3
// says so, in the auto's security step too (run for the types with one), which does not
// end the auto's success.
constexpr int kNotChecked = 3;
const std::vector<int> kTmp47pSecurityTypes{0, 1, 2, 3, 4, 5, 8, 9, 11};

Outcome not_checked() {
  Outcome o{kNotChecked, kNotChecked, " Written, not read back "};
  return o;
}

}  // namespace

void mcu_members::tmp47p(ScreenSet& set) {
  const WindowDesc w = upper_right(10, 23);
  auto ok = [](std::string error, int colour_to) {
    return outcomes({ok_text(" OK ! "), failure(-3, -3, "Type setting out of its table !"),
                     any_failure(std::move(error), colour_to)});
  };
  auto every_key = [](ScreenDesc d, int last) {
    d.clear_every_key_first = 12;
    d.clear_every_key_last = last;
    return d;
  };
  ScreenDesc program = every_key(
      screen(w, "   PROGRAM :", "Ready to program (Y/<CR>)? ",
             {step(12, {"Programming now... "}, Op::Program, ok("Program error ! at %05lX ", 65)),
              step(14, {"Verifying now... "}, Op::Verify, ok("Verify error at %05lX ", 61))}),
      22);
  program.recolour_first = 12;
  program.recolour_last = 22;
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, program));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              every_key(screen(w, "   VERIFY with buffer :", "Ready to verify (Y/<CR>)? ",
                                               {step(12, {"Verifying now... "}, Op::Verify,
                                                     ok("Verify error at %05lX", 62))}),
                                        22)));
  Step secure = step(18, {"Securing now... "}, Op::Security,
                     outcomes({with(not_checked(), &Outcome::bel, false), any_failure(" ERROR ! ", 49)}));
  secure.only_types = kTmp47pSecurityTypes;
  ScreenDesc autos = screen(w, "   AUTO :", "Ready to start (Y/<CR>)? ",
                            {step(12, {"Blank checking now... "}, Op::Blank, ok("Blank check error at %05lX ", 68)),
                             step(14, {"Programming now... "}, Op::Program, ok("Program error at %05lX ", 63)),
                             step(16, {"Verifying now... "}, Op::Verify, ok("Verify error at %05lX ", 62)), secure});
  autos.recolour_first = 12;
  autos.recolour_last = 22;
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, autos));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              screen(w, "   BLANK CHECK device:", "Ready to check (Y/<CR>)? ",
                                     {step(12, {"Blank checking now... "}, Op::Blank,
                                           ok("Blank check error at %05lX", 67))})));
  ScreenDesc read = every_key(screen(w, "   READ to buffer :", "Ready to read (Y/<CR>)? ",
                                     {step(12, {"Reading now... "}, Op::Read, ok("Read error ", 51))}),
                              16);
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, screen(w, "", ""));
  display.listing.header = "Press <ESC> to stop displaying ";
  display.listing.form.address = "%05lX  ";
  display.listing.form.line_pause_ms = 10;
  set.screens.push_back(display);

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare,
                              every_key(screen(w, "   COMPARE :", "Ready to compare (Y/<CR>)? "), 16));
  compare.compare.running = {"Comparing now... "};
  compare.compare.entry = "%05lX:%02hX - (%05lX:%02hX) , ";
  compare.compare.poll_every_256 = true;
  set.screens.push_back(compare);

  ScreenDesc security = every_key(screen(upper_right(10, 23), "   Security :", "Ready to security (Y/<CR>)? ",
                                         {step(12, {"Securing now... "}, Op::Security,
                                               outcomes({with(not_checked(), &Outcome::bel),
                                                         any_failure(" ERROR ! ", 49)}))}),
                                  16);
  security.success_signal = false;
  set.screens.push_back(entry(Screen::Security, Flow::Sequence, security));
}

// HD647180: the UPD71P301 screens under title bands, and the security and
// expansion-prohibition screens. Their bytes have no read-back: code 3 says so.
void mcu_members::hd647180(ScreenSet& set) {
  upd71p301(set);
  const std::pair<Screen, int> bands[] = {{Screen::Program, 56}, {Screen::Read, 62}, {Screen::Verify, 66},
                                          {Screen::Auto, 53},    {Screen::Blank, 66}, {Screen::Compare, 56}};
  for (ScreenEntry& e : set.screens)
    for (const auto& [which, last] : bands)
      if (e.screen == which) {
        e.desc.window.title = TitleForm::Band;
        e.desc.window.band_last = last;
      }
  struct OptionScreen {
    Screen screen;
    const char* title;
    int band_last, selector;
  };
  for (const OptionScreen& o : {OptionScreen{Screen::Security, "   Security :", 57, 0},
                                OptionScreen{Screen::LockBit, " Expansion prohibition mode :", 62, 1}}) {
    WindowDesc w = upper_right(10, 23, 45, TitleForm::Band);
    w.band_last = o.band_last;
    Outcome written{3, 3, " Written, not read back "};
    written.bel = true;
    ScreenDesc option = screen(w, o.title, "Ready to start (Y/<CR>)? ",
                               {step(12, {"Starting now... "}, Op::Security,
                                     outcomes({written, failure(-3, -3, "Type setting out of its table !"),
                                               any_failure("Error ! ", 48)}),
                                     device::Selector{o.selector})});
    option.clear_last = 16;
    option.success_signal = false;
    set.screens.push_back(entry(o.screen, Flow::Sequence, option));
  }
}

namespace {

// The Z86E40 screens: rows 11-23; a go clears rows 13-22 and recolours rows 12-23.
ScreenDesc z86e40_screen(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = screen(upper_right(11, 23), std::move(title), std::move(prompt), std::move(steps));
  s.clear_first = 13;
  s.clear_last = 22;
  s.recolour_first = 12;
  s.recolour_last = 23;
  return s;
}

// An option step gives no result worth testing: its pass text whatever the code.
Report option_done(std::string text) {
  Outcome ok = ok_text(std::move(text));
  ok.lo = INT_MIN;
  ok.hi = INT_MAX;
  return outcomes({ok});
}

// The read, display and compare screens of Z86E40 and the programs on them: the
// read at row 13, the device listing after its pause, the compare from row 13; what
// differs by program as data.
struct ReadListingCompare {
  std::string read_title;
  std::string read_error = "Read error ";
  int listing_pause_ms = 2000;  // before the device is powered
  int line_pause_ms = 10;
  // What the listing shows for a refused read (ST62T: a protected part), and its end.
  std::vector<std::pair<int, std::string>> listing_codes = {};
  std::string listing_end = "\nPress any key to continue";
  ScreenDesc compare_window;
  std::string compare_closing = CompareDesc{}.after_differences;
};

void add_read_listing_compare(ScreenSet& set, ReadListingCompare t) {
  ScreenDesc read = z86e40_screen(std::move(t.read_title), "Ready to read (Y/<CR>)?",
                                  {step(13, {"Reading now..."}, Op::Read, pass_or("Read ok", t.read_error, 51))});
  read.clear_first = read.recolour_first = 0;
  read.panel = Panel::AfterSteps;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, screen(upper_right(11, 23), "", ""));
  display.listing.header = "Press <ESC> to stop displaying\n";
  display.listing.pause_before_ms = t.listing_pause_ms;
  display.listing.form.line_pause_ms = t.line_pause_ms;
  display.listing.code_texts = std::move(t.listing_codes);
  display.listing.end_text = std::move(t.listing_end);
  set.screens.push_back(display);

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, std::move(t.compare_window));
  compare.compare.running_row = 13;
  compare.compare.ok_text = "Compare ok";
  compare.compare.after_differences = std::move(t.compare_closing);
  set.screens.push_back(compare);
}

// The screens Z86E40, ST62T and M34250 share on that frame: program with its
// verify, verify, blank check, read, the device listing and the compare; the texts that
// differ by program as data.
struct LineFrameTexts {
  const char* program_title;
  const char* verify_title;
  const char* read_title;
  const char* read_error;
  const char* compare_title;
  const char* compare_closing;
  int listing_pause_ms;  // before the device is powered
  int line_pause_ms;
  bool verify_panel = false;  // the target zone redrawn after every verify
  // What the listing shows for a refused read (ST62T: a protected part), and its end.
  std::vector<std::pair<int, std::string>> listing_codes = {};
  std::string listing_end = "\nPress any key to continue";
};

void add_line_frame(ScreenSet& set, const LineFrameTexts& t) {
  ScreenDesc program =
      z86e40_screen(t.program_title, "Ready to program (Y/<CR>)?",
                    {step(13, {"Programming now..."}, Op::Program, pass_or("Program ok", "Program error ! at %04hX", 64)),
                     step(15, {"Verifying now..."}, Op::Verify, pass_or("Verify ok", "Verify error at %04hX", 61))});
  program.adaptor = AdaptorRule::Never;
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, program));

  ScreenDesc verify = z86e40_screen(t.verify_title, "Ready to verify (Y/<CR>)?",
                                    {step(13, {"Verifying now..."}, Op::Verify,
                                          pass_or("Verify ok", "Verify error at %04hX", 61))});
  if (t.verify_panel) verify.panel = Panel::AfterSteps;
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence, verify));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              z86e40_screen("   BLANK CHECK device: ", "Ready to check (Y/<CR>)?",
                                            {step(13, {"Blank checking now..."}, Op::Blank,
                                                  pass_or("Blank check ok", "Blank check error at %04hX", 66))})));

  add_read_listing_compare(
      set, {t.read_title, t.read_error, t.listing_pause_ms, t.line_pause_ms, t.listing_codes, t.listing_end,
            screen(upper_right(11, 23), t.compare_title, "Ready to compare (Y/<CR>)?"), t.compare_closing});
}

}  // namespace

void mcu_members::z86e40(ScreenSet& set) {
  add_line_frame(set, {"   PROGRAM : ", "   VERIFY with buffer: ", "   READ to buffer: ", "Read error ", "   COMPARE : ",
                       "\n\nPress any key to back to main menu", 2000, 10});

  // The auto run ends with the lock bit, whose result is not examined.
  Report verified = pass_or("Verify ok", "Verify error at %04hX", 61);
  verified.outcomes[0].signal = true;
  ScreenDesc autos = z86e40_screen(
      "   AUTO : ", "Ready to start (Y/<CR>)?",
      {step(13, {"Blank checking now..."}, Op::Blank, pass_or("Blank check ok", "Blank check error at %04hX", 66)),
       step(15, {"Programming now..."}, Op::Program, pass_or("Program ok", "Program error at %04hX", 64)),
       step(17, {"Verifying now..."}, Op::Verify, verified),
       step(19, {"Programming lock bit now..."}, Op::Security, option_done("program ok"), device::Selector{1})});
  autos.adaptor = AdaptorRule::Never;
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, autos));

  // The option bits: L the lock bit (selector 1), O the RC oscillator select (2), S the
  // RAM protect (0); a go clears rows 13-16.
  struct OptionScreen {
    Screen screen;
    const char* title;
    const char* done;
    int selector;
  };
  for (const OptionScreen& o : {OptionScreen{Screen::LockBit, "   program Lock bit: ", "ok", 1},
                                OptionScreen{Screen::RcOscillator, "  RC oscillator select : ", "program ok", 2},
                                OptionScreen{Screen::RamProtect, "  RAM protect : ", "program ok", 0}}) {
    ScreenDesc option = z86e40_screen(o.title, "Ready to program (Y/<CR>)?",
                                      {step(13, {"Programming now..."}, Op::Security, option_done(o.done),
                                            device::Selector{o.selector})});
    option.clear_last = 16;
    option.wrong_adaptor = "The PAC inserted is not correct ! ";
    set.screens.push_back(entry(o.screen, Flow::Sequence, option));
  }
}

// The ST62T screens, on the Z86E40 frame. AUTO takes in the ST62T/E65B's data
// EEPROM (result 2) and ends with its option byte, the other types with the readout
// protection; the protection's result is what the part then holds.
void mcu_members::st62t(ScreenSet& set) {
  constexpr int kEepromFailed = 2, kWithEeprom = 1, kLockBit = 1, kOptionByte = 2;
  auto passes = [](std::string ok, std::string eeprom, int eeprom_colour, std::string error, int colour) {
    return outcomes({ok_text(std::move(ok)), failure(kEepromFailed, kEepromFailed, std::move(eeprom), eeprom_colour),
                     any_failure(std::move(error), colour)});
  };
  // A protected part shows no data.
  add_line_frame(set, {"   PROGRAM : ", "   VERIFY with buffer: ", "   READ to buffer: ", "Read error ", "   COMPARE :",
                       "\n\nPress any key to back to main menu\n", 1000, 10, false, {{2, "Readout protect"}}});
  // Every read redraws the device information panel (the E65B's option byte with it).
  for (ScreenEntry& e : set.screens)
    if (e.screen == Screen::Read) e.desc.panel_with_status = true;

  Report last = pass_or("program ok", "program error ! ", 57);
  last.outcomes[0].signal = true;
  Step option = step(19, {"Programming option byte now..."}, Op::Security, last, device::Selector{kOptionByte});
  option.only_types = {2};
  Step lock = step(19, {"Programming lock bit now..."}, Op::Security, last, device::Selector{kLockBit});
  lock.only_types = {0, 1};
  ScreenDesc autos = z86e40_screen(
      "   AUTO : ", "Ready to start (Y/<CR>)?",
      {step(13, {"Blank checking now..."}, Op::Blank, pass_or("Blank check ok", "Blank check error at %04hX", 66)),
       step(15, {"Programming now..."}, Op::Program,
            passes("Program ok", "EEPROM program error at %04hX", 71, "Program error at %04hX", 64),
            device::Selector{kWithEeprom}),
       step(17, {"Verifying now..."}, Op::Verify,
            passes("Verify ok", "EEPROM verify error at %04hX", 68, "Verify error at %04hX", 61),
            device::Selector{kWithEeprom}),
       option, lock});
  autos.adaptor = AdaptorRule::Never;
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, autos));

  ScreenDesc protect = z86e40_screen("  Readout protection: ", "Ready to program (Y/<CR>)?",
                                     {step(13, {"Programming now..."}, Op::Security,
                                           pass_or("Program ok", "Program error ! ", 57), device::Selector{0})});
  protect.clear_last = 16;
  set.screens.push_back(entry(Screen::Security, Flow::Sequence, protect));
}

// The M34250 screens, on the Z86E40 frame; the verify redraws the target zone
// with a fresh checksum, passed or failed; the display lists the words' low parts, then
// their high parts 1000h higher.
void mcu_members::m34250(ScreenSet& set) {
  constexpr std::uint32_t kHighParts = 0x1000;
  add_line_frame(set, {"   PROGRAM :", "   VERIFY with buffer:", "   READ to buffer:", "Read error", "   COMPARE :",
                       "\n\nPress any key to back to main menu\n", 2000, 20, true});
  for (ScreenEntry& e : set.screens)
    if (e.screen == Screen::Display) e.listing.second_pass_offset = kHighParts;
  Report verified = pass_or("Verify ok", "Verify error at %04hX", 61);
  verified.outcomes[0].signal = true;
  ScreenDesc autos = z86e40_screen(
      "   AUTO :", "Ready to start (Y/<CR>)?",
      {step(13, {"Blank checking now..."}, Op::Blank, pass_or("Blank check ok", "Blank check error at %04hX", 66)),
       step(15, {"Programming now..."}, Op::Program, pass_or("Program ok", "Program error at %04hX", 64)),
       step(17, {"Verifying now..."}, Op::Verify, verified)});
  autos.adaptor = AdaptorRule::Never;
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, autos));
}

namespace {

ScreenDesc cop87l_screen(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = screen(upper_right(11, 23, 45, TitleForm::Box), std::move(title), std::move(prompt), std::move(steps));
  s.adaptor = AdaptorRule::Programmer2;
  s.blank_before = true;
  s.clear_first = 13;
  s.clear_last = 22;
  s.size_read = true;
  s.panel = Panel::AfterSteps;
  s.panel_with_status = true;
  return s;
}

Step after_wait(Step s) {
  s.wait_before_ms = 500;
  return s;
}

}  // namespace

void mcu_members::cop87l(ScreenSet& set) {
  Report verify_result = pass_or("Verify ok", "Verify error at %04hX", 63);
  verify_result.outcomes[1].skip_panel = true;
  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      cop87l_screen(" PROGRAM :", "Ready to program (Y/<CR>)?",
                    {step(14, {"Programming now..."}, Op::Program, pass_or("Program ok", "Program error ! at %04hX", 63)),
                     after_wait(step(16, {"Verifying now..."}, Op::Verify, verify_result))})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              cop87l_screen(" VERIFY with buffer:", "Ready to verify (Y/<CR>)?",
                                            {step(14, {"Verifying now..."}, Op::Verify,
                                                  pass_or("Verify ok", "Verify error at %04hX", 60))})));
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      cop87l_screen(
          " AUTO :", "Ready to start (Y/<CR>)?",
          {step(14, {"Blank checking now..."}, Op::Blank, pass_or("Blank check ok", "Blank check error at %04hX", 66)),
           step(16, {"Programming now..."}, Op::Program, pass_or("Program ok", "Program error at %04hX", 66)),
           after_wait(step(18, {"Verifying now..."}, Op::Verify, pass_or("Verify ok", "Verify error at %04hX", 62))),
           step(20, {"Security now..."}, Op::Security, pass_or("Security ok", "security error  ", 51))})));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              cop87l_screen(" BLANK CHECK device:", "Ready to check (Y/<CR>)?",
                                            {step(14, {"Blank checking now..."}, Op::Blank,
                                                  pass_or("Blank check ok", "Blank check error at %04hX", 65))})));

  ScreenDesc security = cop87l_screen(" SECURITY:", "Ready to security (Y/<CR>)?",
                                      {step(13, {"Security now..."}, Op::Security,
                                            pass_or("Security ok", "security error  ", 56))});
  security.clear_last = 16;
  security.size_read = false;
  security.panel = Panel::AfterAnyKey;
  set.screens.push_back(entry(Screen::Security, Flow::Sequence, security));

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, cop87l_screen("", "", {}));
  display.listing.pause_before_ms = 500;
  display.listing.wrong_adaptor_row = 1;
  display.listing.panels_after = true;
  set.screens.push_back(display);

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, cop87l_screen(" COMPARE :", "Ready to compare (Y/<CR>)?", {}));
  compare.desc.panel = Panel::Never;
  compare.compare.running_row = 14;
  compare.compare.ok_text = "Compare ok";
  compare.compare.line_pause_ms = 0;
  compare.compare.panels_after_ok = true;
  set.screens.push_back(compare);

  // The read screen on the same frame: the size step, then the read.
  set.screens.push_back(entry(Screen::Read, Flow::Sequence,
                              cop87l_screen(" READ to buffer:", "Ready to read (Y/<CR>)?",
                                            {step(14, {"Reading now..."}, Op::Read, pass_or("Read ok", "Read error  ", 51))})));

  ScreenEntry listing = entry(Screen::BufferListing, Flow::BufferListing, screen(upper_right(11, 23), "", ""));
  listing.listing.header = "Press <ESC> to terminate display";
  listing.listing.pause_before_ms = 500;
  listing.listing.form.address_mask = 0xFFFF;
  set.screens.push_back(listing);
}

namespace {

// The COP8SA screens: the COP87L frame with the device check (Selector 1: with
// the RAM check of the program screens) as the first step, in place of the size read; a
// refusal (1) has been told by the module and stops with errbeep.
Step device_check(bool ram_check) {
  return step(13, {""}, Op::DeviceCheck, outcomes({go_on(0, 0), failure(1, 1, "")}),
              device::Selector{ram_check ? 1 : 0});
}

ScreenDesc cop8sa_screen(std::string title, std::string prompt, std::vector<Step> steps, bool ram_check = false) {
  ScreenDesc s = cop87l_screen(std::move(title), std::move(prompt), {});
  s.size_read = false;
  s.steps.push_back(device_check(ram_check));
  for (Step& st : steps) s.steps.push_back(std::move(st));
  return s;
}

Report cop8sa_security_results(int row) {
  Outcome ok = ok_text("Security ok");
  ok.signal = true;
  Outcome unreadable{0x55, 0x55, "Security OK"};
  unreadable.bel = true;
  std::vector<Outcome> list{ok,
                            failure(0x13, 0x13, "Security program error", 62),
                            failure(0x12, 0x12, "Security verify error", 61),
                            unreadable,
                            any_failure(row == 21 ? "security error  " : "Security error  ", 55)};
  for (Outcome& o : list) o.row = row;
  return outcomes(std::move(list));
}

}  // namespace

void mcu_members::cop8sa(ScreenSet& set) {
  cop87l(set);
  auto replace = [&](Screen which, ScreenDesc desc) {
    for (ScreenEntry& e : set.screens)
      if (e.screen == which) e.desc = std::move(desc);
  };
  Report verify_result = pass_or("Verify ok", "Verify error at %04hX", 63);
  verify_result.outcomes[1].skip_panel = true;
  replace(Screen::Program,
          cop8sa_screen(" PROGRAM :", "Ready to program (Y/<CR>)?",
                        {step(14, {"Programming now..."}, Op::Program, pass_or("Program ok", "Program error ! at %04hX", 63)),
                         after_wait(step(16, {"Verifying now..."}, Op::Verify, verify_result))},
                        true));
  replace(Screen::Verify, cop8sa_screen(" VERIFY with buffer:", "Ready to verify (Y/<CR>)?",
                                        {step(14, {"Verifying now..."}, Op::Verify,
                                              pass_or("Verify ok", "Verify error at %04hX", 60))}));
  replace(Screen::Read, cop8sa_screen(" READ to buffer:", "Ready to read (Y/<CR>)?",
                                      {step(14, {"Reading now..."}, Op::Read, pass_or("Read ok", "Read error  ", 51))}));
  replace(Screen::Blank, cop8sa_screen(" BLANK CHECK device:", "Ready to check (Y/<CR>)?",
                                       {step(14, {"Blank checking now..."}, Op::Blank,
                                             pass_or("Blank check ok", "Blank check error at %04hX", 65))}));
  // AUTO: the security step only for a buffer whose ECON asks for it (device option 1).
  Report verified = pass_or("Verify ok", "Verify error at %04hX", 62);
  verified.outcomes[0].signal = true;
  Step security = step(20, {"Security now..."}, Op::Security, cop8sa_security_results(21));
  security.ends_with_option = 0;
  ScreenDesc autos =
      cop8sa_screen(" AUTO :", "Ready to start (Y/<CR>)?",
                    {step(14, {"Blank checking now..."}, Op::Blank, pass_or("Blank check ok", "Blank check error at %04hX", 66)),
                     step(16, {"Programming now..."}, Op::Program, pass_or("Program ok", "Program error at %04hX", 66)),
                     after_wait(step(18, {"Verifying now..."}, Op::Verify, verified)), security},
                    true);
  autos.success_signal = false;
  replace(Screen::Auto, autos);
  ScreenDesc secure = cop8sa_screen(" SECURITY:", "Ready to security (Y/<CR>)?",
                                    {step(14, {"Security now..."}, Op::Security, cop8sa_security_results(15))});
  secure.panel = Panel::AfterAnyKey;
  secure.success_signal = false;
  replace(Screen::Security, secure);
  for (ScreenEntry& e : set.screens)
    if (e.screen == Screen::Display) {
      e.desc.size_read = false;
      e.listing.device_check = device::Selector{2};  // the check's lines placed for the full screen
    }
}

namespace {

// The MC68701 screens: the COP87L frame, no blanking, size step or panel redraw
// unless told. Code 2 is the part's "Device error", which the module has written.
ScreenDesc mc68701_screen(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s =
      clearing_screen(upper_right(11, 23, 45, TitleForm::Box), std::move(title), std::move(prompt), std::move(steps));
  s.adaptor = AdaptorRule::Programmer2;
  return s;
}

Report or_device_error(std::string ok, std::string error, int colour_to) {
  return outcomes({ok_text(std::move(ok)), failure(2, 2, ""), any_failure(std::move(error), colour_to)});
}

}  // namespace

void mcu_members::mc68701(ScreenSet& set) {
  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      mc68701_screen(" PROGRAM: ", "Ready to program (Y/<CR>)?",
                     {step(13, {"Programming now..."}, Op::Program, or_device_error("Program ok   ", "Program error ! at %04hX", 63)),
                      step(15, {"Verifying now..."}, Op::Verify, or_device_error("Verify ok", "Verify error at %04hX", 63))})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              mc68701_screen(" VERIFY with buffer:", "Ready to verify (Y/<CR>)?",
                                             {step(13, {"Verifying now..."}, Op::Verify,
                                                   or_device_error("Verify ok", "Verify error at %04hX", 60))})));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              mc68701_screen(" BLANK CHECK device:", "Ready to check (Y/<CR>)?",
                                             {step(13, {"Blank checking now..."}, Op::Blank,
                                                   or_device_error("Blank check ok", "Blank check error at %04hX", 65))})));
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      mc68701_screen(" AUTO :", "Ready to start (Y/<CR>)?",
                     {step(13, {"Blank checking now..."}, Op::Blank, or_device_error("Blank check ok", "Blank check error at %04hX", 66)),
                      step(15, {"Programming now..."}, Op::Program, or_device_error("Program ok", "Program error at %04hX", 66)),
                      step(17, {"Verifying now..."}, Op::Verify, or_device_error("Verify ok", "Verify error at %04hX", 62))})));
  ScreenDesc read = mc68701_screen(" READ to buffer:", "Ready to read (Y/<CR>)?",
                                   {step(13, {"Reading now..."}, Op::Read, or_device_error("Read ok", "Read error  ", 51))});
  read.clear_last = 16;
  read.panel = Panel::AfterSteps;
  read.panel_with_status = true;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, mc68701_screen("", "", {}));
  display.listing.form.line_pause_ms = 10;
  set.screens.push_back(display);

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, mc68701_screen(" COMPARE :", "Ready to compare (Y/<CR>)?", {}));
  compare.compare.running_row = 13;
  compare.compare.ok_text = "Compare ok";
  // A handshake that failed marks the part inactive and ends the compare.
  compare.compare.no_answer_listed = "\nDevice doesn't active ";
  compare.compare.no_answer_first = "Device error";
  compare.compare.no_answer_ms = 500;
  compare.compare.failures = outcomes({failure(device::kNoAnswer, device::kNoAnswer, "Compare error", 53)});
  set.screens.push_back(compare);
}

// HD63701: the MC68701 screens with its own program title and pass text, and a
// read that redraws the TARGET ZONE panel alone.
void mcu_members::hd63701(ScreenSet& set) {
  mc68701(set);
  for (ScreenEntry& e : set.screens) {
    if (e.screen == Screen::Program) {
      e.desc.title = " PROGRAM :";
      e.desc.steps[0].report.outcomes[0].text = "Program ok";
    }
    if (e.screen == Screen::Read) e.desc.panel_with_status = false;
    if (e.screen == Screen::Compare) {  // no handshake to fail
      e.compare.no_answer_listed.clear();
      e.compare.no_answer_first.clear();
      e.compare.failures = {};
    }
  }
}

namespace {

ScreenEntry boxed_compare(std::string title, std::string prompt) {
  ScreenEntry e = entry(Screen::Compare, Flow::Compare, screen(upper_right(10, 23, 45, TitleForm::Box), std::move(title),
                                                               std::move(prompt)));
  e.compare.ok_text = "Compare ok";
  e.compare.line_pause_ms = 0;
  return e;
}

// The bipolar fuse-PROM screens: the whole zone ('Y') or its even or odd buffer bytes.
struct PromTexts {
  const char *program, *program_prompt, *programming[3];
  const char *read, *read_prompt, *read_error;
  const char *verify, *verify_prompt;
  const char *autos, *blank, *blank_prompt, *blanking;
  const char *compare, *compare_prompt, *comparing;
};

constexpr PromTexts k82hsTexts{
    " PROGRAM: ", "Ready to program (Y/Even/Odd/<CR>)? ",
    {"Programming now... ", "Programming from even buff. addr. ", "Programming from odd buff. addr."},
    " READ to buffer: ", "Ready to read (Y/Even/Odd/<CR>)? ", "Read error",
    " VERIFY with buffer: ", "Ready to verify (Y/Even/Odd/<CR>)?",
    " AUTO: ", " BLANK CHECK device: ", "Ready to check (Y/<CR>)? ", "Blank checking now... ",
    " COMPARE: ", "Ready to compare (Y/Even/Odd/<CR>)?", "Comparing now... "};
constexpr PromTexts kMb71Texts{
    " PROGRAM :", "Ready to program (Y/Even/Odd/<CR>)?",
    {"Programming now... ", "Programming from even buff. addr.", "Programming from odd buff. addr."},
    " READ to buffer:", "Ready to read (Y/Even/Odd/<CR>)?", "Read error ",
    " VERIFY with buffer:", "Ready to verify (Y/Even/Odd/<CR>)?",
    " AUTO :", " BLANK CHECK device:", "Ready to check (Y/<CR>)?", "Blank checking now...",
    " COMPARE :", "Ready to compare (Y/Even/Odd/<CR>)?", "Comparing now..."};

ScreenDesc prom_screen(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = screen(upper_right(10, 23, 45, TitleForm::Box), std::move(title), std::move(prompt), std::move(steps));
  s.adaptor = AdaptorRule::Programmer2;
  s.clear_first = 12;
  s.clear_last = 22;
  return s;
}

Step by_key(Step s) {
  s.argument_kind = Argument::Key;
  return s;
}

void add_fuse_prom(ScreenSet& set, const PromTexts& t) {
  const char* verifying[3] = {"Verifying now...", "Verifying with even buff. addr.", "Verifying with odd buff. addr."};
  const char* reading[3] = {"Reading now...", "Reading to even buff. addr.", "Reading to odd buff. addr."};
  auto texts = [](std::initializer_list<const char* const*> columns) {
    std::vector<KeyTexts> out;
    for (const auto& [key, index] : {std::pair{'E', 1}, std::pair{'O', 2}}) {
      KeyTexts k{key, {}};
      for (const char* const* c : columns) k.texts.push_back({c[index]});
      out.push_back(std::move(k));
    }
    return out;
  };
  const Step verify = by_key(step(14, {verifying[0]}, Op::Verify, pass_or("Verify ok", "Verify error at %04hX", 65)));

  ScreenDesc program = prom_screen(
      t.program, t.program_prompt,
      {by_key(step(12, {t.programming[0]}, Op::Program, pass_or("Program ok", "Program error ! at %04hX", 65))),
       verify});
  program.rule.go_keys = "YyEeOo";
  program.key_texts = texts({t.programming, verifying});
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, program));

  ScreenDesc read = prom_screen(t.read, t.read_prompt,
                                {by_key(step(12, {reading[0]}, Op::Read, pass_or("Read ok", t.read_error, 51)))});
  read.rule.go_keys = "YyEeOo";
  read.key_texts = texts({reading});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  ScreenDesc verify_only = prom_screen(t.verify, t.verify_prompt, {on_row(verify, 12)});
  verify_only.rule.go_keys = "YyEeOo";
  verify_only.key_texts = texts({verifying});
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence, verify_only));

  const Step blank = step(12, {t.blanking}, Op::Blank, pass_or("Blank check ok", "Blank check error at %04hX", 66));
  const char* blanking[3] = {t.blanking, t.blanking, t.blanking};
  ScreenDesc autos = prom_screen(
      t.autos, "Ready to start (Y/Even/Odd/<CR>)?",
      {blank, by_key(step(14, {t.programming[0]}, Op::Program, pass_or("Program ok", "Program error at %04hX", 65))),
       on_row(verify, 16)});
  autos.rule.go_keys = "YyEeOo";
  autos.key_texts = texts({blanking, t.programming, verifying});
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, autos));

  set.screens.push_back(entry(Screen::Blank, Flow::Sequence, prom_screen(t.blank, t.blank_prompt, {blank})));

  ScreenEntry compare = boxed_compare(t.compare, t.compare_prompt);
  compare.desc.rule.go_keys = "YyEeOo";
  compare.desc.adaptor = AdaptorRule::Programmer2;
  compare.compare.running = {t.comparing};
  compare.compare.key_texts = {{'E', {{"Comparing with even buff. addr. "}}}, {'O', {{"Comparing with odd buff. addr. "}}}};
  compare.compare.after_differences = "\n\nPress any key to back to main menu";
  set.screens.push_back(compare);

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, prom_screen("", "", {}));
  display.listing.header = "Press <ESC> to stop displaying\n";
  display.listing.pause_before_ms = 2000;
  set.screens.push_back(display);
}

}  // namespace

void mcu_members::prom82hs(ScreenSet& set) { add_fuse_prom(set, k82hsTexts); }

void mcu_members::mb7100(ScreenSet& set) {
  add_fuse_prom(set, kMb71Texts);
  for (ScreenEntry& e : set.screens)
    if (e.screen == Screen::Compare)
      e.compare.key_texts = {{'E', {{"Comparing with even buff. addr."}}}, {'O', {{"Comparing with odd buff. addr."}}}};
}

// CY7C27x: the array and, for the types that have one, the control word; a verify
// whose array matched but whose control word did not gives code 2.
void mcu_members::cy7c27x(ScreenSet& set) {
  const WindowDesc w = upper_right(10, 23);
  const Report verified = outcomes({ok_text("Verify ok"), failure(2, 2, "Verify control word error at %04lX", 65),
                                    any_failure("Verify error at %04lX", 65)});
  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      screen(w, " PROGRAM: ", "Ready to program (Y/<CR>)? ",
             {step(12, {"Programming now... "}, Op::Program, pass_or("Program ok", "Program error ! at %04lX", 65)),
              step(14, {"Verifying now..."}, Op::Verify, verified)})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              screen(w, " VERIFY with buffer: ", "Ready to verify (Y/<CR>)?",
                                     {step(12, {"Verifying now..."}, Op::Verify, verified)})));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              screen(w, " BLANK CHECK device: ", "Ready to check (Y/<CR>)? ",
                                     {step(12, {"Blank checking now... "}, Op::Blank,
                                           pass_or("Blank check ok", "Blank check error at %04lX", 66))})));
  ScreenDesc read = screen(w, " READ to buffer: ", "Ready to read (Y/<CR>)? ",
                           {step(12, {"Reading now..."}, Op::Read, pass_or("Read ok", "Read error", 51))});
  read.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      screen(w, " AUTO: ", "Ready to start (Y/<CR>)?",
             {step(12, {"Blank checking now... "}, Op::Blank, pass_or("Blank check ok", "Blank check error at %04lX", 66)),
              step(14, {"Programming now... "}, Op::Program, pass_or("Program ok", "Program error at %04lX", 65)),
              step(16, {"Verifying now..."}, Op::Verify, verified)})));
  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, screen(w, "", ""));
  display.listing.header = "Press <ESC> to stop displaying\n";
  set.screens.push_back(display);

  ScreenEntry compare = boxed_compare(" COMPARE: ", "Ready to compare (Y/<CR>)?");
  compare.compare.running = {"Comparing now... "};
  compare.compare.words = true;
  set.screens.push_back(compare);
}

namespace {

// The screens of 87C552 and 87C751 (the IBM-only console routines): rows 11-23; a
// go colours and clears rows 13-22; failing addresses in five digits (87C552) or four.
ScreenDesc ibm_screen(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = screen(upper_right(11, 23), std::move(title), std::move(prompt), std::move(steps));
  s.clear_first = s.recolour_first = 13;
  s.clear_last = s.recolour_last = 22;
  return s;
}

// What the two programs' screens differ in: the address form and the error texts' widths.
struct IbmForm {
  std::string address;  // "%05lX" or "%04hX"
  int program_to, verify_to, blank_to;
};

void add_ibm(ScreenSet& set, const IbmForm& f) {
  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      ibm_screen(" PROGRAM: ", "Ready to program (Y/<CR>)?",
                 {step(13, {"Programming now..."}, Op::Program, pass_or("Program ok", "Program error ! at " + f.address, f.program_to)),
                  step(15, {"Verifying now..."}, Op::Verify, pass_or("Verify ok", "Verify error at " + f.address, f.verify_to))})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              ibm_screen(" VERIFY with buffer: ", "Ready to verify (Y/<CR>)?",
                                         {step(13, {"Verifying now..."}, Op::Verify,
                                               pass_or("Verify ok", "Verify error at " + f.address, f.verify_to))})));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              ibm_screen(" BLANK CHECK device: ", "Ready to check (Y/<CR>)?",
                                         {step(13, {"Blank checking now..."}, Op::Blank,
                                               pass_or("Blank check ok", "Blank check error at " + f.address, f.blank_to))})));
  ScreenDesc read = ibm_screen(" READ to buffer: ", "Ready to read (Y/<CR>)?",
                               {step(13, {"Reading now..."}, Op::Read, pass_or("Read ok", "Read error", 51))});
  read.panel = Panel::AfterSteps;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, screen(upper_right(11, 23), "", ""));
  display.listing.form = DumpForm{"%05lX  ", "%02hX", "--", false, 0xFFFFF, 10, true};
  display.listing.end_text = "\nPress any key to continue.    ";
  set.screens.push_back(display);

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, ibm_screen(" COMPARE: ", "Ready to compare (Y/<CR>)?", {}));
  compare.compare.running_row = 13;
  compare.compare.entry = "%05lX:%02hX - (%05lX:%02hX) , ";
  compare.compare.ok_text = "Compare ok";
  compare.compare.poll_every_256 = true;
  compare.compare.after_differences = "\n\nPress any key to back to main menu";
  set.screens.push_back(compare);
}

}  // namespace

void mcu_members::mcu552(ScreenSet& set) { add_ibm(set, {"%05lX", 65, 61, 66}); }

// 87C751 recalibrates the delay set after each confirmation and makes no adaptor check.
void mcu_members::c75x(ScreenSet& set) {
  add_ibm(set, {"%04hX", 64, 60, 65});
  set.rule.recalibrate = true;
  set.adaptor = AdaptorRule::Never;
}

// 87C196: the IBM screens with four-digit addresses and its compare listing; the
// lock-bit, UPROM and AUTO screens take the bits from the key that starts them (Y both,
// 1 or 2 one of them).
void mcu_members::mcs96(ScreenSet& set) {
  c75x(set);
  for (ScreenEntry& e : set.screens)
    if (e.screen == Screen::Compare) e.compare.entry = "%04lX:%02hX - (%04lX:%02hX) , ";
  const auto by_key = [](Step s) {
    s.argument_kind = Argument::Key;
    return s;
  };
  const auto chosen = [](ScreenDesc s) {
    s.rule.go_keys = "Yy12";
    return s;
  };
  // The choices' lines below the rows the steps use, which go clears.
  const auto with_lines = [](ScreenDesc s, int first_row, std::vector<std::string> lines) {
    s.clear_last = s.recolour_last = first_row - 1;
    for (std::string& l : lines) s.lines.push_back({first_row++, std::move(l)});
    return s;
  };
  const char* const choose = "Select which number (Y/1/2/<CR>)? ";
  set.screens.push_back(entry(
      Screen::LockBit, Flow::Sequence,
      with_lines(chosen(ibm_screen(" program Lock bit: ", choose,
                                   {by_key(step(13, {"Programming now..."}, Op::Security,
                                                pass_or("ok", "Program error !", 55)))})),
                 17, {" Y: All lock bits (Bit 6&7)", " 1: lock bit 0 (Bit 6)", " 2: lock bit 1 (Bit 7)"})));
  set.screens.push_back(entry(
      Screen::Security, Flow::Sequence,
      with_lines(chosen(ibm_screen(" program UPROM: ", "Select which number (Y/1/2/<CR>)?",
                                   {by_key(step(13, {"Programming now..."}, Op::Uprom,
                                                pass_or("OK!", "Program error !", 55)))})),
                 16, {"   Y : program DEI & DED bits", "   1 : program DEI bit", "   2 : program DED bit",
                      "DEI:disable external instruction fetch", "DED:disable external data fetch"})));
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      with_lines(chosen(ibm_screen(" AUTO: ", choose,
                        {step(13, {"Blank checking now..."}, Op::Blank, pass_or("Blank check ok", "Blank check error at %04hX", 65)),
                         step(15, {"Programming now..."}, Op::Program, pass_or("Program ok", "Program error at %04hX", 64)),
                         step(17, {"Verifying now..."}, Op::Verify, pass_or("Verify ok", "Verify error at %04hX", 60)),
                         by_key(step(19, {"Programming lockbit now..."}, Op::Security, pass_or("ok", "Program error !", 55)))})),
                 22, {"Y:all lockbits,1:Lockbit0,2:Lockbit1"})));
}

namespace {

// The 97C100 screens: character-drawn frames at rows 11-23 with the title coloured
// from column 45; a part whose signature is not the 97C100's is told on row 22.
ScreenDesc c100_screen(std::string title, std::string prompt, std::vector<Step> steps) {
  ScreenDesc s = screen(upper_right(11, 23, 45, TitleForm::ColouredWidth), std::move(title), std::move(prompt),
                        std::move(steps));
  s.clear_first = s.recolour_first = 13;
  s.clear_last = s.recolour_last = 22;
  return s;
}

Report c100_results(std::string ok, std::string error, int colour_to) {
  return outcomes({ok_text(std::move(ok)), on_row_22(2, " incorrect Device ", 58), any_failure(std::move(error), colour_to)});
}

}  // namespace

void mcu_members::c100(ScreenSet& set) {
  const StepText verifying = trimmed_mono("Verifying now... ");
  Step verify = step(15, verifying, Op::Verify, c100_results("Verify ok", "Verify error at %04hX", 60));
  verify.wait_before_ms = 1000;
  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      c100_screen(" PROGRAM : ", "Ready to program (Y/<CR>)?",
                  {step(13, trimmed_mono("Programming now... "), Op::Program,
                        c100_results("Program ok", "Program error ! at %04hX", 63)),
                   verify})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              c100_screen(" VERIFY : ", "Ready to verify (Y/<CR>)?", {on_row(verify, 13)})));
  set.screens.back().desc.steps[0].wait_before_ms = 0;
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence,
                              c100_screen(" BLANK CHECK : ", "Ready to check (Y/<CR>)?",
                                          {step(13, trimmed_mono("Blank checking now... "), Op::Blank,
                                                c100_results("Blank check ok", "Blank check error at %04hX", 65))})));
  ScreenDesc read = c100_screen(" READ to buffer : ", "Ready to read (Y/<CR>)?",
                                {step(13, trimmed_mono("Reading now... "), Op::Read,
                                      c100_results("Read ok", "Read error ", 51))});
  read.panel = Panel::AfterSteps;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read));

  ScreenEntry compare = entry(Screen::Compare, Flow::Compare, c100_screen(" COMPARE : ", "Ready to compare (Y/<CR>)?", {}));
  compare.compare.running = trimmed_mono("Comparing now... ");
  compare.compare.running_row = 13;
  compare.compare.ok_text = "Compare ok";
  compare.compare.poll_every_256 = true;
  compare.compare.failures = outcomes({on_row_22(2, " incorrect Device ", 58)});
  set.screens.push_back(compare);

  ScreenEntry display = entry(Screen::Display, Flow::DeviceListing, screen(upper_right(11, 23), "", ""));
  display.listing.pause_before_ms = 2000;
  display.listing.form = DumpForm{"%04lX  ", "%02hX ", "- ", true, 0xFFFF, 0, true};
  display.listing.code_texts = {{2, " Device error & can't display device content ! "}};
  display.listing.end_text = "\nPress any key to continue";
  set.screens.push_back(display);
}

// 8748: read, display and compare of socket 1 (the gang's own screens are the family's).
void mcu_members::mcs48(ScreenSet& set) {
  ScreenDesc compare = screen(upper_right(11, 23), "   COMPARE :", "Ready to compare (Y/<CR>)?");
  compare.recolour_first = 13;
  compare.recolour_last = 16;
  add_read_listing_compare(set, {.read_title = "   READ to buffer:", .compare_window = compare});
}

ScreenSet mcu_set(const std::vector<SetChange>& changes) {
  ScreenSet set;
  set.name = "MCU";
  for (const SetChange& change : changes) change(set);
  return set;
}

}  // namespace operations
