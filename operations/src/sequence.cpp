#include "operations/sequence.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "operations/gang_report.hpp"

namespace operations {

namespace {

void refresh_panel(OperationScreen& screen, const ScreenDesc& desc) {
  Desk& desk = screen.desk();
  if (desc.zone_end_before_panel) desk.device.operate(device::Op::ZoneEnd, {});
  if (desc.panel_with_status && desk.stat_zone) desk.stat_zone();
  desk.refresh_panel();
}

// The memory size the part reports, shown on the first work row; it ends the zone.
void read_size(OperationScreen& screen) {
  Desk& desk = screen.desk();
  const int size = desk.device.operate(device::Op::SizeRead, {});
  if (size <= 0) return;
  char text[48];
  std::snprintf(text, sizeof text, "READ EPROM SIZE : %d K EPROM", size / 1024);
  const int row = screen.window().first_work_row();
  screen.put(row, 41, text, kWindowAttr);
  screen.console().put_color(row, screen.window().first_column(), row, screen.window().last_column(), kTitleColour);
  if (desk.set_device_end) desk.set_device_end(std::uint32_t(size) - 1);
}

const StepText& text_of(const ScreenDesc& desc, const std::vector<Step>& steps, std::size_t i, std::uint16_t key) {
  const char upper = char(std::toupper(key & 0xFF));
  for (const KeyTexts& k : desc.key_texts)
    if (k.key == upper && i < k.texts.size()) return k.texts[i];
  return steps[i].text;
}

device::OpArgument argument_of(const Step& step, std::uint16_t key) {
  switch (step.argument_kind) {
    case Argument::Row: return device::SocketRow{step.row};
    case Argument::Key: return device::Key{std::uint16_t(std::toupper(key & 0xFF))};
    case Argument::Fixed: break;
  }
  return step.argument;
}

// The gang adaptor's headings: the algorithm line and the socket of each column.
void socket_headers(OperationScreen& screen, Headers headers) {
  if (headers == Headers::None) return;
  const Desk& desk = screen.desk();
  const int sockets = headers == Headers::AllSockets ? GangLayout{}.sockets : 1;
  if (desk.socket_label) GangReport(screen.console(), 0).headings(sockets, desk.socket_label());
  else GangReport(screen.console(), 0).headings(sockets);
}

// The step's question, when its probe asks for one; false when the answer declines.
bool question_accepted(OperationScreen& screen, const Step& step, const StepText& text) {
  if (!step.question) return true;
  Desk& desk = screen.desk();
  const StepQuestion& q = *step.question;
  if (desk.device.operate(q.probe.op, q.probe.argument) == 0) return true;
  const int lines = int(q.lines.size());
  const int first = std::min(step.row + 1, screen.window().bottom - lines);
  for (int i = 0; i < lines; ++i) screen.put(first + i, step.column, q.lines[std::size_t(i)], kWindowAttr);
  if (lines > 0) screen.console().locate(first + lines - 1, step.column + int(q.lines.back().size()));
  const int key = screen.console().getkey() & 0xFF;
  screen.clear_rows(first, first + lines - 1);
  if (first <= step.row) screen.running(step.row, step.column, text);
  return key == 'Y' || key == 'y';
}

}  // namespace

Confirm confirm(OperationScreen& screen, const ScreenDesc& desc) {
  if (desc.prompt_op >= 0) {
    switch (ready_prompt(screen, desc.prompt_op, desc.rule, desc.adaptor)) {
      case Ready::Go:
        socket_headers(screen, desc.headers);
        return Confirm::Go;
      case Ready::Leave: return Confirm::Leave;
      case Ready::Again: return Confirm::Again;
    }
  }
  const Answer answer = screen.ask(desc.prompt, desc.rule);
  if (desc.clear_every_key_first) screen.clear_rows(desc.clear_every_key_first, desc.clear_every_key_last);
  if (answer == Answer::Leave) return Confirm::Leave;
  if (answer == Answer::Again) {
    if (desc.other_key_call) screen.desk().device.operate(desc.other_key_call->op, desc.other_key_call->argument);
    return Confirm::Again;
  }
  if (desc.ledoff_on_go) screen.ledoff();
  if (desc.blank_before) screen.console().clscrn(18, 41, 18, 62);
  if (desc.clear_first)
    screen.clear_rows(desc.clear_first, desc.clear_last);
  else
    screen.clear_work();
  if (desc.recolour_first) screen.recolour_rows(desc.recolour_first, desc.recolour_last);
  if (!screen.adaptor_ok(screen.window().first_work_row(), desc.wrong_adaptor, desc.adaptor))
    return Confirm::WrongAdaptor;
  if (desc.size_read) read_size(screen);
  socket_headers(screen, desc.headers);
  return Confirm::Go;
}

StepRun run_step(OperationScreen& screen, const Step& step, const StepText& text, std::uint16_t key) {
  Desk& desk = screen.desk();
  if (step.part) {
    desk.parts.Choice = *step.part;
    if (desk.parts.GetMargine) desk.parts.GetMargine();
  }
  if (step.wait_before_ms) screen.console().waitms(step.wait_before_ms);
  screen.running(step.row, step.column, text);
  if (!step.caption.empty()) screen.put(step.row + 1, step.column, step.caption, kWindowAttr);
  StepRun run;
  if (!question_accepted(screen, step, text)) {
    Report declined;
    declined.outcomes = {any_failure(step.question->declined)};
    run.code = 1;
    run.shown = show_result(screen, step.row, declined, run.code);
    screen.ledoff();
    return run;
  }
  for (device::Op op : step.before) desk.device.operate(op, {});
  std::optional<GangReport> report;
  run.code = desk.device.operate(step.op, with_report(argument_of(step, key), report, screen.console()));
  if (step.chain && step.chain->after(run.code)) run.code = desk.device.operate(step.chain->op, step.chain->argument);
  if (!step.after_on_success || run.code == 0)
    for (device::Op op : step.after) desk.device.operate(op, {});
  screen.finished(step.row, step.column, text);
  run.shown = show_result(screen, step.row, step.report, run.code);
  // A lit LED tells that the last operation succeeded, also after an earlier step lit it.
  if (run.shown.stop && run.code != 0) screen.ledoff();
  return run;
}

RunResult run_steps(OperationScreen& screen, const ScreenDesc& desc, const std::vector<Step>& steps,
                    std::uint16_t key) {
  RunResult result;
  int previous = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (step.only_type && *step.only_type != screen.desk().type()) continue;
    if (!step.only_types.empty() &&
        std::find(step.only_types.begin(), step.only_types.end(), screen.desk().type()) == step.only_types.end())
      continue;
    const Desk& desk = screen.desk();
    if (step.ends_with_option && desk.device_option && desk.device_option() == *step.ends_with_option) break;
    if (step.only_after) {
      if (previous < step.only_after->first || previous > step.only_after->second) continue;
      if (!step.keeps_rows) screen.clear_rows(step.row, screen.window().bottom - 1);
    }
    const StepRun run = run_step(screen, step, text_of(desc, steps, i, key), key);
    previous = run.code;
    result.skip_panel = result.skip_panel || run.shown.skip_panel;
    if (run.shown.stop) {
      if (step.on_stop) screen.desk().device.operate(step.on_stop->op, step.on_stop->argument);
      result.failed = true;
      break;
    }
  }
  return result;
}

void after_run(OperationScreen& screen, const ScreenDesc& desc, const RunResult& result) {
  if (!result.failed && desc.success_signal) screen.success();
  const bool panel = (desc.panel == Panel::OnSuccess && !result.failed) ||
                     ((desc.panel == Panel::AfterSteps || desc.panel == Panel::AfterAnyKey) && !result.skip_panel);
  if (panel) refresh_panel(screen, desc);
}

namespace {

// The screen's refusal, when the device module gives one: its lines, a BEL and a key.
bool refused(OperationScreen& screen, const ScreenDesc& desc) {
  if (!desc.refusal || screen.desk().device.operate(desc.refusal->call.op, desc.refusal->call.argument) == 0)
    return false;
  int row = screen.window().prompt_row();
  for (const std::string& line : desc.refusal->lines) screen.put(row++, screen.window().first_column(), line, kWindowAttr);
  screen.bel();
  screen.console().getkey();
  return true;
}

}  // namespace

void screen_loop(Desk& desk, const ScreenDesc& desc, const std::function<bool(OperationScreen&)>& go,
                 const std::function<bool(OperationScreen&)>& on_open) {
  OperationScreen screen(desk, desc.window);
  screen.open(desc.title);
  if (desc.clear_on_open) screen.clear_rows(desc.window.top + 1, desc.window.bottom - 1);
  for (const ScreenLine& l : desc.lines) screen.put(l.row, desc.window.first_column(), l.text, kWindowAttr);
  if (!refused(screen, desc) && (!on_open || on_open(screen))) {
    for (;;) {
      const Confirm c = confirm(screen, desc);
      if (c == Confirm::Leave) break;
      if (c == Confirm::Again && desc.panel == Panel::AfterAnyKey) refresh_panel(screen, desc);
      if (c == Confirm::Go && !go(screen)) return;
      if (c == Confirm::Go && desc.close_after_go) break;
    }
  }
  const WindowDesc& w = desc.window;
  screen.close_rows(desc.close_top >= 0 ? desc.close_top : w.top, desc.close_bottom >= 0 ? desc.close_bottom : w.bottom,
                    w.left, w.right);
}

void sequence_manu(Desk& desk, const ScreenDesc& desc, const SequenceHooks& hooks) {
  screen_loop(
      desk, desc,
      [&](OperationScreen& screen) {
        const int saved_choice = desk.parts.Choice;
        const RunResult result = run_steps(screen, desc, hooks.steps ? hooks.steps() : desc.steps, screen.key());
        if (desc.restore_choice) desk.parts.Choice = saved_choice;
        after_run(screen, desc, result);
        return true;
      },
      hooks.on_open);
}

}  // namespace operations
