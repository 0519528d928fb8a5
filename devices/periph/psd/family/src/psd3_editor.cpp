#include "psd_family/psd3_editor.hpp"

#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "psd_family/step_menu.hpp"

namespace psd_family {
namespace {

using psd::Psd3TypeRow;

constexpr std::uint8_t kWindow = 0x3F, kClosed = 0x7F, kAlarmColour = 0x4F, kTitle = 0x1F;
constexpr int kTop = 11, kBottom = 23, kLeft = 40, kRight = 79;
constexpr std::uint16_t kEsc = 0x1B, kCr = 0x0D, kLf = 0x0A;

std::string format(const char* f, std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
  char text[80];
  std::snprintf(text, sizeof text, f, static_cast<unsigned long>(a), static_cast<unsigned long>(b),
                static_cast<unsigned long>(c));
  return text;
}

void put(console::Console& c, int row, int column, const std::string& text, std::uint8_t colour = kWindow,
         std::uint8_t mono = 0x07) {
  for (std::size_t i = 0; i < text.size(); ++i)
    c.display_ch_color(row, column + int(i), std::uint8_t(text[i]), mono, colour);
}

void clear_row(console::Console& c, int row) {
  c.clscrn(row, kLeft + 1, row, kRight - 1);
  c.put_color(row, kLeft + 1, row, kRight - 1, kWindow);
}

void open_window(console::Console& c, const char* title) {
  c.clscrn(kTop, kLeft, kBottom, kRight);
  c.put_color(kTop, kLeft, kBottom, kRight, kWindow);
  c.window(kTop, kLeft, kBottom, kRight);
  put(c, kTop, kLeft, title, kTitle);
}

void close_window(console::Console& c) {
  c.clscrn(kTop, kLeft, kBottom, kRight);
  c.put_color(kTop, kLeft, kBottom, kRight, kClosed);
}

void prompt(console::Console& c, const std::string& text) {
  clear_row(c, kTop + 1);
  put(c, kTop + 1, kTextColumn, text);
  c.locate(kTop + 1, kTextColumn + int(text.size()));
}

std::uint16_t key(console::Console& c) {
  std::uint8_t ch = 0, scan = 0;
  c.read_key(ch, scan);
  return ch ? ch : std::uint16_t(scan << 8);
}

bool leaves(std::uint16_t k) { return k == kCr || k == kLf || k == kEsc; }

// A line of at most `width` characters at the end of row 22's question: nothing for
// Esc first, an empty text for an empty line.
std::optional<std::string> value_line(console::Console& c, const std::string& question, int width) {
  clear_row(c, 22);
  put(c, 22, kTextColumn, question);
  c.locate(22, kTextColumn + int(question.find(": ")) + 2);
  std::vector<char> line(std::size_t(width) + 1, '\0');
  const int n = c.getline(line, width + 1);
  if (n == 1 && line[0] == char(kEsc)) return std::nullopt;
  return std::string(line.data(), std::size_t(std::max(n, 0)));
}

// --- PAD

constexpr int kPadRows = 24;

int cell_column(int cell) { return 8 + 3 * cell + (cell >= 8 ? 2 : 0); }

struct PadScreen {
  console::Console& c;
  const Psd3TypeRow& t;
  std::span<std::uint8_t> buffer;
  std::uint32_t top;

  void draw() {
    for (int row = 0; row < kPadRows; ++row) {
      const std::uint32_t a = top + std::uint32_t(16 * row);
      std::string line = format("%05lX  ", a);
      for (int k = 0; k < 16 && a + std::uint32_t(k) <= t.pad_end; ++k)
        line += format(k == 7 ? "%02lX - " : "%02lX ", buffer[a + std::uint32_t(k)]);
      c.clscrn(row, 0, row, 79);
      put(c, row, 0, line);
    }
  }
};

}  // namespace

void pad_edit(console::Console& c, const Psd3TypeRow& t, std::span<std::uint8_t> buffer) {
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, kWindow);
  const std::uint32_t last_top = t.pad_end + 1 - 16 * kPadRows;
  PadScreen s{c, t, buffer, t.pad_start};
  s.draw();
  put(c, 24, 0, "[ESC]: back to command promptand ");
  c.put_color(24, 0, 24, 79, kAlarmColour);
  int row = 0, cell = 0;
  auto up = [&] {
    if (row > 0) {
      --row;
    } else if (s.top > t.pad_start) {
      s.top -= 16;
      s.draw();
    }
  };
  auto down = [&] {
    if (row < kPadRows - 1) {
      ++row;
    } else if (s.top < last_top) {
      s.top += 16;
      s.draw();
    }
  };
  auto at = [&] { return s.top + std::uint32_t(16 * row + cell); };
  auto right = [&] {
    if (cell < 15) {
      ++cell;
    } else if (at() < t.pad_end) {
      cell = 0;
      down();
    }
  };
  auto left = [&] {
    if (cell > 0) {
      --cell;
    } else if (at() > t.pad_start) {
      cell = 15;
      up();
    }
  };
  for (;;) {
    c.locate(row, cell_column(cell));
    const std::uint16_t k = key(c);
    if (k == kEsc || k == kCr) break;
    switch (k) {
      case 0x4800: up(); continue;
      case 0x5000: down(); continue;
      case 0x4B00: left(); continue;
      case 0x4D00: right(); continue;
      case 0x4700: row = 0; continue;
      case 0x4F00: row = kPadRows - 1; continue;
      case 0x4900: s.top = t.pad_start; s.draw(); continue;
      case 0x5100: s.top = last_top; s.draw(); continue;
      default: break;
    }
    const char highest = cell < 8 ? '7' : '3';
    if (k < '0' || k > std::uint16_t(highest)) continue;
    buffer[at()] = std::uint8_t(k - '0');
    put(c, row, cell_column(cell), std::string(1, char(k)));
    right();
  }
  for (std::uint32_t a = t.pad_start; a <= t.pad_end; ++a) buffer[a] &= psd::psd3_pad_bits(a - t.pad_start);
  c.locate(24, 0);
}

// --- ACR

namespace {

void acr_show(console::Console& c, const Psd3TypeRow& t, std::span<const std::uint8_t> buffer) {
  for (int k = 0; k < 4; ++k) {
    const std::uint32_t at = t.acr_start + std::uint32_t(k);
    char text[64];
    std::snprintf(text, sizeof text, "[ %d ]     %05lXH       %02XH (00H-%02XH)", k, static_cast<unsigned long>(at),
                  unsigned(buffer[at]), unsigned(psd::psd3_acr_mask(t.acr_mask_set, k)));
    put(c, 15 + k, kTextColumn, text);
  }
}

void seca_warning(console::Console& c, const Psd3TypeRow& t, bool shown) {
  clear_row(c, 20);
  clear_row(c, 21);
  if (!shown) return;
  put(c, 20, kTextColumn, format("Warnning!%5lXH bit1 (SECA) value = 0 ", t.acr_end), kAlarmColour, 0x70);
  put(c, 21, kTextColumn, "         Device will be secured ", kAlarmColour, 0x70);
  c.put_color(20, kTextColumn, 21, kRight - 1, kAlarmColour);
}

}  // namespace

void acr_edit(console::Console& c, const Psd3TypeRow& t, std::span<std::uint8_t> buffer) {
  open_window(c, "  Edit ACR configuration bits :");
  put(c, 13, kTextColumn, " Number Buffer address  Data value ");
  put(c, 14, kTextColumn, kDashes);
  for (;;) {
    acr_show(c, t, buffer);
    seca_warning(c, t, !(buffer[t.acr_end] & psd::kSecaBit));
    prompt(c, "select number to edit (0/1/2/3/<CR>)?");
    const std::uint16_t k = key(c);
    if (leaves(k)) return;
    if (k < '0' || k > '3') continue;
    const int n = k - '0';
    const std::uint32_t at = t.acr_start + std::uint32_t(n);
    const std::uint8_t mask = psd::psd3_acr_mask(t.acr_mask_set, n);
    for (;;) {
      acr_show(c, t, buffer);
      const std::optional<std::string> line = value_line(c, format("address %05lXH", at) + " value change :   ", 2);
      if (!line) return close_window(c);
      if (line->empty()) break;
      const std::uint32_t value = c.htoul(*line);
      // Only the bits the byte has: a value with any other bit is refused.
      if (value & ~std::uint32_t(mask)) {
        c.machine().stdout_put('\a');
        continue;
      }
      if (at == t.acr_end) {
        const bool secures = !(value & psd::kSecaBit);
        seca_warning(c, t, secures);
        if (secures) c.machine().stdout_put('\a');
      }
      buffer[at] = std::uint8_t(value);
    }
  }
}

// --- PORT

void port_edit(console::Console& c, const Psd3TypeRow& t, std::span<std::uint8_t> buffer) {
  open_window(c, "  Edit PORT configuration bits :");
  put(c, 13, kTextColumn, " Number  Buffer address   Data value ");
  put(c, 14, kTextColumn, kDashes);
  const int count = int(t.port_end - t.port_start + 1);
  const std::string question =
      count > 5 ? "edit which number (0/1/2/3/4/5/<CR>)?" : "edit which number (0/1/2/3/4/<CR>)?";
  auto show = [&] {
    for (int k = 0; k < count; ++k) {
      const std::uint32_t at = t.port_start + std::uint32_t(k);
      char text[64];
      std::snprintf(text, sizeof text, "[ %d ]     %05lX         %02X %s", k, static_cast<unsigned long>(at),
                    unsigned(buffer[at]), k >= 4 ? "(00-07)" : "(00-FF)");
      put(c, 15 + k, kTextColumn, text);
    }
  };
  for (;;) {
    show();
    prompt(c, question);
    const std::uint16_t k = key(c);
    if (leaves(k)) return;
    if (k < '0' || k >= std::uint16_t('0' + count)) continue;
    const int n = k - '0';
    const std::uint32_t at = t.port_start + std::uint32_t(n);
    for (;;) {
      show();
      const std::optional<std::string> line = value_line(c, format("address %05lX", at) + " value change : ", 3);
      if (!line) return close_window(c);
      if (line->empty()) break;
      const std::uint8_t value = std::uint8_t(c.htoul(*line) & 0xFF);
      if (value & ~psd::psd3_port_bits(n)) {
        c.machine().stdout_put('\a');
        continue;
      }
      buffer[at] = value;
    }
  }
}

// --- the selection menu

void edit_cfg_manu(console::Console& c, const Psd3TypeRow& t, std::span<std::uint8_t> buffer, const EditorHooks& hooks) {
  for (;;) {
    open_window(c, "  Edit PAD/ACR/PORT :");
    put(c, 13, kTextColumn, kDashes);
    put(c, 14, kTextColumn, "Buffer Name     PAD     ACR     PORT");
    put(c, 15, kTextColumn, format(" Start Addr    %05lX   %05lX   %05lX", t.pad_start, t.acr_start, t.port_start));
    put(c, 16, kTextColumn, format("   End Addr    %05lX   %05lX   %05lX", t.pad_end, t.acr_end, t.port_end));
    put(c, 17, kTextColumn, kDashes);
    put(c, 18, kTextColumn, "  [ 1 ] : Edit PAD fusemap");
    put(c, 20, kTextColumn, "  [ 2 ] : Edit ACR configuration");
    put(c, 22, kTextColumn, "  [ 3 ] : Edit PORT configuration");
    prompt(c, "  Select which number (1/2/3/<CR>)?");
    const std::uint16_t k = key(c);
    if (hooks.ledoff) hooks.ledoff();
    if (leaves(k)) return close_window(c);
    if (k == '1') {
      std::vector<std::uint8_t> saved(25 * 80 * 2);
      c.savescrn(0, 25, 0, 80, saved);
      pad_edit(c, t, buffer);
      c.restscrn(0, 25, 0, 80, saved);
    } else if (k == '2') {
      close_window(c);
      acr_edit(c, t, buffer);
    } else if (k == '3') {
      close_window(c);
      port_edit(c, t, buffer);
    } else {
      continue;
    }
    if (hooks.redraw_zone) hooks.redraw_zone();
  }
}

}  // namespace psd_family
