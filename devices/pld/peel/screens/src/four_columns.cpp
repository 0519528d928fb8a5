#include "pld_gang_screens/four_columns.hpp"

#include <cstdio>
#include <string>

namespace pld_gang_screens {

namespace {

std::string format(const char* form, int value) {
  char text[48];
  std::snprintf(text, sizeof text, form, value);
  return text;
}

// The fuse letter of a macrocell failure.
char letter(const peel::SocketRecord& r, const ErrorForm& form) {
  if (!form.letter_from_bits) return char('A' + (r.detail & 3));
  for (int i = 0; i < 4; ++i)
    if (r.detail >> (2 * i) & 1) return char('A' + i);
  return 'A';
}

// The highest bit of the pattern that is 0, or -1.
int signature_bit(int pattern) {
  for (int b = 7; b >= 0; --b)
    if (!(pattern >> b & 1)) return b;
  return -1;
}

}  // namespace

void socket_header(console::Console& console) {
  operations::put_text(console, kHeaderRow, 3, "# 4                # 3                # 2                # 1", kFinished);
}

void show_error(console::Console& c, int row, int column, const peel::SocketRecord& r, const ErrorForm& form) {
  using peel::FailKind;
  switch (r.kind) {
    case FailKind::Array:
      operations::put_text(c, row, column, form.at, kError);
      operations::put_text(c, row + 1, column, format(form.term, r.position), kFinished);
      operations::put_text(c, row + 2, column, format(form.line, r.detail), kFinished);
      return;
    case FailKind::Architecture:
      operations::put_text(c, row, column, form.at_macrocell, kError);
      operations::put_text(c, row, column + form.letter_offset, std::string(1, letter(r, form)), kError);
      operations::put_text(c, row + 1, column, format(form.macrocell, r.position + 1), kFinished);
      return;
    case FailKind::ZeroBit:
      operations::put_text(c, row, column, form.at, kError);
      operations::put_text(c, row + 1, column, "Zero bit fuse", kFinished);
      return;
    case FailKind::Signature: {
      char text[32];
      std::snprintf(text, sizeof text, "Byte #%d Bit %d", r.position, signature_bit(r.detail));
      operations::put_text(c, row, column, form.at, kError);
      operations::put_text(c, row + 1, column, "Signature Words", kFinished);
      operations::put_text(c, row + 2, column, text, kFinished);
      return;
    }
    case FailKind::None: return;
  }
}

void prompt_loop(operations::Desk& desk, const operations::WindowDesc& window, std::string_view title,
                 std::string_view prompt, const std::function<void(operations::OperationScreen&)>& steps) {
  operations::OperationScreen screen(desk, window);
  screen.open(title);
  for (;;) {
    const operations::Answer a = screen.ask(prompt);
    desk.key_flag() = 0;
    if (a == operations::Answer::Leave) {
      screen.ledoff();
      screen.close();
      return;
    }
    if (a == operations::Answer::Again) continue;
    screen.ledoff();
    screen.clear_rows(window.first_work_row(), window.last_work_row());
    if (!screen.adaptor_ok(kStepRow)) continue;
    steps(screen);
  }
}

}  // namespace pld_gang_screens
