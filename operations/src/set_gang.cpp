// The gang set (gal16v8-pld): the full-width window, ready_prompt, and operations that
// are given the gang report of their screen row for each socket's result.
#include "operations/desc_helpers.hpp"
#include "operations/gang_report.hpp"

namespace operations {

using namespace desc;

namespace {

// Beep and stop on the codes lo..hi; every other code goes on.
Report beep_on(int lo, int hi) { return outcomes({failure(lo, hi, ""), go_on()}); }
Report beep_on_failure() { return outcomes({go_on(0, 0), any_failure("")}); }

Step socket_step(int row, const char* label, Op op, Report report) {
  Step s = step(row, {label}, op, std::move(report));
  s.column = 1;
  s.argument_kind = Argument::Row;
  return s;
}

Step copied(Step s, bool before, bool after) {
  if (before) s.before.push_back(Op::ToWork);
  if (after) s.after.push_back(Op::ToWork);
  return s;
}

ScreenDesc gang_screen(std::string title, int op, std::vector<Step> steps, Headers headers = Headers::AllSockets) {
  ScreenDesc s = screen(full_width(), std::move(title), "", std::move(steps));
  s.prompt_op = op;
  s.headers = headers;
  s.clear_on_open = true;
  return s;
}

}  // namespace

ScreenSet gang_set(GangAuto form) {
  ScreenSet set;
  set.name = "gang";

  set.screens.push_back(entry(
      Screen::Program, Flow::Sequence,
      gang_screen(" PROGRAM: ", 0,
                  {copied(socket_step(14, "Program: ", Op::Program, beep_on(2, 2)), true, false),
                   copied(socket_step(15, "Verify: ", Op::Verify, beep_on(2, 3)), false, true)})));
  set.screens.push_back(
      entry(Screen::Verify, Flow::Sequence,
            gang_screen(" VERIFY with buffer: ", 3,
                        {copied(socket_step(14, "Verify: ", Op::Verify, beep_on_failure()), false, true)})));

  Report blank = outcomes({with(go_on(0, 0), &Outcome::bel), failure(2, 2, ""), with(go_on(1, 1), &Outcome::beep),
                           with(go_on(3, 3), &Outcome::beep), go_on()});
  Report erase = outcomes({with(go_on(0, 0), &Outcome::signal), any_failure("")});
  Report verify = outcomes({failure(2, 3, ""), with(go_on(), &Outcome::signal)});
  Report security = outcomes({with(go_on(0, 0), &Outcome::signal), any_failure("")});
  ScreenDesc autos = gang_screen(" AUTO : ", 2,
                                 {copied(socket_step(14, "Blank: ", Op::Blank, blank), true, true),
                                  socket_step(14, "Erase: ", Op::Erase, erase),
                                  copied(socket_step(15, "Program: ", Op::Program, outcomes({go_on()})), true, false),
                                  copied(socket_step(16, "Verify: ", Op::Verify, verify), false, true),
                                  socket_step(17, "Security: ", Op::Security, security)});
  if (form == GangAuto::SecurityBelowBox) autos.steps.push_back(socket_step(19, "Security: ", Op::Security, security));
  autos.success_signal = false;
  set.screens.push_back(entry(Screen::Auto, Flow::GangAuto, autos));

  // The read reports TEXTOOL 1 alone.
  Step read = step(14, {"Read: "}, Op::Read,
                   outcomes({at_row(ok_text(" OK ", GangLayout{}.ok_column(0)), 14), any_failure("")}));
  read.column = 1;
  read.argument_kind = Argument::Row;
  read.before = {Op::ToWork};
  read.after = {Op::FromWork};
  ScreenDesc read_screen = gang_screen(" READ to buffer: ", 1, {read}, Headers::FirstSocket);
  read_screen.panel = Panel::OnSuccess;
  set.screens.push_back(entry(Screen::Read, Flow::Sequence, read_screen));

  set.screens.push_back(
      entry(Screen::Blank, Flow::Sequence,
            gang_screen(" BLANK CHECK device: ", 4,
                        {copied(socket_step(14, "Blank: ", Op::Blank, beep_on_failure()), true, true)})));
  set.screens.push_back(entry(Screen::Erase, Flow::Sequence,
                              gang_screen(" ERASE: ", 6, {socket_step(14, "Erase: ", Op::Erase, beep_on_failure())})));
  set.screens.push_back(
      entry(Screen::Security, Flow::Sequence,
            gang_screen(" SECURITY fuse blow: ", 5,
                        {socket_step(14, "security: ", Op::Security, beep_on_failure())})));

  // The read for the listing writes no socket results (row -1).
  ScreenEntry display = entry(Screen::Display, Flow::JedecDisplay,
                              screen(full_width(), "", "", {step(0, {}, Op::Read, {}, device::SocketRow{-1})}));
  set.screens.push_back(display);
  return set;
}

}  // namespace operations
