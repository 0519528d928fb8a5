// Key 4: the fuse map, 64 fuses a line, edited fuse by fuse.
#include <cstdio>

#include "xc9500/image.hpp"
#include "xc9500/module.hpp"

namespace xc9500 {

namespace {

constexpr int kPageLines = 16, kFirstRow = 5, kFirstColumn = 10;
constexpr std::uint16_t kEsc = 0x1B, kReturn = 0x0D;

class FuseEditor {
 public:
  FuseEditor(console::Console& c, std::span<std::uint8_t> fuses, std::uint32_t fuse_count)
      : c_(c), fuses_(fuses), count_(fuse_count), lines_(xc9500::fuse_lines(fuse_count)) {}

  void run() {
    draw_frame();
    page(0);
    const console::ConsoleOptions& k = c_.options();
    for (;;) {
      char address[24];
      std::snprintf(address, sizeof address, "Address:%06lu", static_cast<unsigned long>(fuse()));
      c_.locate(23, 0);
      c_.vid_puts(address);
      c_.locate(r_ + kFirstRow, 8 * b_ + k_ + kFirstColumn);
      c_.machine().present();
      // A character key as its character, an extended key as its scan code x 256.
      const std::uint16_t word = c_.read_key();
      const std::uint16_t key = (word & 0xFF) ? std::uint16_t(word & 0xFF) : word;
      if (key == kEsc) return;
      if (key == k.EXT_CURUP) up();
      else if (key == k.EXT_CURDN || key == kReturn) down();
      else if (key == k.EXT_PGDN) {
        r_ = 0;
        n_ = n_ + 16 > lines_ - 2 ? lines_ - 16 : n_ + 16;
        if (lines_ < 16) n_ = 0;
        page(n_);
      } else if (key == k.EXT_PGUP) {
        r_ = 0;
        n_ = n_ <= 16 ? 0 : n_ - 16;
        page(n_);
      } else if (key == k.EXT_HOME) {
        n_ = r_ = b_ = k_ = 0;
        page(0);
      } else if (key == k.EXT_CURLF) left();
      else if (key == k.EXT_CURRT) right();
      else if (key == '1' || key == '0') {
        set(key == '1');
        right();
      }
    }
  }

 private:
  std::uint32_t fuse() const { return 64 * n_ + 8 * std::uint32_t(b_) + std::uint32_t(k_); }
  bool bit(std::uint32_t f) const { return fuses_[f / 8] >> (f % 8) & 1; }

  void set(bool one) {
    const std::uint32_t f = fuse();
    if (f >= count_) return;
    std::uint8_t& byte = fuses_[f / 8];
    byte = std::uint8_t(one ? byte | 1u << (f % 8) : byte & ~(1u << (f % 8)));
    c_.display_ch(r_ + kFirstRow, 8 * b_ + k_ + kFirstColumn, one ? '1' : '0');
  }

  void draw_frame() {
    c_.clscrn(0, 0, 24, 79);
    c_.window(0, 0, 22, 79);
    c_.window(0, 0, 2, 79);
    c_.locate(23, 20);
    c_.vid_puts("Symbol :  1=intact,     0=blow ");
    for (int col = 0; col < 64; ++col) {
      c_.display_ch(3, kFirstColumn + col, std::uint8_t('0' + col / 10 % 10));
      c_.display_ch(4, kFirstColumn + col, std::uint8_t('0' + col % 10));
    }
  }

  void page(std::uint32_t top) {
    for (int i = 0; i < kPageLines; ++i) {
      const int row = kFirstRow + i;
      c_.clscrn(row, 1, row, 78);
      const std::uint32_t line = top + std::uint32_t(i);
      if (line >= lines_) continue;
      char number[16];
      std::snprintf(number, sizeof number, "L%06lu  ", static_cast<unsigned long>(line * 64));
      c_.locate(row, 1);
      c_.vid_puts(number);
      for (std::uint32_t k = 0; k < 64; ++k) {
        const std::uint32_t f = line * 64 + k;
        c_.display_ch(row, kFirstColumn + int(k), f / 8 < xc9500::fuse_bytes(count_) ? (bit(f) ? '1' : '0') : ' ');
      }
    }
  }

  void up() {
    if (n_ == 0) return;
    --n_;
    if (r_ > 0) --r_;
    else page(n_);
  }
  void down() {
    if (n_ + 1 >= lines_) return;
    ++n_;
    if (r_ < kPageLines - 1) ++r_;
    else page(n_ - (kPageLines - 1));
  }
  void left() {
    if (k_ > 0) --k_;
    else {
      k_ = 7;
      b_ = b_ > 0 ? b_ - 1 : 7;
    }
  }
  void right() {
    if (fuse() + 1 >= count_) return;
    if (k_ < 7) ++k_;
    else {
      k_ = 0;
      b_ = b_ < 7 ? b_ + 1 : 0;
    }
  }

  console::Console& c_;
  std::span<std::uint8_t> fuses_;
  std::uint32_t count_, lines_;
  std::uint32_t n_ = 0;  // current line
  int r_ = 0, b_ = 0, k_ = 0;
};

}  // namespace

void Xc9500Module::fuse_edit() {
  set_fixed_fuses(0);
  pack_fuses();
  FuseEditor(c_.console, fuse_bytes_span(), fuse_count()).run();
  unpack_fuses();
  set_fixed_fuses(0);
}

}  // namespace xc9500
