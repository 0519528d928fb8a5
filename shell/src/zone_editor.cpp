#include "shell/zone_editor.hpp"

#include <algorithm>
#include <span>

#include "shell/screen_text.hpp"
#include "shell/target_zone_panel.hpp"

namespace shell {
namespace {

constexpr std::uint16_t kLineFeed = 0x0A, kReturn = 0x0D, kEsc = 0x1B;
constexpr std::uint8_t kWindow = 0x3F, kTitle = 0x1F, kMainScreen = 0x7F;
constexpr int kPromptColumn = 41, kFieldColumn = 61;

struct Entry {
  enum Kind { Esc, Empty, Value } kind = Empty;
  std::uint32_t value = 0;
};

Entry read_entry(console::Console& c, int size) {
  std::array<char, 16> text{};
  const int n = c.getline(std::span<char>(text.data(), std::size_t(std::min(size, int(text.size())))), size);
  if (n == 1 && text[0] == char(kEsc)) return {Entry::Esc};
  if (n <= 0) return {Entry::Empty};
  return {Entry::Value, c.htoul(std::string_view(text.data(), std::size_t(n)))};
}

class Editor {
 public:
  Editor(const ZoneEditorOptions& o, ZoneEditorContext& x) : o_(o), x_(x), c_(x.console), z_(x.zone) {}

  void run() {
    switch (o_.form) {
      case ZoneEditorForm::Looping: looping(); break;
      case ZoneEditorForm::Word: word_form(); break;
      case ZoneEditorForm::SinglePass: single_pass(); break;
    }
    if (x_.redraw) x_.redraw();
  }

 private:
  // The prompt of a field at its row, the cursor behind it; the row and the rows below
  // it to `last_row` cleared first.
  void prompt(int row, int last_row, const std::string& text) {
    c_.clscrn(row, kPromptColumn, last_row, 78);
    if (o_.prompt_mono || o_.prompt_colour)
      write_attr(c_, row, kPromptColumn, text, o_.prompt_mono, o_.prompt_colour);
    else
      write_text(c_, row, kPromptColumn, text);
    c_.locate(row, kPromptColumn + int(text.size()));
    c_.cursor_on();
  }

  int size_of(int field) const { return field == 0 && o_.start_field_size ? o_.start_field_size : o_.field_size; }

  bool address_accepted(std::uint32_t v) const {
    switch (o_.limit) {
      case AddressLimit::BuffSize: return v <= z_.buff_size;
      case AddressLimit::BufferLast: return v < x_.BufferLength;
      case AddressLimit::BufferUnits: return v < (x_.limits.word_mode ? x_.BufferLength / 2 : x_.BufferLength);
      case AddressLimit::Fixed: return v <= o_.fixed_last;
    }
    return false;
  }
  bool device_start_accepted(std::uint32_t v) const { return !o_.device_start_checked || v < x_.limits.size; }

  std::uint32_t rounded(int field, std::uint32_t v) const {
    const bool page_type = o_.rounding == ZoneRounding::Flash29f1610 && x_.limits.type == 47;
    if (page_type) return field == 1 ? (v | 0x7F) : (v & ~0x7Fu);
    if (o_.rounding != ZoneRounding::None && x_.limits.word_mode) return v & ~1u;
    return v;
  }

  std::uint32_t* target(int field) { return field == 0 ? &z_.bufstart : field == 1 ? &z_.bufend : &z_.devstart; }

  bool leaves(std::uint16_t key) const {
    return key == kReturn || key == kLineFeed || (o_.esc_leaves && key == kEsc);
  }

  void open_window(int top, int bottom) {
    c_.clscrn(top, 40, bottom, 79);
    c_.put_color(top, 40, bottom, 79, kWindow);
    c_.window(top, 40, bottom, 79);
  }
  void close_window(int top, int bottom) {
    c_.clscrn(top, 40, bottom, 79);
    c_.put_color(top, 40, bottom, 79, kMainScreen);
  }
  void wait_lines(int row, const std::string& second) {
    write_text(c_, row, kPromptColumn, "Press any key to continue");
    write_text(c_, row + 1, kPromptColumn, second);
  }

  void looping() {
    const int top = o_.top;
    open_window(top, 23);
    c_.put_color(top, 45, top, 45 + int(o_.title.size()) - 1, kTitle);
    write_text(c_, top, 45, o_.title);
    const int fields = o_.device_start_field ? 3 : 2;
    for (;;) {
      for (int i = 0; i < fields;) {
        prompt(12 + i, 22, o_.prompts[std::size_t(i)]);
        const Entry e = read_entry(c_, size_of(i));
        if (e.kind == Entry::Esc) return close_window(top, 23);
        if (e.kind == Entry::Value) {
          if (i < 2 ? !address_accepted(e.value) : !device_start_accepted(e.value)) continue;
          *target(i) = rounded(i, e.value);
        }
        ++i;
      }
      z_.change_flag = 1;
      if (x_.redraw) x_.redraw();
      wait_lines(20, o_.final_prompt);
      if (leaves(c_.getkey())) return close_window(top, 23);
    }
  }

  // Buffer bytes 2W and 2W + 1 hold device word W: the zone runs from an even address
  // to an odd one.
  void word_form() {
    open_window(12, 24);
    write_attr(c_, 12, 45, o_.title, 0x07, kTitle);
    const std::uint32_t words = x_.limits.size;  // the device end of the type set-up, plus 1
    for (;;) {
      for (int i = 0; i < 3;) {
        prompt(13 + i, 23, o_.prompts[std::size_t(i)]);
        const Entry e = read_entry(c_, o_.field_size);
        if (e.kind == Entry::Esc) return close_window(12, 24);
        if (e.kind == Entry::Value) {
          const std::uint32_t v = e.value;
          if (i == 0) {
            if (v >= x_.BufferLength) continue;
            z_.bufstart = v & ~1u;
          } else if (i == 1) {
            if (v >= x_.BufferLength || v <= z_.bufstart) continue;
            z_.bufend = (v & ~1u) + 1;
          } else {
            if (v >= words) continue;
            z_.devstart = v;
            const std::uint64_t last = std::uint64_t(v) + (z_.bufend - z_.bufstart - 1) / 2;
            if (last < words) z_.devend = std::uint32_t(last);
          }
        }
        ++i;
      }
      if (x_.redraw) x_.redraw();
      wait_lines(21, o_.final_prompt);
      c_.cursor_off();
      const std::uint16_t key = c_.getkey();
      c_.cursor_on();
      if (leaves(key)) {
        close_window(12, 24);
        if (x_.after_leave) x_.after_leave();
        return;
      }
    }
  }

  void single_pass() {
    c_.put_color(11, 40, 22, 79, kWindow);
    c_.drawbox(11, 40, 22, 79, 0, o_.title);
    if (x_.limits.fixed_zone) {
      c_.attrib(12, kPromptColumn, "MODIFY TARGET ZONE can not be Changed!", std::uint16_t(c_.options().HNORMAL));
      write_text(c_, 13, 55, "Press any key to return.");
      c_.echo_putch(0x07);
      c_.getkey();
      c_.clscrn(11, 40, 22, 79);
      return;
    }
    for (;;) {
      for (int i = 0; i < 3; ++i) {
        const int row = 13 + i;
        prompt(row, 21, o_.prompts[std::size_t(i)]);
        c_.locate(row, kFieldColumn);
        const Entry e = read_entry(c_, o_.field_size);
        if (e.kind == Entry::Esc) break;
        if (e.kind == Entry::Value) {
          const std::uint32_t v = e.value;
          const bool ok = i == 0   ? v <= o_.fixed_last
                          : i == 1 ? v <= o_.fixed_last && v >= z_.bufstart
                                   : device_start_accepted(v);
          if (ok) *target(i) = v;
        }
        write_text(c_, row, kFieldColumn, format_field("%04lX", *target(i)));
      }
      if (x_.redraw) x_.redraw();
      wait_lines(20, "or press <CR> to back to main menu.");
      c_.locate(21, 75);
      if (leaves(c_.getkey())) {
        c_.clscrn(11, 40, 22, 79);
        return;
      }
    }
  }

  const ZoneEditorOptions& o_;
  ZoneEditorContext& x_;
  console::Console& c_;
  ZoneGlobals& z_;
};

}  // namespace

void modzone_manu(const ZoneEditorOptions& options, ZoneEditorContext& context) { Editor(options, context).run(); }

}  // namespace shell
