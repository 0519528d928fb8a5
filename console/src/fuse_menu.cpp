#include <array>

#include "console/fuse_editor.hpp"
#include "screen_text.hpp"

namespace console::fuse {
namespace {

constexpr const char* kTens = "          111111111122222222223333333333444444444455555555556666";
constexpr const char* kUnits = "0123456789012345678901234567890123456789012345678901234567890123";
constexpr std::uint16_t kEscape = 27;
constexpr int kSignatureFuses = 64;

std::uint16_t folded(std::uint16_t key) { return (key >= 'a' && key <= 'z') ? std::uint16_t(key - 0x20) : key; }

void draw_menu(Console& console, const MenuForm& form) {
  console.clscrn(0, 0, 24, 79);
  console.put_color(0, 0, 24, 79, 0x3F);
  console.locate(0, 0);
  detail::print(console, form.title);
  for (std::string_view line : form.lines) detail::print(console, line);
  detail::print(console, form.quit_line);
}

}  // namespace

void edit_ues(Console& console, std::span<std::uint8_t> signature) {
  const std::size_t fuses = std::min<std::size_t>(signature.size(), kSignatureFuses);
  console.clscrn(5, 0, 23, 79);
  console.window(5, 0, 23, 79);
  detail::text_at(console, 6, 5, "  EDIT USER SIGNATURE FUSES  ");
  console.put_color(6, 5, 6, 33, 31);
  for (;;) {
    console.clscrn(8, 1, 22, 78);
    detail::text_at(console, 8, 1, "Total current 64 fuses here");
    detail::text_at(console, 9, 2, kTens);
    detail::text_at(console, 10, 2, kUnits);
    console.put_color(9, 2, 10, 65, 63);
    detail::text_at(console, 12, 2, std::string(signature.begin(), signature.begin() + std::ptrdiff_t(fuses)));
    detail::text_at(console, 13, 1, ":");
    std::array<char, 66> line{};
    const int count = console.getline(line, 65);
    if (count == 0 || (count == 1 && line[0] == char(kEscape))) {
      console.clscrn(5, 0, 23, 79);
      console.put_color(5, 0, 23, 79, 63);
      return;
    }
    for (std::size_t i = 0; i < fuses && line[i] != '\0'; ++i)
      if (line[i] == '0' || line[i] == '1') signature[i] = std::uint8_t(line[i]);
  }
}

void fuse_manu(Console& console, const MenuForm& form, const EditorHooks& editors) {
  bool redraw = true;
  for (;;) {
    if (redraw) draw_menu(console, form);
    console.clscrn(form.prompt_row, 0, form.prompt_row, 79);
    detail::text_at(console, form.prompt_row, 0, form.prompt);
    const std::uint16_t typed = console.getkey();
    if (typed >= 0x20 && typed < 0x7F) console.vid_printf("%c", int(typed));
    const std::uint16_t key = folded(typed);
    if (key == 'Q') return;
    redraw = form.redraw_after_other_keys;
    for (const MenuEntry& entry : form.entries) {
      if (entry.key != key) continue;
      const auto hook = entry.editor ? editors.find(*entry.editor) : editors.end();
      if (hook != editors.end() && hook->second) hook->second();
      redraw = entry.redraw;
    }
  }
}

}  // namespace console::fuse
