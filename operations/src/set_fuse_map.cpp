// The fuse-map set and the screens and prompt rules its members add; each member's family
// passes the changes it takes.
#include "operations/desc_helpers.hpp"
#include "operations/sequence.hpp"

#include <algorithm>

namespace operations {

using namespace desc;

namespace {

const WindowDesc kWindow = upper_right(10, 23);

// A step text whose monochrome form ends in " ..." for the trailing "... ".
StepText spaced_mono(std::string text) {
  std::string mono = text;
  while (!mono.empty() && mono.back() == ' ') mono.pop_back();
  if (mono.size() >= 3 && mono.compare(mono.size() - 3, 3, "...") == 0 &&
      (mono.size() < 4 || mono[mono.size() - 4] != ' '))
    mono.insert(mono.size() - 3, " ");
  return StepText{std::move(text), std::move(mono)};
}

Step to_work(Step s) {
  s.before.push_back(Op::ToWork);
  return s;
}

// The read of a fuse-link program: "  Ok" and the copy into the buffer, or the module's
// report and the buffer as it was.
Step link_read(StepText text) {
  Step read = to_work(step(12, std::move(text), Op::Read,
                           outcomes({ok_text("  Ok"), with(any_failure(""), &Outcome::device_report)})));
  read.after = {Op::FromWork};
  read.after_on_success = true;
  return read;
}

ScreenDesc ready(std::string title, int op, std::vector<Step> steps, WindowDesc window = kWindow) {
  ScreenDesc s = screen(window, std::move(title), "", std::move(steps));
  s.prompt_op = op;
  return s;
}

void add_lsi(ScreenSet& set) {
  const Report opr = named(Reporter::OpResult);
  const Step blank = to_work(step(12, spaced_mono("Blank checking array fuses now... "), Op::Blank, opr));
  ScreenEntry autos = entry(
      Screen::Auto, Flow::LsiAuto,
      ready(" AUTO : ", 2,
            {blank, step(12, spaced_mono("Erasing now ..."), Op::Erase, outcomes({go_on()})),
             to_work(step(14, spaced_mono("Programming array fuses now... "), Op::Program, opr)),
             to_work(step(16, spaced_mono("Verifying array fuses now... "), Op::Verify, opr)),
             to_work(step(18, spaced_mono("Security fuse blow now... "), Op::Security, opr))}));
  set.screens.push_back(autos);

  Step read = to_work(step(12, spaced_mono("Reading array fuses now..."), Op::Read, opr));
  read.after = {Op::FromWork};
  ScreenDesc read_screen = ready(" READ to buffer : ", 1, {read});
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence, ready(" BLANK CHECK device : ", 4, {blank})));

  Step erase = step(12, spaced_mono("Erasing now ..."), Op::Erase, opr);
  erase.chain = Chain{Op::Blank, {}, 1, 1, true};
  set.screens.push_back(entry(Screen::Erase, Flow::Sequence, ready(" ERASE : ", 6, {erase})));
}

}  // namespace

// The lsi programs and GAL26CV12: the lsi screens with a program and a verify screen
// through op_result_msg, and security proven by a verify that must fail.
void fuse_map_members::lsi_with_program(ScreenSet& set) {
  add_lsi(set);
  const Report opr = named(Reporter::OpResult);
  const Step program = to_work(step(12, {"Programming array fuses now..."}, Op::Program, opr));
  const Step verify = to_work(step(14, {"Verifying array fuses now..."}, Op::Verify, opr));
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, ready(" PROGRAM : ", 0, {program, verify})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              ready(" VERIFY with buffer : ", 3,
                                    {to_work(step(12, spaced_mono("Verifying array fuses now... "), Op::Verify, opr))})));
  // The blow's 1: a beep alone; the verify's 0 (still matching): "failed !"; its 1 to 3
  // (the read failed): nothing more; its difference codes: the part is secured.
  const Report secured = outcomes({failure(0, 0, "failed !"), failure(1, 1, ""), with(go_on(2, 3), &Outcome::stop),
                                   Outcome{4, INT_MAX, "  Ok"}});
  Step security = to_work(step(12, spaced_mono("Security fuse blow now... "), Op::Security, secured));
  security.chain = Chain{Op::Verify, {}, 0, 0};
  set.screens.push_back(entry(Screen::Security, Flow::Sequence, ready(" SECURITY fuse blow : ", 5, {security})));
}

// MAPL: the lsi screens' frame with its own texts (" ..." in both modes), every
// result through op_result_msg, an auto without erase (a failing blank check ends it)
// and security proven by a verify that must fail.
void fuse_map_members::mapl(ScreenSet& set) {
  const Report opr = named(Reporter::OpResult);
  const Step blank = to_work(step(12, {"Blank checking array fuses now ..."}, Op::Blank, opr));
  const Step program = to_work(step(12, {"Programming array fuses now ..."}, Op::Program, opr));
  const Step verify = to_work(step(14, {"Verifying array fuses now ..."}, Op::Verify, opr));
  const Report secured = outcomes({failure(0, 0, "failed !"), failure(1, 1, ""), with(go_on(2, 3), &Outcome::stop),
                                   Outcome{4, INT_MAX, "  Ok"}});
  Step security = to_work(step(12, {"Security fuse blow now ..."}, Op::Security, secured));
  security.chain = Chain{Op::Verify, {}, 0, 0};
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, ready(" PROGRAM : ", 0, {program, verify})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence, ready(" VERIFY with buffer : ", 3, {on_row(verify, 12)})));
  Step read = to_work(step(12, {"Reading array fuses now ..."}, Op::Read, opr));
  read.after = {Op::FromWork};
  ScreenDesc read_screen = ready(" READ to buffer : ", 1, {read});
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence, ready(" BLANK CHECK device : ", 4, {blank})));
  Step erase = step(12, {"Erasing now ..."}, Op::Erase, opr);
  erase.chain = Chain{Op::Blank, {}, 0, 0};
  erase.before.push_back(Op::ToWork);
  set.screens.push_back(entry(Screen::Erase, Flow::Sequence, ready(" ERASE : ", 6, {erase})));
  set.screens.push_back(entry(Screen::Security, Flow::Sequence, ready(" SECURITY fuse blow : ", 5, {security})));
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence,
                              ready(" AUTO : ", 2, {blank, on_row(program, 14), on_row(verify, 16), on_row(security, 18)})));
}

namespace {

// The PML blank check: the blank check, then the scan test whatever it showed, the
// scan's line `scan_after_failure` rows below the failure report's first row.
ScreenEntry pml_blank(const WindowDesc& w, const PromptRule& rule, const Step& blank, const Report& scan,
                      int scan_after_failure) {
  ScreenDesc desc = screen(w, " BLANK CHECK device : ", "Ready to check (Y/<CR>)?", {blank});
  desc.rule = rule;
  ScreenEntry e = entry(Screen::Blank, Flow::Own, desc);
  e.own = [desc, blank, scan, scan_after_failure](Desk& desk) {
    screen_loop(desk, desc, [&](OperationScreen& s) {
      Step checked = blank;
      checked.report.outcomes.front().signal = true;
      for (Outcome& o : checked.report.outcomes)
        if (o.lo != 0) o.stop = false;
      const StepRun run = run_step(s, checked, checked.text, s.key());
      Step scanned = step(run.code ? blank.row + 1 + scan_after_failure : blank.row + 2,
                          trimmed_mono("Scan checking chip now... "), Op::Scan, scan);
      scanned.report.outcomes.front().bel = true;
      run_step(s, scanned, scanned.text, s.key());
      return true;
    });
  };
  return e;
}

}  // namespace

void fuse_map_members::pml(ScreenSet& set, int scan_after_failure) {
  const WindowDesc w = upper_right(10, 23, 45, TitleForm::ColouredWidth);
  const Report result = outcomes({ok_text("  OK"), with(any_failure(""), &Outcome::device_report)});
  auto pml_step = [&](int row, const char* text, Op op, Report report) {
    return to_work(step(row, trimmed_mono(text), op, std::move(report)));
  };
  const Step program = pml_step(12, "Programming all fuses now... ", Op::Program, result);
  const Step verify = pml_step(14, "Verifying all fuses now... ", Op::Verify, result);
  set.screens.push_back(
      entry(Screen::Program, Flow::Sequence, screen(w, " PROGRAM : ", "Ready to program (Y/<CR>)?", {program, verify})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              screen(w, " VERIFY with buffer : ", "Ready to verify (Y/<CR>)?", {on_row(verify, 12)})));

  Step security = pml_step(20, "Blowing security fuse now... ", Op::Security,
                           outcomes({ok_text("  OK"), any_failure("  Error ", 49)}));
  security.only_type = 0;
  Report scan = outcomes({ok_text("  OK"), with(failure(INT_MIN, INT_MAX, " This chip is bad. ", 59), &Outcome::stop, false)});
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      screen(w, " AUTO : ", "Ready to start (Y/<CR>)?",
             {pml_step(12, "Blank checking all fuses now... ", Op::Blank, result),
              pml_step(14, "Scan checking chip now... ", Op::Scan, scan), on_row(program, 16), on_row(verify, 18),
              security})));

  Step read = pml_step(12, "Reading all fuses now...", Op::Read, result);
  read.after = {Op::FromWork};
  ScreenDesc read_screen = screen(w, " READ to buffer : ", "Ready to read (Y/<CR>)?", {read});
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));

  ScreenDesc blow = screen(w, " SECURITY fuse blow : ", "Ready to blow (Y/<CR>)?",
                           {pml_step(12, "Blowing security fuse now... ", Op::Security,
                                     outcomes({ok_text("  OK"), any_failure("  Error ", 48)}))});
  blow.clear_first = 12;
  blow.clear_last = 16;
  set.screens.push_back(entry(Screen::Security, Flow::Sequence, blow));
  set.screens.push_back(pml_blank(w, set.rule, pml_step(12, "Blank checking all fuses now... ", Op::Blank, result), scan,
                                  scan_after_failure));
}

void fuse_map_members::cy7c330(ScreenSet& set) {
  const WindowDesc box = upper_right(10, 23, 45, TitleForm::Box);
  // The device module's reporter writes every result and beeps itself.
  Outcome failed = with(any_failure(""), &Outcome::device_report);
  failed.beep = false;
  const Report device = outcomes({with(go_on(0, 0), &Outcome::device_report), failed});
  Step read = step(12, {"Reading array fuses now ..."}, Op::Read, device);
  read.after = {Op::FromWork};
  ScreenDesc read_screen = ready(" READ to buffer: ", 1, {read}, box);
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));
  set.screens.push_back(
      entry(Screen::Verify, Flow::Sequence,
            ready(" VERIFY with buffer: ", 3, {step(12, {"Verifying array fuses now ..."}, Op::Verify, device)}, box)));
  set.screens.push_back(entry(
      Screen::Security, Flow::Sequence,
      ready(" SECURITY fuse blow: ", 5, {step(12, {"Security fuse blow now ..."}, Op::Security, device)}, box)));
  // The module's program screen: the verify on row 14 once programming passed.
  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              ready(" PROGRAM: ", 0,
                                    {step(12, {"Programming array fuses now..."}, Op::Program, device),
                                     step(14, {"Verifying array fuses now..."}, Op::Verify, device)},
                                    box)));
  // The blank check asks the module's security test first (a secured part is told so
  // and not read); AUTO's blank check leaves that test out.
  const Step blank = step(12, {"Blank checking array fuses now ..."}, Op::Blank, device);
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence, ready(" BLANK CHECK device: ", 4, {blank}, box)));
  Step auto_blank = blank;
  auto_blank.argument = device::Selector{1};
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence,
                              ready(" AUTO: ", 2,
                                    {auto_blank, step(14, {"Programming array fuses now ..."}, Op::Program, device),
                                     step(16, {"Verifying array fuses now ..."}, Op::Verify, device),
                                     step(18, {"Security fuse blow now ..."}, Op::Security, device)},
                                    box)));
  // D: the part read into the work copy and listed in JEDEC form; the buffer is untouched.
  set.screens.push_back(entry(Screen::Display, Flow::JedecDisplay, screen(box, "", "", {step(0, {}, Op::Read, {})})));
  set.rule.suffix = "  ";
  set.rule.lf_leaves = false;
  set.rule.recalibrate = true;
}

namespace {

// A fuse-link module's security result 3: the part did not match the buffer before the
// security link, which it then did not blow; the module says so.
constexpr int kSecurityUnproven = 3;
Outcome security_unproven(int row = 0) {
  Outcome o = with(failure(kSecurityUnproven, kSecurityUnproven, ""), &Outcome::device_report);
  o.row = row;
  return o;
}

}  // namespace

// PHD48N22: prompt frames with the titles coloured over their width, the module's
// error_at_pterm for a failing step, "  Ok" for a passing one.
void fuse_map_members::phd48n22(ScreenSet& set) {
  const auto w = upper_right(10, 23, 45, TitleForm::ColouredWidth);
  const Report own = outcomes({ok_text("  Ok"), with(any_failure(""), &Outcome::device_report)});
  const Step program = to_work(step(12, spaced_mono("Programming array fuses now... "), Op::Program, own));
  const Step verify = to_work(step(14, spaced_mono("Verifying array fuses now... "), Op::Verify, own));
  Step blank = to_work(step(12, spaced_mono("Blank checking array fuses now... "), Op::Blank, own));
  const auto security = [](int row, std::string failed, int colour_to) {
    return step(row, spaced_mono("Security fuse blow now... "), Op::Security,
                outcomes({ok_text("  Ok"), security_unproven(), any_failure(std::move(failed), colour_to)}));
  };
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, ready(" PROGRAM : ", 0, {program, verify}, w)));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence, ready(" VERIFY with buffer : ", 3, {on_row(verify, 12)}, w)));
  ScreenDesc read_screen = ready(" READ to buffer : ", 1, {link_read(spaced_mono("Reading array fuses now..."))}, w);
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence, ready(" BLANK CHECK device : ", 4, {blank}, w)));
  set.screens.push_back(
      entry(Screen::Security, Flow::Sequence, ready(" SECURITY fuse blow : ", 5, {security(12, " failed ! ", 50)}, w)));
  blank.after = {Op::ToWork};
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence,
                              ready(" AUTO : ", 2,
                                    {blank, on_row(program, 14), on_row(verify, 16), security(18, "failed !", 48)},
                                    w)));
}

namespace {

// The security step of the fuse-link PALs: the security fuse, then a verify that must
// fail (the verify's code decides: 0 the part still matches the buffer).
Step security_by_failing_verify(int row, device::OpArgument verify_level, Outcome failed, Outcome ok) {
  Step s = step(row, {"Security fuse blow now..."}, Op::Security,
                outcomes({security_unproven(ok.row), std::move(ok), std::move(failed)}));
  s.chain = Chain{Op::Verify, verify_level, 0, 0};
  return s;
}
Outcome passed_when_nonzero(int row = 0, int column = 41) {
  Outcome o{1, INT_MAX, "  Ok", row, column};
  return o;
}

}  // namespace

// PAL16L8D: prompt frames with the titles coloured over their width; the module's
// show_error for a failing step.
void fuse_map_members::pal16l8d(ScreenSet& set) {
  const auto w = upper_right(10, 23, 45, TitleForm::ColouredWidth);
  const auto own = [](int failure_row) {
    return outcomes({ok_text("  Ok"), at_row(with(any_failure(""), &Outcome::device_report), failure_row)});
  };
  const Step program = to_work(step(12, {"Programming array fuses now..."}, Op::Program, own(13)));
  const Step verify = to_work(step(14, {"Verifying array fuses now..."}, Op::Verify, own(16)));
  Step blank = to_work(step(12, {"Blank checking array fuses now..."}, Op::Blank, own(13)));
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, ready(" PROGRAM : ", 0, {program, verify}, w)));
  Step verify_alone = on_row(verify, 12);
  verify_alone.report = own(13);
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence, ready(" VERIFY with buffer : ", 3, {verify_alone}, w)));
  ScreenDesc read_screen = ready(" READ to buffer : ", 1, {link_read({"Reading array fuses now..."})}, w);
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence, ready(" BLANK CHECK device : ", 4, {blank}, w)));
  set.screens.push_back(entry(
      Screen::Security, Flow::Sequence,
      ready(" SECURITY fuse blow : ", 5,
            {to_work(security_by_failing_verify(12, {}, failure(0, 0, "failed !", 48), passed_when_nonzero()))}, w)));
  blank.after = {Op::ToWork};
  Step auto_program = on_row(program, 14), auto_verify = on_row(verify, 16);
  auto_verify.report = own(13);
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      ready(" AUTO : ", 2,
            {blank, auto_program, auto_verify,
             security_by_failing_verify(18, {}, failure(0, 0, "failed !", 48), passed_when_nonzero())},
            w)));
}

// TICPAL16L8: the two verify passes (VHH 125, then 75), each under "PASS  " and its
// number, each passing one signalled; security by a verify at the base level that
// must fail.
void fuse_map_members::ticpal16l8(ScreenSet& set) {
  const WindowDesc w = kWindow;
  const auto own = [](int failure_row) {
    return outcomes({ok_text("  Ok"), at_row(with(any_failure(""), &Outcome::device_report), failure_row)});
  };
  // Pass i from `first_row`: its text, "PASS  i", "  Ok", the report.
  const auto pass = [](int i, int first_row) {
    Outcome ok = at_row(ok_text("  Ok"), first_row + 2);
    ok.signal = true;
    Step s = step(first_row, {"Verifying array fuses now..."}, Op::Verify,
                  outcomes({ok, at_row(with(any_failure(""), &Outcome::device_report), first_row + 3)}),
                  device::Level{i});
    s.caption = "PASS  " + std::to_string(i);
    return s;
  };
  const Step program = to_work(step(12, {"Programming array fuses now..."}, Op::Program, own(13)));
  ScreenDesc prog = ready(" PROGRAM :", 0, {program, pass(1, 14), pass(2, 17)}, w);
  prog.success_signal = false;
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, prog));
  Step first = to_work(pass(1, 12));
  ScreenDesc verify = ready(" VERIFY with buffer:", 3, {first, pass(2, 15)}, w);
  verify.success_signal = false;
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence, verify));
  ScreenDesc read_screen = ready(" READ to buffer:", 1, {link_read({"Reading array fuses now..."})}, w);
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));
  const Step blank = to_work(step(12, {"Blank checking array fuses now..."}, Op::Blank, own(13)));
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence, ready(" BLANK CHECK device:", 4, {blank}, w)));
  set.screens.push_back(entry(
      Screen::Security, Flow::Sequence,
      ready(" SECURITY fuse blow : ", 5,
            {security_by_failing_verify(12, device::Level{0}, failure(0, 0, "failed !"), passed_when_nonzero())},
            upper_right(10, 23, 45, TitleForm::Box))));
  Step auto_program = on_row(program, 14);
  auto_program.report = own(15);
  Outcome failed_at_68 = at_row(failure(0, 0, "failed !"), 22);
  failed_at_68.column = 68;
  set.screens.push_back(entry(
      Screen::Auto, Flow::Sequence,
      ready(" AUTO :", 2,
            {blank, auto_program, pass(1, 16), pass(2, 19),
             security_by_failing_verify(22, device::Level{0}, failed_at_68, passed_when_nonzero(22, 68))},
            w)));
  set.rule.lf_leaves = false;
  set.adaptor = AdaptorRule::Programmer2;
}

namespace {

void no_security_fuse(Desk& desk, const ScreenDesc& desc, const std::string& press_key) {
  OperationScreen screen(desk, desc.window);
  screen.open(desc.title);
  screen.put(11, 41, "There is no security fuse here", kWindowAttr);
  screen.put(13, 41, press_key, kWindowAttr);
  screen.wait_key();
  screen.close();
}

}  // namespace

void fuse_map_members::bipolar(ScreenSet& set, const BipolarForm& f) {
  const WindowDesc w = upper_right(10, 23, 45, TitleForm::ColouredWidth);
  const auto text = [&](std::string t) { return f.plain_mono ? StepText{t, t} : trimmed_mono(std::move(t)); };
  const Report own = outcomes({ok_text("  Ok"), with(any_failure(""), &Outcome::device_report)});
  const auto fuse_step = [&](int row, const char* t, Op op) { return to_work(step(row, text(t), op, own)); };
  const Step blank = fuse_step(12, "Blank checking all fuses now... ", Op::Blank);
  const Step program = fuse_step(12, "Programming all fuses now... ", Op::Program);
  const Step verify = fuse_step(14, "Verifying all fuses now... ", Op::Verify);
  Step verify_after_program = verify;
  verify_after_program.wait_before_ms = f.pause_ms;
  set.screens.push_back(entry(Screen::Program, Flow::Sequence,
                              screen(w, " PROGRAM : ", "Ready to program (Y/<CR>)?", {program, verify_after_program})));
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence,
                              screen(w, " VERIFY with buffer : ", "Ready to verify (Y/<CR>)?", {on_row(verify, 12)})));
  Step read = to_work(step(12, text("Reading all fuses now..."), Op::Read, outcomes({ok_text("  Ok"), go_on()})));
  read.after = {Op::FromWork};
  ScreenDesc read_screen = screen(w, " READ to buffer : ", "Ready to read (Y/<CR>)?", {read});
  read_screen.panel = Panel::OnSuccess;
  read_screen.clear_first = 12;
  read_screen.clear_last = 16;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));
  set.screens.push_back(
      entry(Screen::Blank, Flow::Sequence, screen(w, " BLANK CHECK device : ", "Ready to check (Y/<CR>)?", {blank})));

  std::vector<Outcome> security_results{ok_text("  Ok")};
  if (f.refused_code)
    security_results.push_back(with(failure(f.refused_code, f.refused_code, ""), &Outcome::device_report));
  const auto security = [&](int row, const char* t, std::string failed, int colour_to) {
    std::vector<Outcome> results = security_results;
    results.push_back(any_failure(std::move(failed), colour_to));
    return step(row, text(t), Op::Security, outcomes(std::move(results)));
  };
  std::vector<Step> autos{blank, on_row(program, 14), on_row(verify, 16)};
  autos[1].wait_before_ms = autos[2].wait_before_ms = f.pause_ms;
  if (f.every_type_secured || !f.secured_types.empty()) {
    Step blow = security(18, "Blowing security fuse now... ", "  Error ", 48);
    blow.only_types = f.secured_types;
    autos.push_back(blow);
  }
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, screen(w, " AUTO : ", "Ready to start (Y/<CR>)?", autos)));

  ScreenDesc blow = screen(w, " SECURITY fuse blow : ", "Ready to blow (Y/<CR>)?",
                           {security(12, f.plain_mono ? "Blowing security fuse now... " : "Blowing security fuse now...",
                                     f.security_failed, f.security_failed_to)});
  blow.clear_first = 12;
  blow.clear_last = 16;
  ScreenEntry security_entry = entry(Screen::Security, Flow::Own, blow);
  security_entry.own = [blow, f](Desk& desk) {
    const bool fused = f.every_type_secured || std::find(f.secured_types.begin(), f.secured_types.end(), desk.type()) !=
                                                   f.secured_types.end();
    if (fused)
      sequence_manu(desk, blow);
    else
      no_security_fuse(desk, blow, f.press_key);
  };
  set.screens.push_back(std::move(security_entry));
}

ScreenSet fuse_map_set(const std::vector<SetChange>& changes) {
  ScreenSet set;
  set.name = "fuse-map";
  for (const SetChange& change : changes) change(set);
  for (ScreenEntry& e : set.screens) {
    e.desc.rule = set.rule;
    e.desc.adaptor = set.adaptor;
  }
  return set;
}

}  // namespace operations
