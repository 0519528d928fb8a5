#include "shell/main_screen.hpp"

#include <cstdio>

#include "shell/screen_text.hpp"

namespace shell {

void MainScreen::draw(const MainScreenValues& values) {
  console_.clscrn(0, 0, 24, 79);
  console_.locate(0, 0);
  banner(values);
  for (const ColourRegion& r : layout_.colours)
    console_.put_color(r.top, r.left, r.bottom, r.right, r.attribute);
  if (values.after_colours) values.after_colours();
  const std::uint8_t colour = values.menu_state.service_flag && layout_.heading_colour_in_service
                                  ? *layout_.heading_colour_in_service
                                  : layout_.heading_colour;
  const bool mono_first = console_.profile().pair_order == console::PairOrder::MonoColour;
  console_.attrib(layout_.heading_row, 0, layout_.heading, mono_first ? layout_.heading_mono : colour,
                  mono_first ? colour : layout_.heading_mono);
  menu_lines(values);
  buffer_lines(values);
  if (menu_.prompt_form == PromptForm::TwoCells) first_prompt();
}

void MainScreen::banner(const MainScreenValues& values) { draw_banner(console_, layout_.banner, values.banner); }

void MainScreen::menu_lines(const MainScreenValues& values) {
  for (const MenuLine& line : menu_.lines) {
    const bool shown = !line.when || line.when(values.menu_state);
    const std::string text =
        (shown ? line.text : line.otherwise) + (shown && line.with_device_note ? values.menu_state.device_note : "");
    if (text.empty()) continue;
    if (line.attribute)
      console_.attrib(line.row, 0, text, line.mono_attribute, line.attribute);
    else
      write_text(console_, line.row, 0, text);
  }
}

void MainScreen::buffer_lines(const MainScreenValues& values) {
  // Formatted here: a screen layer whose vid_display writes its format raw still shows the values.
  const int row = layout_.buffer_lines_row;
  const int k = int(values.BufferLength / 1024);
  const AllocationSize& allocation = layout_.allocation_size;
  char size[64], second[80];
  std::snprintf(size, sizeof size, "Buffer size      : %3dK bytes", k);
  switch (layout_.buffer_lines) {
    case BufferLines::None:
      return;
    case BufferLines::AllocationAndAddress:
      if (allocation.fixed.empty())
        std::snprintf(size, sizeof size, "Allocation buffer size : %*dK Bytes", allocation.width, k);
      else
        std::snprintf(size, sizeof size, "Allocation buffer size : %s", allocation.fixed.c_str());
      [[fallthrough]];
    case BufferLines::SizeAndAddress:
      std::snprintf(second, sizeof second, "Starting address at %04X:%04X", unsigned(values.MemoryBuffer.segment),
                    unsigned(values.MemoryBuffer.offset));
      break;
    case BufferLines::SizeAndStructure:
      std::snprintf(second, sizeof second, "Buffer structure : %s", values.buffer_structure.c_str());
      break;
  }
  write_text(console_, row, 0, size);
  write_text(console_, row + 1, 0, second);
}

void MainScreen::first_prompt() {
  console_.clscrn(menu_.prompt_row, 0, menu_.prompt_row, 79);
  write_text(console_, menu_.prompt_row, 0, menu_.prompt_text);
}

void MainScreen::prompt() {
  if (menu_.prompt_form == PromptForm::RewriteRow) {
    first_prompt();
  } else {
    console_.clscrn(menu_.prompt_row, 18, menu_.prompt_row, 19);
    console_.locate(menu_.prompt_row, 18);
  }
  console_.cursor_on();
}

}  // namespace shell
