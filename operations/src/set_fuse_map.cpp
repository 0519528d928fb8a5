// The fuse-map set: lsi1000-cpld (with lsi2000-cpld, lsi3000-cpld and gal26cv12-pld's
// read, auto and blank check), pml2852-pld, cy7c330-pld, ticpal16l8.
#include "desc_helpers.hpp"
#include "catalog/names.hpp"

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

ScreenDesc ready(std::string title, int op, std::vector<Step> steps, WindowDesc window = kWindow) {
  ScreenDesc s = screen(window, std::move(title), "", std::move(steps));
  s.prompt_op = op;
  return s;
}

void add_lsi(ScreenSet& set, bool all_screens) {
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
  if (!all_screens) return;

  Step erase = step(12, spaced_mono("Erasing now ..."), Op::Erase, opr);
  erase.chain = Chain{Op::Blank, {}, 1, 1, true};
  set.screens.push_back(entry(Screen::Erase, Flow::Sequence, ready(" ERASE : ", 6, {erase})));
}

void add_pml(ScreenSet& set) {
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
}

void add_cy7c330(ScreenSet& set) {
  const WindowDesc box = upper_right(10, 23, 45, TitleForm::Box);
  // The device module's reporter writes every result and beeps itself.
  Outcome failed = with(any_failure(""), &Outcome::device_report);
  failed.beep = false;
  const Report device = outcomes({with(go_on(0, 0), &Outcome::device_report), failed});
  Step read = step(12, {"Reading array fuses now ..."}, Op::Read, device);
  read.after = {Op::FromWork};
  ScreenDesc read_screen = ready(" READ to buffer : ", 1, {read}, box);
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));
  set.screens.push_back(
      entry(Screen::Verify, Flow::Sequence,
            ready(" VERIFY with buffer: ", 3, {step(12, {"Verifying array fuses now ..."}, Op::Verify, device)}, box)));
  set.screens.push_back(entry(
      Screen::Security, Flow::Sequence,
      ready(" SECURITY fuse blow: ", 5, {step(12, {"Security fuse blow now ..."}, Op::Security, device)}, box)));
}

using MemberRow = catalog::Change<ScreenSet>;

// The screens and prompt rules of the set's members (ticpal16l8's screens are versions of
// its own).
const MemberRow kMembers[] = {
    {.names = "lsi1000-cpld lsi2000-cpld lsi3000-cpld", .apply = [](ScreenSet& set) { add_lsi(set, true); }},
    {.names = "gal26cv12-pld", .apply = [](ScreenSet& set) { add_lsi(set, false); }},
    {.names = "pml2852-pld", .apply = add_pml},
    {.names = "cy7c330-pld",
     .apply =
         [](ScreenSet& set) {
           add_cy7c330(set);
           set.rule.suffix = "  ";
           set.rule.lf_leaves = false;
           set.rule.recalibrate = true;
         }},
    {.names = "ticpal16l8",
     .apply =
         [](ScreenSet& set) {
           set.rule.lf_leaves = false;
           set.adaptor = AdaptorRule::Programmer2;
         }},
};

}  // namespace

ScreenSet fuse_map_set(std::string_view deliverable) {
  ScreenSet set;
  set.name = "fuse-map";
  catalog::apply_changes<ScreenSet>(kMembers, deliverable, set);
  for (ScreenEntry& e : set.screens) {
    e.desc.rule = set.rule;
    e.desc.adaptor = set.adaptor;
  }
  return set;
}

}  // namespace operations
