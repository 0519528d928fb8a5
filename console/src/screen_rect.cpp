#include "console/console.hpp"

#include <array>
#include <string_view>

namespace console {

using platform::FarPtr;

namespace {
constexpr std::uint8_t kPc98Normal = 0xE1;
}

void Console::blank_area(int top, int left, int bottom, int right) {
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) put_char_cell(r, c, ' ', true);
}

void Console::normcolor(int top, int left, int bottom, int right) {
  const std::uint8_t attribute = pc98() ? kPc98Normal : 0x07;
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) put_attr_cell(r, c, attribute);
}

void Console::clear_area(int top, int left, int bottom, int right) {
  blank_area(top, left, bottom, right);
  normcolor(top, left, bottom, right);
}

void Console::clscrn(int top, int left, int bottom, int right) {
  switch (profile_.clscrn) {
    case ClscrnForm::BlankArea:
      blank_area(top, left, bottom, right);
      return;
    case ClscrnForm::BiosCursor:
      if (pc98()) {
        blank_area(top, left, bottom, right);
        normcolor(top, left, bottom, right);
      } else if (vid_mod) {
        blank_area(top, left, bottom, right);
      } else {
        machine_.video_bios().scroll_up(0, 0x07, top, left, bottom, right);
      }
      return;
    case ClscrnForm::DirectVideo: {
      const bool set_attribute = pc98() || !vid_mod;
      const std::uint8_t attribute = (profile_.clscrn_uses_normal && !pc98()) ? options_.NORMAL : 0x07;
      for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
          put_char_cell(r, c, ' ', true);
          if (set_attribute) put_attr_cell(r, c, attribute);
        }
      return;
    }
  }
}

void Console::put_color(int top, int left, int bottom, int right, std::uint16_t attribute) {
  if (profile_.put_color == PutColorForm::Word) {
    const std::uint8_t reduced = reduce_word(attribute);
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) put_attr_cell(r, c, reduced);
    return;
  }
  if (profile_.put_color == PutColorForm::ColourOnly && !vid_mod) return;
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) poke(char_adr(r, c) + 1, std::uint8_t(attribute));
}

void Console::put_color2(int top, int left, int bottom, int right, std::uint8_t colour, std::uint8_t mono) {
  const std::uint8_t attribute = attr_in_use(mono, colour);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) put_attr_cell(r, c, attribute);
}

// --- scrolling

void Console::bios_scroll(bool up, int top, int left, int bottom, int right, std::uint8_t fill) {
  auto& bios = machine_.video_bios();
  if (up)
    bios.scroll_up(1, fill, top, left, bottom, right);
  else
    bios.scroll_down(1, fill, top, left, bottom, right);
}

// Moves the rows of one plane (plane offset 0: characters with IBM attributes, or the
// PC-98 attribute plane) by one row, cell pairs of bytes.
void Console::copy_rows(bool up, int top, int left, int bottom, int right, std::uint32_t plane) {
  auto move_row = [&](int to, int from) {
    for (int c = left; c <= right; ++c) {
      FarPtr src = char_adr(from, c) + plane, dst = char_adr(to, c) + plane;
      poke(dst, peek(src));
      poke(dst + 1, peek(src + 1));
    }
  };
  if (up)
    for (int r = top; r < bottom; ++r) move_row(r, r + 1);
  else
    for (int r = bottom; r > top; --r) move_row(r, r - 1);
}

void Console::scroll(bool up, int top, int left, int bottom, int right) {
  const int freed = up ? bottom : top;
  switch (profile_.scroll) {
    case ScrollForm::Copy:
      copy_rows(up, top, left, bottom, right, 0);
      if (pc98()) copy_rows(up, top, left, bottom, right, platform::kPc98AttributePlane);
      for (int c = left; c <= right; ++c) put_char_cell(freed, c, ' ', false);
      return;
    case ScrollForm::BiosFill:
      bios_scroll(up, top, left, bottom, right, vid_mod ? 0x3F : 0x07);
      return;
    case ScrollForm::BiosCellFill:
      if (pc98()) {
        copy_rows(up, top, left, bottom, right, 0);
        blank_area(freed, left, freed, right);
      } else {
        const FarPtr corner = up ? char_adr(bottom, right) : char_adr(top, left);
        bios_scroll(up, top, left, bottom, right, peek(corner + 1));
      }
      return;
  }
}

void Console::scrollup(int top, int left, int bottom, int right) {
  const bool full_width = left == 0 && right == platform::kColumns - 1 && top >= 0 && top < bottom &&
                          bottom < platform::kRows;
  if (!full_width) {
    scroll(true, top, left, bottom, right);
    return;
  }
  if (top == 0 && pages_listings() && unseen_row(0)) page_wait(bottom);
  scroll(true, top, left, bottom, right);
  for (int r = top; r < bottom; ++r) seen_[std::size_t(r)] = seen_[std::size_t(r + 1)];
  seen_[std::size_t(bottom)].fill(' ');
}

// --- listing pager

bool Console::pages_listings() const {
  const platform::FrontEnd* front_end = machine_.front_end();
  if (!front_end || !front_end->pages_listings()) return false;
  return !pages_off_at_ || *pages_off_at_ != machine_.keyboard().reads();
}

void Console::note_seen() {
  for (int r = 0; r < platform::kRows; ++r)
    for (int c = 0; c < platform::kColumns; ++c) seen_[std::size_t(r)][std::size_t(c)] = peek(char_adr(r, c));
  pages_off_at_.reset();
}

// Text the row did not hold at the last key read; a row blanked since lost nothing.
bool Console::unseen_row(int row) const {
  for (int c = 0; c < platform::kColumns; ++c) {
    const std::uint8_t now = peek(char_adr(row, c));
    if (now != ' ' && now != 0 && now != seen_[std::size_t(row)][std::size_t(c)]) return true;
  }
  return false;
}

// The bottom row is covered by the request while it waits, and counts as unread after it.
void Console::page_wait(int bottom) {
  static constexpr std::string_view kRequest = "-- Press any key for more, <ESC> to end --";
  std::array<std::uint8_t, platform::kColumns> kept{};
  for (int c = 0; c < platform::kColumns; ++c) kept[std::size_t(c)] = peek(char_adr(bottom, c));
  for (int c = 0; c < platform::kColumns; ++c)
    put_char_cell(bottom, c, c < int(kRequest.size()) ? std::uint8_t(kRequest[std::size_t(c)]) : ' ', false);
  machine_.present();
  platform::Keyboard& keyboard = machine_.keyboard();
  const platform::BiosKey key = keyboard.bios_read();
  for (int c = 0; c < platform::kColumns; ++c) poke(char_adr(bottom, c), kept[std::size_t(c)]);
  seen_[std::size_t(bottom)].fill(' ');
  if (key.character == 0x1B) {
    // The listing's own ESC test ends it; until it reads the key, no page waits.
    keyboard.press_front(key);
    pages_off_at_ = keyboard.reads();
  }
}
void Console::scrolldn(int top, int left, int bottom, int right) { scroll(false, top, left, bottom, right); }

// --- saved areas, IBM cell layout

void Console::savescrn(int first_row, int end_row, int first_column, int end_column,
                       std::span<std::uint8_t> buffer) {
  const bool blank = profile_.savescrn != SaveForm::Copy;
  std::size_t n = 0;
  for (int c = first_column; c < end_column; ++c)
    for (int r = first_row; r < end_row && n + 2 <= buffer.size(); ++r) {
      FarPtr cell = char_adr(r, c);
      buffer[n++] = peek(cell);
      buffer[n++] = peek(cell + 1);
      if (blank) poke(cell, ' ');
    }
}

void Console::restscrn(int first_row, int end_row, int first_column, int end_column,
                       std::span<const std::uint8_t> buffer) {
  std::size_t n = 0;
  for (int c = first_column; c < end_column; ++c)
    for (int r = first_row; r < end_row && n + 2 <= buffer.size(); ++r) {
      FarPtr cell = char_adr(r, c);
      poke(cell, buffer[n++]);
      poke(cell + 1, buffer[n++]);
    }
}

}  // namespace console
