#include "operations/screen.hpp"

#include "platform/keyboard.hpp"

#include <array>
#include <cstdio>

namespace operations {

namespace {
constexpr std::uint16_t kCr = 0x0D, kLf = 0x0A, kEsc = 0x1B;
}

void put_text(console::Console& c, int row, int column, std::string_view text, Attr attr) {
  if (c.profile().pair_order == console::PairOrder::MonoColour)
    c.attrib(row, column, text, attr.mono, attr.colour);
  else
    c.attrib(row, column, text, attr.colour, attr.mono);
}

void OperationScreen::put(int row, int column, std::string_view text, Attr attr) {
  put_text(console(), row, column, text, attr);
}

void OperationScreen::open(std::string_view title) {
  console::Console& c = console();
  const WindowDesc& w = window_;
  if (w.clear_on_entry) c.clscrn(w.top + 1, w.first_column(), w.bottom - 1, w.last_column());
  c.put_color(w.top, w.left, w.bottom, w.right, kWindowAttr.colour);
  switch (w.title) {
    case TitleForm::Box:
      c.drawbox(w.top, w.left, w.bottom, w.right, 0, title);
      break;
    case TitleForm::Attribute:
      c.window(w.top, w.left, w.bottom, w.right);
      put(w.top, w.title_column, title, kTitleAttr);
      break;
    case TitleForm::Band:
      c.window(w.top, w.left, w.bottom, w.right);
      c.put_color(w.top, w.title_column, w.top, w.band_last, kTitleColour);
      put(w.top, w.title_column, title, kTitleAttr);
      break;
    case TitleForm::ColouredWidth:
      c.window(w.top, w.left, w.bottom, w.right);
      put(w.top, w.title_column, title, kWindowAttr);
      c.put_color(w.top, w.title_column, w.top, w.title_column + int(title.size()) - 1, kTitleColour);
      break;
  }
  c.machine().present();
}

void OperationScreen::close_rows(int top, int bottom, int left, int right) {
  console().clscrn(top, left, bottom, right);
  console().put_color(top, left, bottom, right, kClosedAttr);
}

std::uint16_t OperationScreen::wait_key() {
  console().machine().present();
  for (;;) {
    // Every prompt clears the pending-key flag, whatever the key wait's form.
    if (const std::uint16_t k = desk_.device.buttonhit()) {
      desk_.key_flag() = 0;
      return k;
    }
    // A sampling key wait that found no press: the keyboard is asked here.
    if (desk_.keys.key_pending()) {
      desk_.key_flag() = 0;
      return desk_.keys.read_key(0);
    }
    desk_.keys.wait_for_key(platform::kKeyPollInterval);
  }
}

void OperationScreen::show_prompt(std::string_view prompt, const PromptRule& rule) {
  const int row = window_.prompt_row();
  const int column = window_.first_column();
  console().clscrn(row, column, row, window_.last_column());
  std::string text(prompt);
  text += rule.suffix;
  put(row, column, text, kWindowAttr);
  echo_column_ = column + int(text.size());
}

void OperationScreen::echo(std::uint16_t key) {
  if (key >= 0x20 && key <= 0x7E && echo_column_ <= window_.last_column())
    put(window_.prompt_row(), echo_column_, std::string(1, char(key)), kWindowAttr);
}

Answer OperationScreen::ask(std::string_view prompt, const PromptRule& rule) {
  show_prompt(prompt, rule);
  if (rule.cursor_while_waiting) {
    console().locate(window_.prompt_row(), echo_column_);
    console().cursor_on();
  }
  key_ = wait_key();
  if (rule.recalibrate && desk_.chkclk) desk_.chkclk();
  if (key_ == kCr || key_ == kEsc || (key_ == kLf && rule.lf_leaves)) return Answer::Leave;
  echo(key_);
  const bool go = key_ <= 0xFF && rule.go_keys.find(char(key_)) != std::string::npos;
  if (go && rule.cursor_while_waiting) console().cursor_off();
  return go ? Answer::Go : Answer::Again;
}

void OperationScreen::clear_rows(int first, int last) {
  console().clscrn(first, window_.first_column(), last, window_.last_column());
  recolour_rows(first, last);
}

void OperationScreen::recolour_rows(int first, int last) {
  console().put_color(first, window_.first_column(), last, window_.last_column(), kWindowAttr.colour);
}

bool OperationScreen::adaptor_ok(int row, std::string_view message, AdaptorRule rule, int column) {
  if (rule == AdaptorRule::Never || (rule == AdaptorRule::Programmer2 && desk_.PROGRAMMER != 2)) return true;
  if (desk_.device.check_pac() == 0) return true;
  error_text(row, column < 0 ? window_.first_column() : column, message);
  errbeep();
  return false;
}

void OperationScreen::running(int row, int column, const StepText& text) {
  put(row, column, text.on(monochrome()), kRunningAttr);
  console().machine().present();
}

void OperationScreen::finished(int row, int column, const StepText& text) {
  put(row, column, text.on(monochrome()), kWindowAttr);
}

void OperationScreen::error_text(int row, int column, std::string_view text, int colour_to) {
  put(row, column, text, kErrorAttr);
  if (colour_to >= column) console().put_color(row, column, row, colour_to, kErrorColour);
}

std::string_view OperationScreen::format_address(const std::string& format, std::uint32_t address) {
  auto& buffer = console().StringBuffer;
  int n = 0;
  if (format.find("%04l") != std::string::npos || format.find("%05l") != std::string::npos)
    n = std::snprintf(buffer.data(), buffer.size(), format.c_str(), static_cast<unsigned long>(address));
  else if (format.find("%d") != std::string::npos)
    n = std::snprintf(buffer.data(), buffer.size(), format.c_str(), int(std::int16_t(address & 0xFFFF)));
  else if (format.find('%') != std::string::npos)
    n = std::snprintf(buffer.data(), buffer.size(), format.c_str(), unsigned(address & 0xFFFF));
  else
    n = std::snprintf(buffer.data(), buffer.size(), "%s", format.c_str());
  if (n < 0) buffer[0] = '\0';
  return std::string_view(buffer.data());
}

void OperationScreen::success() {
  desk_.device.ledon();
  bel();
}

void OperationScreen::bel() { console().machine().stdout_put('\a'); }

std::string_view ready_prompt_text(int op) {
  static constexpr std::array<const char*, 8> kPrompts{
      "Ready to program (Y/<CR>)?", "Ready to read (Y/<CR>)?",  "Ready to start (Y/<CR>)?",
      "Ready to verify (Y/<CR>)?",  "Ready to check (Y/<CR>)?", "Ready to blow (Y/<CR>)?",
      "Ready to erase (Y/<CR>)?",   "Ready to set/reset(Y/<CR>)?"};
  return op >= 0 && op < int(kPrompts.size()) ? kPrompts[std::size_t(op)] : "";
}

Ready ready_prompt(OperationScreen& screen, int op, const PromptRule& rule, AdaptorRule adaptor) {
  switch (screen.ask(ready_prompt_text(op), rule)) {
    case Answer::Leave: return Ready::Leave;
    case Answer::Again: return Ready::Again;
    case Answer::Go: break;
  }
  screen.ledoff();
  screen.clear_work();
  if (!screen.adaptor_ok(screen.window().first_work_row(), kWrongAdaptor, adaptor)) return Ready::Again;
  return Ready::Go;
}

}  // namespace operations
