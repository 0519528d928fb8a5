#include "eprom_gang_family/menu_frame.hpp"

#include <cctype>

namespace eprom_gang_family {

void clear_area(operations::OperationScreen& screen, int first_row, int first_column) {
  screen.console().clscrn(first_row, first_column, 22, kLastColumn);
  screen.console().put_color(first_row, first_column, 22, kLastColumn, operations::kWindowAttr.colour);
}

void prompt_loop(operations::Desk& desk, const PromptSpec& spec,
                 const std::function<void(operations::OperationScreen&, std::uint16_t key)>& answer) {
  operations::OperationScreen screen(desk, operations::upper_right(10, 23, 45, operations::TitleForm::ColouredWidth));
  screen.open(spec.title);
  if (spec.labels) spec.labels(screen);
  operations::PromptRule rule;
  rule.go_keys = spec.go_keys;
  for (;;) {
    const operations::Answer a = screen.ask(spec.prompt, rule);
    desk.key_flag() = 0;
    if (a == operations::Answer::Leave) {
      screen.ledoff();
      screen.close();
      return;
    }
    if (a == operations::Answer::Again) {
      if (spec.again) spec.again();
      continue;
    }
    screen.ledoff();
    clear_area(screen, kStatusRow, kFirstColumn);
    if (spec.labels) spec.labels(screen);
    if (spec.over_current && spec.over_current()) {
      screen.put(kStatusRow, kFirstColumn, "Over current ! ", kOverCurrent);
      screen.errbeep();
      continue;
    }
    answer(screen, std::uint16_t(std::toupper(screen.key() & 0xFF)));
  }
}

}  // namespace eprom_gang_family
