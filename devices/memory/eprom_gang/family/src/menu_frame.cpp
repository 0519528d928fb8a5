#include "eprom_gang_family/menu_frame.hpp"

#include <cctype>

namespace eprom_gang_family {

void clear_area(operations::OperationScreen& screen, int first_row, int first_column) {
  screen.console().clscrn(first_row, first_column, 22, kLastColumn);
  screen.console().put_color(first_row, first_column, 22, kLastColumn, operations::kWindowAttr.colour);
}

void prompt_loop(operations::Desk& desk, const PromptSpec& spec,
                 const std::function<bool(operations::OperationScreen&, std::uint16_t key)>& answer) {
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
    if (answer(screen, std::uint16_t(std::toupper(screen.key() & 0xFF)))) return;
  }
}

bool Differences::add(std::string_view entry) {
  console::Console& c = screen_.console();
  if (count_++ == 0) {
    screen_.errbeep();
    c.clscrn(0, 0, 24, 79);
    c.put_color(0, 0, 24, 79, 63);
    c.locate(0, 0);
    c.vid_puts("Error at :\n");
    c.vid_puts("Press <ESC> to terminate display\n");
    c.vid_puts(std::string(32, '-') + "\n");
  }
  c.vid_puts(entry);
  c.waitms(10);
  if (++in_line_ == 3) {
    c.vid_puts("\n");
    in_line_ = 0;
  }
  return !(desk_.keys.key_pending() && desk_.keys.read_key(0) == 0x1B);
}

bool Differences::finish() {
  console::Console& c = screen_.console();
  if (count_ > 0) {
    c.vid_puts("\n\nPress any key to back to main menu\n");
    c.getkey();
    c.clscrn(0, 0, 24, 79);
    c.put_color(0, 0, 24, 79, operations::kClosedAttr);
    return true;
  }
  screen_.put(kStatusRow, kFirstColumn, "Comparing now... ", kFinished);
  screen_.put(13, kFirstColumn, "Compare ok", kFinished);
  screen_.success();
  return false;
}

}  // namespace eprom_gang_family
