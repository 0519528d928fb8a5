#include "eprom_gang_family/menu_frame.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace eprom_gang_family {

void clear_area(operations::OperationScreen& screen, int first_row, int first_column) {
  screen.console().clscrn(first_row, first_column, 22, kLastColumn);
  screen.console().put_color(first_row, first_column, 22, kLastColumn, operations::kWindowAttr.colour);
}

void prompt_loop(operations::Desk& desk, const PromptSpec& spec,
                 const std::function<bool(operations::OperationScreen&, std::uint16_t key)>& answer) {
  operations::OperationScreen screen(desk, spec.window);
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
    const int first = spec.window.first_column();
    clear_area(screen, kStatusRow, first);
    if (spec.labels) spec.labels(screen);
    if (const std::string name = spec.partless ? spec.partless() : ""; !name.empty()) {
      int row = kStatusRow;
      for (const std::string& line : no_part_lines(name)) screen.put(row++, first, line, kFailed);
      screen.errbeep();
      continue;
    }
    if (spec.adaptor_check && !screen.adaptor_ok(kStatusRow, "The PAC inserted is not correct ! ")) continue;
    if (told_over_current(screen, first, spec.over_current)) continue;
    if (answer(screen, std::uint16_t(std::toupper(screen.key() & 0xFF)))) return;
  }
}

std::array<std::string, 3> no_part_lines(std::string_view name) {
  std::string n(name);
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return {"No simulated part for", n + ":", "refused on the simulator"};
}

std::function<bool()> over_current_test(shell::Program& program) {
  return [&program] { return program.port() && program.port()->pins.current_test(); };
}

bool told_over_current(operations::OperationScreen& screen, int column, const std::function<bool()>& test) {
  if (!test || !test()) return false;
  screen.put(kStatusRow, column, "Over current ! ", kOverCurrent);
  screen.errbeep();
  return true;
}

void speed_window(operations::Desk& desk, const SpeedWindow& form, int maker,
                  const std::function<void(int code)>& choose) {
  operations::OperationScreen screen(desk, operations::upper_right(10, 23, 45));
  console::Console& c = screen.console();
  c.put_color(10, 40, 23, 79, 63);
  c.window(10, 40, 23, 79);
  screen.put(10, 45, " PGM SPEED,ALGO : ", operations::kTitleAttr);
  for (std::size_t i = 0; i < form.lines.size(); ++i) screen.put(11 + int(i), kFirstColumn, form.lines[i], kFinished);
  if (std::find(form.fixed_makers.begin(), form.fixed_makers.end(), maker) != form.fixed_makers.end()) {
    c.attrib(22, kFirstColumn, form.fixed.c_str(), 175, 112);
    c.cursor_off();
    c.getkey();
    c.cursor_on();
    screen.close();
    return;
  }
  for (;;) {
    c.clscrn(22, kFirstColumn, 22, kLastColumn);
    screen.put(22, kFirstColumn, form.prompt, kFinished);
    c.locate(22, kFirstColumn + int(form.prompt.size()) + (form.prompt.back() == ' ' ? 0 : 1));
    for (;;) {
      const std::uint16_t key = c.getkey();
      if (key == 0x0D || key == 0x0A || key == 0x1B) {
        screen.close();
        return;
      }
      const std::size_t at = key > 0xFF ? std::string::npos : form.keys.find(char(key));
      if (at == std::string::npos || at >= form.codes.size()) continue;
      c.echo_putch(std::uint8_t(key));
      choose(form.codes[at]);
      break;
    }
  }
}

void byte_lines(operations::Desk& desk, std::uint32_t address, std::uint32_t lines, std::uint32_t devsize,
                const std::function<std::uint8_t(std::uint32_t)>& read, const ByteLineForm& form) {
  console::Console& c = desk.console;
  const auto pause = [&] {
    if (form.pause_ms) c.waitms(form.pause_ms);
  };
  for (std::uint32_t n = 0; n < lines && address < devsize; ++n) {
    char text[16];
    std::snprintf(text, sizeof text, form.address_format, static_cast<unsigned long>(address & form.address_mask));
    c.vid_puts(text);
    std::string chars;
    for (int i = 0; i < 16; ++i, ++address) {
      const std::uint8_t b = address < devsize ? read(address) : 0xFF;
      std::snprintf(text, sizeof text, "%02hX ", static_cast<unsigned short>(b));
      c.vid_puts(text);
      if (i == 7) c.vid_puts("--");
      chars += b < 0x20 || b > 0x7E ? '.' : char(b);
    }
    c.vid_puts(chars);
    if (form.pause_first) pause();
    if (desk.keys.key_pending() && desk.keys.read_key(0) == 0x1B) break;
    if (!form.pause_first) pause();
  }
}

bool Differences::add(std::string_view entry) {
  console::Console& c = screen_.console();
  if (count_++ == 0) {
    screen_.errbeep();
    c.clscrn(0, 0, 24, 79);
    c.put_color(0, 0, 24, 79, 63);
    c.locate(0, 0);
    c.vid_puts(form_.heading);
    c.vid_puts("Press <ESC> to terminate display\n");
    c.vid_puts(std::string(32, '-') + "\n");
  }
  c.vid_puts(entry);
  if (form_.entry_wait_ms) c.waitms(form_.entry_wait_ms);
  if (++in_line_ == 3) {
    c.vid_puts("\n");
    if (form_.line_wait_ms) c.waitms(form_.line_wait_ms);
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
  screen_.put(kStatusRow, kFirstColumn, form_.status, kFinished);
  screen_.put(13, kFirstColumn, form_.ok, kFinished);
  screen_.success();
  return false;
}

}  // namespace eprom_gang_family
