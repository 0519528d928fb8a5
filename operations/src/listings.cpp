#include "operations/listings.hpp"

#include <cstdio>

namespace operations {

namespace {
constexpr std::uint16_t kEsc = 0x1B;
}

void clear_full_screen(OperationScreen& screen) {
  console::Console& c = screen.console();
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, kWindowAttr.colour);
  c.locate(0, 0);
}

void press_any_key(OperationScreen& screen, std::string_view text) {
  screen.console().vid_printf("%.*s", int(text.size()), text.data());
  screen.console().machine().present();
  screen.desk().keys.read_key(0);
}

bool esc_waiting(OperationScreen& screen) {
  Desk& desk = screen.desk();
  if (!desk.keys.key_pending()) return false;
  return desk.keys.read_key(0) == kEsc;
}

int dump_lines(OperationScreen& screen, const DumpForm& form, std::uint32_t bufstart, std::uint32_t bufend,
               std::uint32_t first_address, const ByteSource& read) {
  console::Console& c = screen.console();
  const std::uint32_t start = bufstart & ~std::uint32_t{15};
  if (bufend < start) return 0;
  const std::uint32_t lines = (bufend - start) / 16 + 1;
  std::uint32_t address = first_address;
  for (std::uint32_t line = 0; line < lines; ++line) {
    if (form.new_line_first) c.vid_printf("\n");
    c.vid_printf(form.address.c_str(), static_cast<unsigned long>((address >> form.address_shift) & form.address_mask));
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; ++i) {
      const int value = read(address++);
      if (value < 0 || value > 0xFF) return value;
      bytes[i] = std::uint8_t(value);
      const std::string& byte_form = i % 2 == 1 && !form.odd_byte.empty() ? form.odd_byte : form.byte;
      c.vid_printf(byte_form.c_str(), unsigned(bytes[i]));
      if (i == 7) c.vid_printf("%s", form.separator.c_str());
    }
    while (c.vid_y < form.chars_column) c.vid_printf(" ");
    for (std::uint8_t b : bytes) c.vid_printf("%c", b >= 32 && b <= 126 ? char(b) : '.');
    if (!form.new_line_first) c.vid_printf("\n");
    c.machine().present();
    if (form.line_pause_ms) c.pace_ms(form.line_pause_ms);
    if (form.esc_ends && esc_waiting(screen)) return 4;
  }
  return 0;
}

void DifferenceList::start() {
  clear_full_screen(screen_);
  screen_.errbeep();
  screen_.console().vid_printf("%sPress <ESC> to terminate display\n%s\n", header_.c_str(), std::string(32, '-').c_str());
}

bool DifferenceList::add(std::uint32_t device_address, unsigned device_value, std::uint32_t buffer_address,
                         unsigned buffer_value) {
  return add_formatted(entry_, device_address, device_value, buffer_address, buffer_value);
}

bool DifferenceList::add_formatted(const std::string& format, std::uint32_t device_address, unsigned device_value,
                                   std::uint32_t buffer_address, unsigned buffer_value) {
  if (count_ == 0) start();
  console::Console& c = screen_.console();
  c.vid_printf(format.c_str(), static_cast<unsigned long>(device_address), device_value,
               static_cast<unsigned long>(buffer_address), buffer_value);
  if (++count_ % 3 == 0) {
    c.vid_printf("\n");
    if (line_pause_ms_) c.pace_ms(line_pause_ms_);
  }
  c.machine().present();
  return !esc_waiting(screen_);
}

}  // namespace operations
