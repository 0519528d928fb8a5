#include "sram_selfprog_screens/window.hpp"

namespace sram_selfprog_screens {

void operation_window(operations::Desk& desk, std::string_view title, std::string_view prompt, const WindowForm& form,
                      const std::function<void(operations::OperationScreen&)>& run) {
  operations::OperationScreen screen(desk, operations::upper_right(11, 23, form.title_column));
  screen.open(title);
  for (;;) {
    const operations::Answer a = screen.ask(prompt);
    if (a == operations::Answer::Leave) break;
    if (a != operations::Answer::Go) continue;
    screen.ledoff();
    screen.clear_work();
    if (form.adaptor_check && !screen.adaptor_ok(13)) continue;
    run(screen);
  }
  screen.close();
}

operations::ScreenEntry own_screen(operations::Screen screen, const char* title, const char* prompt,
                                   const WindowForm& form,
                                   std::function<void(operations::OperationScreen&, operations::Desk&)> run) {
  operations::ScreenEntry e;
  e.screen = screen;
  e.flow = operations::Flow::Own;
  e.own = [title, prompt, form, run = std::move(run)](operations::Desk& desk) {
    operation_window(desk, title, prompt, form, [&](operations::OperationScreen& s) { run(s, desk); });
  };
  return e;
}

void Steps::error(int row, std::string_view text, std::uint32_t address) {
  const std::string format(text);
  screen_.error_text(row, kColumn, format.find('%') == std::string::npos ? text : screen_.format_address(format, address));
  screen_.errbeep();
}

}  // namespace sram_selfprog_screens
