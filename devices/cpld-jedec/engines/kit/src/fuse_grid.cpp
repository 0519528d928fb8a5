#include "cpld_kit/fuse_grid.hpp"

#include <algorithm>
#include <cstdio>

namespace cpld_kit {

namespace {

constexpr int kPageLines = 16, kFirstRow = 6, kFirstColumn = 5;
constexpr std::uint8_t kScreen = 0x3F, kLegend = 0x1F;
constexpr std::uint16_t kUp = 0x4800, kDown = 0x5000, kLeft = 0x4B00, kRight = 0x4D00, kPgUp = 0x4900,
                        kPgDn = 0x5100;

class Grid {
 public:
  Grid(console::Console& c, FuseBits fuses, const GridArea& area)
      : c_(c), total_(area.fuse_total), fuses_(fuses), a_(area) {}

  void run() {
    frame();
    page_lines();
    for (;;) {
      const std::uint32_t f = fuse(line_, column_);
      char address[24];
      std::snprintf(address, sizeof address, "Address:%05lu", static_cast<unsigned long>(f));
      c_.attrib(23, 0, address, kScreen);
      c_.locate(line_ + kFirstRow, column_ + kFirstColumn);
      // The BIOS word: the character, or the scan code x 256 of a cursor key.
      const std::uint16_t word = c_.read_key();
      const std::uint16_t key = (word & 0xFF) ? std::uint16_t(word & 0xFF) : word;
      if (key == 0x1B) return;
      if (key == '0' || key == '1') {
        if (f >= total_) {
          bell();
          continue;
        }
        fuses_.set(f, key == '1');
        c_.display_ch(line_ + kFirstRow, column_ + kFirstColumn, std::uint8_t(key));
        right();
      } else if (key == kRight) {
        right();
      } else if (key == '\r' || key == '\n') {
        column_ = 0;
        down();
      } else if (key == kLeft) {
        left();
      } else if (key == kUp) {
        line_ = line_ > 0 ? line_ - 1 : lines_here() - 1;
      } else if (key == kDown) {
        down();
      } else if (key == kPgUp || key == kPgDn) {
        const int to = page_ + (key == kPgUp ? -1 : 1);
        if (to < 0 || to >= pages()) {
          bell();
          continue;
        }
        page_ = to;
        line_ = column_ = 0;
        page_lines();
      } else if (key == 'B' || key == 'b') {
        for (std::uint32_t f = a_.first; f < a_.first + std::uint32_t(a_.lines * a_.columns) && f < total_; ++f)
          fuses_.set(f, a_.blank_value);
        page_ = line_ = column_ = 0;
        page_lines();
      } else {
        bell();
      }
    }
  }

 private:
  std::uint32_t fuse(int line, int column) const {
    return a_.first + std::uint32_t((page_ * kPageLines + line) * a_.columns + column);
  }
  int pages() const { return (a_.lines + kPageLines - 1) / kPageLines; }
  int lines_here() const { return std::min(kPageLines, a_.lines - page_ * kPageLines); }
  void bell() { c_.echo_putch(0x07); }
  void down() { line_ = line_ + 1 < lines_here() ? line_ + 1 : 0; }
  void right() {
    if (++column_ < a_.columns) return;
    column_ = 0;
    down();
  }
  void left() {
    if (--column_ >= 0) return;
    column_ = a_.columns - 1;
    line_ = line_ > 0 ? line_ - 1 : lines_here() - 1;
  }

  void frame() {
    c_.clscrn(0, 0, 23, 79);
    c_.put_color(0, 0, 23, 79, kScreen);
    c_.drawbox(0, 0, 2, 79, 0, a_.title);
    c_.attrib(1, 1, "  Command: B:blank  PgUp  PgDn  Up  Down  Left  Right  Enter  Esc ", kLegend);
    c_.drawbox(2, 0, 22, 79, 0);
    c_.attrib(23, 20, "Symbol :  0=intact,     1=blow", kLegend);
    c_.attrib(3, kFirstColumn, "0000000000111111111122222222223333333333444444444455555555556666666666", kScreen);
    c_.attrib(4, kFirstColumn, "0123456789012345678901234567890123456789012345678901234567890123456789", kScreen);
  }

  void page_lines() {
    c_.clscrn(kFirstRow, 1, kFirstRow + kPageLines - 1, 78);
    for (int i = 0; i < lines_here(); ++i) {
      char number[8];
      std::snprintf(number, sizeof number, "%03d", page_ * kPageLines + i);
      std::string text = std::string(number) + " ";
      for (int j = 0; j < a_.columns; ++j) {
        const std::uint32_t f = fuse(i, j);
        text += f >= total_ ? ' ' : fuses_.get(f) ? '1' : '0';
      }
      c_.attrib(kFirstRow + i, 1, text, kScreen);
    }
  }

  console::Console& c_;
  std::uint32_t total_;
  FuseBits fuses_;
  const GridArea& a_;
  int page_ = 0, line_ = 0, column_ = 0;
};

}  // namespace

void grid_edit(console::Console& console, FuseBits fuses, const GridArea& area) { Grid(console, fuses, area).run(); }

}  // namespace cpld_kit
