#include "psd_family/device_listing.hpp"

#include <cstdio>

#include "operations/screen.hpp"
#include "psd_family/step_menu.hpp"

namespace psd_family {
namespace {

constexpr operations::Attr kAlarm{0x4F, 0x70};

char printable(std::uint8_t b) { return b < 0x20 || b > 0x7E ? '.' : char(b); }

}  // namespace

bool escape_typed(operations::Desk& desk) {
  bool escape = false;
  while (desk.keys.key_pending() && !escape) escape = desk.keys.read_key(0) == 0x1B;
  return escape;
}

void DeviceDisplay::open() {
  console::Console& c = desk_.console;
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, 0x3F);
  c.locate(0, 0);
  c.vid_puts("Press <ESC> to stop displaying\n");
  c.waitms(500);
}

bool DeviceDisplay::rows(std::uint32_t label, std::span<const std::uint8_t> cells) {
  console::Console& c = desk_.console;
  for (std::size_t first = 0; !stopped_ && first < cells.size(); first += 16) {
    char text[16];
    std::snprintf(text, sizeof text, "%05lX  ", static_cast<unsigned long>(label + first));
    std::string line = text, chars;
    for (std::size_t k = 0; k < 16; ++k) {
      const std::uint8_t b = first + k < cells.size() ? cells[first + k] : 0xFF;
      std::snprintf(text, sizeof text, k == 7 ? "%02hX - " : "%02hX ", static_cast<unsigned short>(b));
      line += text;
      chars += printable(b);
    }
    c.vid_puts("\n" + line + " " + chars);
    stopped_ = escape_typed(desk_);
  }
  return !stopped_;
}

void DeviceDisplay::close() {
  desk_.console.vid_puts("\nPress any key to continue");
  desk_.console.getkey();
}

bool DifferenceList::add(std::uint32_t device_address, std::uint8_t device_value, std::uint32_t buffer_address,
                         std::uint8_t buffer_value) {
  console::Console& c = desk_.console;
  if (count_ == 0) {
    c.errbeep();
    c.clscrn(0, 0, 24, 79);
    c.put_color(0, 0, 24, 79, 0x3F);
    c.locate(0, 0);
    c.vid_puts("Error at :\n");
    c.vid_puts("Press <ESC> to terminate display\n");
    c.vid_puts(std::string(32, '-') + "\n");
  }
  char text[64];
  std::snprintf(text, sizeof text, "%05lX:%02hX - (%05lX:%02hX) , ", static_cast<unsigned long>(device_address),
                static_cast<unsigned short>(device_value), static_cast<unsigned long>(buffer_address),
                static_cast<unsigned short>(buffer_value));
  c.vid_puts(text);
  if (++count_ % 3 == 0) c.vid_puts("\n");
  return go_on();
}

bool DifferenceList::go_on() {
  if (!stopped_) stopped_ = escape_typed(desk_);
  return !stopped_;
}

void DifferenceList::close() {
  desk_.console.vid_puts("\n\nPress any key to back to main menu\n");
  desk_.console.getkey();
}

void compare_menu(operations::Desk& desk, const std::function<std::optional<std::string>()>& refusal,
                  const std::function<void(DifferenceList&)>& compare) {
  operations::WindowDesc w{11, 23, 40, 79, 40, operations::TitleForm::Attribute, true};
  operations::OperationScreen screen(desk, w);
  screen.open("  COMPARE :");
  for (;;) {
    const operations::Answer a = screen.ask("Ready to compare (Y/<CR>)?");
    if (a == operations::Answer::Leave) break;
    if (a == operations::Answer::Again) continue;
    screen.clear_rows(14, 16);
    if (!screen.adaptor_ok(14, operations::kWrongAdaptor, operations::AdaptorRule::Always, kTextColumn)) continue;
    if (refusal) {
      if (const std::optional<std::string> refused = refusal()) {
        screen.put(14, kTextColumn, *refused, kAlarm);
        screen.errbeep();
        continue;
      }
    }
    desk.console.cursor_off();
    screen.running(14, kTextColumn, operations::StepText{"Comparing now..."});
    DifferenceList list(desk);
    compare(list);
    if (list.any()) {
      list.close();
      return;
    }
    screen.finished(14, kTextColumn, operations::StepText{"Comparing now..."});
    if (list.stopped()) {
      screen.put(15, kTextColumn, "Terminated by User !", kAlarm);
      screen.bel();
      continue;
    }
    screen.put(15, kTextColumn, "Compare ok", operations::kWindowAttr);
    screen.success();
  }
  screen.close();
}

}  // namespace psd_family
