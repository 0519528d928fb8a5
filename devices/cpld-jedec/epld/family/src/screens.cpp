// The operation screens of the classic EPLD programs (ep1810-epld, ep324-epld,
// ep1210-epld): prompt frames at rows 10-23 with the title coloured over its width, the
// fuse map copied into the work buffer before each operation and back after a read,
// and each program's reporter for the results: ep1810-epld and ep1210-epld write their
// own "  Ok" and hand failures to the module; ep324-epld hands every result to the
// module, 4 being its success.
#include "catalog/names.hpp"
#include "epld_family/screens.hpp"

#include "operations/desc_helpers.hpp"

namespace epld_family {

using namespace operations;
using namespace operations::desc;

namespace {

const WindowDesc kWindow = upper_right(10, 23, 45, TitleForm::ColouredWidth);

Step work_step(int row, std::string colour, std::string mono, Op op, Report report) {
  Step s = step(row, StepText{std::move(colour), std::move(mono)}, op, std::move(report));
  s.before.push_back(Op::ToWork);
  return s;
}

ScreenDesc prompt_screen(std::string title, int op, std::vector<Step> steps) {
  ScreenDesc s = screen(kWindow, std::move(title), "", std::move(steps));
  s.prompt_op = op;
  return s;
}

Report device_failures() {
  const Outcome failed = with(any_failure(""), &Outcome::device_report);
  return outcomes({ok_text("  Ok"), failed});
}

struct EpldForm {
  Report result = device_failures();       // a step's result below it
  Report read_result = device_failures();  // the read step's
  bool security = true;
  ListingDesc listing;
};

using FormRow = catalog::Change<EpldForm>;

const FormRow kForms[] = {
    {.names = "ep1810-epld",
     .apply =
         [](EpldForm& f) {
           f.read_result.outcomes[1].row = 15;
           f.listing.fuse_line = "L%05u ";
           f.listing.wrap_after = 70;
           f.listing.continuation = "       ";
           f.listing.read_error_code = 5;
           f.listing.pause_before_ms = 1000;
           f.listing.read_error = " Device error & can't display device content ! ";
         }},
    {.names = "ep1210-epld",
     .apply = [](EpldForm& f) { f.read_result = outcomes({Outcome{INT_MIN, INT_MAX, "  Ok"}}); }},
    {.names = "ep324-epld",
     .apply =
         [](EpldForm& f) {
           Outcome failed = with(any_failure(""), &Outcome::device_report);
           failed.beep = false;  // op_result beeps
           f.result = outcomes({Outcome{4, 4, "  OK"}, failed});
           f.read_result = f.result;
           f.security = false;
           f.listing.fuse_line = "L%05u ";
           f.listing.wrap_after = 60;
           f.listing.read_ok_when_nonzero = true;
           f.listing.read_error = " Device error & can't display device content ! ";
         }},
};

}  // namespace

ScreenSet epld_screens(std::string_view deliverable) {
  ScreenSet set;
  set.name = "classic EPLD";
  EpldForm f;
  f.listing.wrong_adaptor = " The PAC inserted is not correct ! ";
  catalog::apply_changes<EpldForm>(kForms, deliverable, f);
  const Step program =
      work_step(12, "Programming array fuses now... ", "Programming array fuses now...", Op::Program, f.result);
  const Step verify = work_step(14, "Verifying array fuses now... ", "Verifying array fuses now...", Op::Verify, f.result);
  set.screens.push_back(entry(Screen::Program, Flow::Sequence, prompt_screen(" PROGRAM : ", 0, {program, verify})));

  const Step verify_only =
      work_step(12, "Verifying array fuses now... ", "Verifying array fuses now ...", Op::Verify, f.result);
  set.screens.push_back(entry(Screen::Verify, Flow::Sequence, prompt_screen(" VERIFY with buffer : ", 3, {verify_only})));

  Step read = work_step(12, "Reading array fuses now...", "Reading array fuses now ...", Op::Read, f.read_result);
  read.after = {Op::FromWork};
  ScreenDesc read_screen = prompt_screen(" READ to buffer : ", 1, {read});
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));

  Step blank = work_step(12, "Blank checking array fuses now... ", "Blank checking array fuses now ...", Op::Blank,
                         f.result);
  set.screens.push_back(entry(Screen::Blank, Flow::Sequence, prompt_screen(" BLANK CHECK device : ", 4, {blank})));

  const Report security_result = outcomes({ok_text("  Ok"), any_failure(" failed ! ", 50)});
  const Step security = step(12, StepText{"Security fuse blow now... ", "Security fuse blow now ..."}, Op::Security,
                             security_result);
  if (f.security)
    set.screens.push_back(entry(Screen::Security, Flow::Sequence, prompt_screen(" SECURITY fuse blow : ", 5, {security})));

  // AUTO: blank check (the fuse map copied again after it), program, verify, and the
  // security fuse where the part has one.
  blank.after = {Op::ToWork};
  std::vector<Step> autos = {blank, on_row(program, 14), on_row(verify, 16)};
  if (f.security) {
    Step blow = on_row(security, 18);
    blow.report = outcomes({ok_text("  Ok"), at_row(any_failure("failed !", 48), 19)});
    autos.push_back(blow);
  }
  set.screens.push_back(entry(Screen::Auto, Flow::Sequence, prompt_screen(" AUTO : ", 2, autos)));
  ScreenEntry display =
      entry(Screen::Display, Flow::JedecDisplay, screen(kWindow, "", "", {step(0, {}, Op::Read, {}, device::SocketRow{.row = -1})}));
  display.listing = f.listing;
  set.screens.push_back(display);
  for (ScreenEntry& e : set.screens) {
    e.desc.rule = set.rule;
    e.desc.adaptor = set.adaptor;
  }
  return set;
}

}  // namespace epld_family
