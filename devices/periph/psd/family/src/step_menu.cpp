#include "psd_family/step_menu.hpp"

#include <cstdio>

#include "operations/screen.hpp"

namespace psd_family {
namespace {

using operations::Answer;
using operations::OperationScreen;
using operations::StepText;

constexpr operations::Attr kAlarm{0x4F, 0x70};
constexpr int kTitleColumn = 40;

std::string with_address(const std::string& format, std::uint32_t address) {
  char text[64];
  std::snprintf(text, sizeof text, format.c_str(), static_cast<unsigned long>(address));
  return text;
}

void error_line(OperationScreen& screen, int row, const std::string& text) {
  screen.error_text(row, kTextColumn, text, kTextColumn + int(text.size()) - 1);
}

// The steps in order; true when every one succeeded.
bool run_steps(OperationScreen& screen, const StepMenuForm& form, const StepRun& run) {
  const std::vector<AreaStep> steps = run.steps();
  int row = form.first_row;
  for (const AreaStep& step : steps) {
    screen.running(row, kTextColumn, StepText{step.progress});
    const int result = step.routine();
    screen.finished(row, kTextColumn, StepText{step.progress_done.empty() ? step.progress : step.progress_done});
    const bool stopped = result == 3 || (result == 1 && step.stoppable);
    if (stopped) {
      screen.put(row + 1, kTextColumn, "Terminated by User !", kAlarm);
      if (form.stop_rings_once)
        screen.bel();
      else
        screen.errbeep();
      return false;
    }
    screen.clear_rows(row, row);
    if (result != 0) {
      error_line(screen, row, with_address(step.error, run.fail_addr ? run.fail_addr() : 0));
      screen.errbeep();
      return false;
    }
    screen.put(row, kTextColumn, step.ok, operations::kWindowAttr);
    ++row;
  }
  return true;
}

}  // namespace

void show_counter(console::Console& console, std::uint32_t value) {
  char text[12];
  std::snprintf(text, sizeof text, "%05lX", static_cast<unsigned long>(value & 0xFFFFF));
  for (int i = 0; text[i]; ++i) console.display_ch(5, 72 + i, std::uint8_t(text[i]));
}

void step_menu(operations::Desk& desk, const StepMenuForm& form, const StepRun& run) {
  operations::WindowDesc w{form.top, form.bottom, 40, 79, kTitleColumn, operations::TitleForm::Attribute, true};
  OperationScreen screen(desk, w);
  screen.open(form.title);
  const int table_row = form.top + 2;
  if (!form.area_table.empty()) {
    screen.put(table_row, kTextColumn, kDashes, operations::kWindowAttr);
    for (std::size_t i = 0; i < form.area_table.size(); ++i)
      screen.put(table_row + 1 + int(i), kTextColumn, form.area_table[i], operations::kWindowAttr);
    screen.put(table_row + 1 + int(form.area_table.size()), kTextColumn, kDashes, operations::kWindowAttr);
  }
  for (;;) {
    const Answer a = screen.ask(form.prompt);
    if (a == Answer::Leave) break;
    if (a == Answer::Again) continue;
    screen.clear_rows(form.first_row, form.bottom - 1);
    if (form.counter) show_counter(desk.console, 0);
    if (!screen.adaptor_ok(form.first_row, operations::kWrongAdaptor, operations::AdaptorRule::Always, kTextColumn))
      continue;
    if (run.refusal) {
      if (const std::optional<std::string> refused = run.refusal()) {
        screen.put(form.first_row, kTextColumn, *refused, kAlarm);
        screen.errbeep();
        continue;
      }
    }
    if (!run_steps(screen, form, run)) continue;
    desk.device.ledon();
    screen.bel();
    if (form.new_checksum) desk.refresh_panel();
  }
  screen.close();
}

}  // namespace psd_family
