#include <array>

#include "console/console.hpp"

namespace console {

namespace {

constexpr FrameChars kIbmSingle{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xC4, 0xB3, 0xB3};
constexpr FrameChars kIbmDouble{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xCD, 0xBA, 0xBA};
constexpr FrameChars kPc98Single9C{0x9C, 0x9D, 0x9E, 0x9F, 0x95, 0x95, 0x96, 0x96};
constexpr FrameChars kPc98Single98{0x98, 0x99, 0x9A, 0x9B, 0x95, 0x95, 0x96, 0x96};
constexpr FrameChars kPc98Double{0xE7, 0xE6, 0xE5, 0xE4, 0x94, 0x80, 0x88, 0x97};
// Joined to the left side of an existing frame.
constexpr FrameChars kJoinSingle{0xC3, 0xBF, 0xC3, 0xD9, 0xC4, 0xC4, 0xB3, 0xB3};
constexpr FrameChars kJoinDouble{0xCC, 0xBB, 0xCC, 0xBC, 0xCD, 0xCD, 0xBA, 0xBA};
// Single top and left, double bottom and right.
constexpr FrameChars kShadowed{0xDA, 0xB7, 0xD4, 0xBC, 0xC4, 0xCD, 0xB3, 0xBA};

// Edge and corner order of the box tables: top, bottom, left, right, top-left,
// top-right, bottom-left, bottom-right.
using BoxEntries = std::array<std::uint8_t, 8>;
constexpr std::array<BoxEntries, 8> kTitleFrames{{
    {0x95, 0x95, 0x96, 0x96, 0x98, 0x99, 0x9A, 0x9B},
    {0x94, 0x80, 0x88, 0x97, 0xE7, 0xE6, 0xE5, 0xE4},
    {0x95, 0x95, 0x96, 0x96, 0x93, 0x92, 0x9A, 0x9B},
    {0x95, 0x95, 0x96, 0x96, 0x91, 0x99, 0x90, 0x9B},
    {0xC4, 0xC4, 0xB3, 0xB3, 0xDA, 0xBF, 0xC0, 0xD9},
    {0xCD, 0xCD, 0xBA, 0xBA, 0xC9, 0xBB, 0xC8, 0xBC},
    {0xC4, 0xC4, 0xB3, 0xB3, 0xC3, 0xB4, 0xC0, 0xD9},
    {0xC4, 0xC4, 0xB3, 0xB3, 0xC2, 0xBF, 0xC1, 0xD9},
}};
constexpr std::array<std::array<std::uint16_t, 8>, 2> kPc98BoxChars{{
    {0x95, 0x95, 0x96, 0x96, 0x98, 0x99, 0x9A, 0x9B},
    {0x94, 0x80, 0x88, 0x97, 0xE7, 0xE6, 0xE5, 0xE4},
}};

template <typename Entry>
FrameChars from_box_entries(const std::array<Entry, 8>& e) {
  return FrameChars{std::uint8_t(e[4]), std::uint8_t(e[5]), std::uint8_t(e[6]), std::uint8_t(e[7]),
                    std::uint8_t(e[0]), std::uint8_t(e[1]), std::uint8_t(e[2]), std::uint8_t(e[3])};
}

}  // namespace

void Console::frame_char(int row, int column, std::uint8_t character, FrameWriter writer) {
  switch (writer) {
    case FrameWriter::DisplayCh:
      display_ch(row, column, character);
      break;
    case FrameWriter::LocatePutch:
      locate(row, column);
      vid_putch(character);
      break;
    case FrameWriter::Direct:
      put_char_cell(row, column, character, true);
      break;
  }
}

void Console::frame(int top, int left, int bottom, int right, const FrameChars& f, FrameWriter writer,
                    FrameOrder order) {
  auto corners = [&] {
    frame_char(top, left, f.top_left, writer);
    frame_char(top, right, f.top_right, writer);
    frame_char(bottom, left, f.bottom_left, writer);
    frame_char(bottom, right, f.bottom_right, writer);
  };
  if (order == FrameOrder::CornersFirst) corners();
  for (int c = left + 1; c < right; ++c) {
    frame_char(top, c, f.top, writer);
    frame_char(bottom, c, f.bottom, writer);
  }
  for (int r = top + 1; r < bottom; ++r) {
    frame_char(r, left, f.left, writer);
    frame_char(r, right, f.right, writer);
  }
  if (order == FrameOrder::EdgesFirst) corners();
}

FrameChars Console::window_chars(bool double_frame) const {
  if (!pc98()) return double_frame ? kIbmDouble : kIbmSingle;
  if (double_frame) return kPc98Double;
  return profile_.pc98_corners == Pc98Corners::Set98 ? kPc98Single98 : kPc98Single9C;
}

void Console::framed_window(int top, int left, int bottom, int right, bool double_frame) {
  if (profile_.window == WindowForm::Drawbox) {
    drawbox(top, left, bottom, right, double_frame ? 1 : 0);
    return;
  }
  const FrameWriter writer = profile_.window == WindowForm::DisplayCh ? FrameWriter::DisplayCh
                             : pc98()                                 ? FrameWriter::Direct
                                                                      : FrameWriter::LocatePutch;
  frame(top, left, bottom, right, window_chars(double_frame), writer, FrameOrder::CornersFirst);
}

void Console::window(int top, int left, int bottom, int right) { framed_window(top, left, bottom, right, false); }
void Console::window2(int top, int left, int bottom, int right) { framed_window(top, left, bottom, right, true); }

void Console::window3(int top, int left, int bottom, int right, int style) {
  switch (profile_.window3) {
    case Window3Form::None:
      break;
    case Window3Form::JoinLeft:
      frame(top, left, bottom, right, style == 1 ? kJoinDouble : kJoinSingle, FrameWriter::LocatePutch,
            FrameOrder::CornersFirst);
      break;
    case Window3Form::Style2Double:
      frame(top, left, bottom, right, style == 2 ? kIbmDouble : kIbmSingle, FrameWriter::Direct,
            FrameOrder::CornersFirst);
      break;
    case Window3Form::MemoryCard:
      frame(top, left, bottom, right, style == 2 ? kIbmDouble : style == 1 ? kShadowed : kIbmSingle,
            FrameWriter::Direct, FrameOrder::CornersFirst);
      break;
  }
}

// Title centred over the top edge.
void Console::framed_title(int top, int left, int right, std::string_view title, bool pair) {
  if (title.empty()) return;
  const int column = left + (right - left - 1) / 2 - int(title.size()) / 2;
  if (pair) {
    attrib_mono_colour(top, column, title, 0x07, 0x1F);
  } else {
    attrib(top, column, title, profile_.title_from_colorset ? options_.ColorSet[4] : std::uint16_t(0x1F));
  }
}

void Console::drawbox(int top, int left, int bottom, int right, int style, std::string_view title) {
  frame(top, left, bottom, right, from_box_entries(boxchar[style == 1 ? 1 : 0]), FrameWriter::Direct,
        FrameOrder::EdgesFirst);
  framed_title(top, left, right, title, false);
}

void Console::window_title(int top, int left, int bottom, int right, int style, std::string_view title) {
  const int entry = (style & 3) + (pc98() ? 0 : 4);
  frame(top, left, bottom, right, from_box_entries(kTitleFrames[std::size_t(entry)]), FrameWriter::Direct,
        FrameOrder::EdgesFirst);
  framed_title(top, left, right, title, true);
}

void Console::set_boxchar() {
  if (pc98()) boxchar = kPc98BoxChars;
}

void Console::progress_bar(int done, int total) {
  if (DebugFlag != 1 || total == 0) return;
  cursor_off();
  // 16-bit signed arithmetic, step by step.
  const auto percent = std::int16_t(std::int16_t(done * 100) / std::int16_t(total));
  const auto step = std::int16_t(std::int16_t(percent * 30) / 100);
  const int column = 44 + step;
  if (column == 44) {
    window(7, 40, 9, 79);
    attrib(8, 42, "0            progress            100", std::uint16_t(0x7E));
    put_color(8, 44, 8, 73, 0x3F);
  }
  if (column == 73) {
    attrib(8, 42, "0               ok               100", std::uint16_t(0x7E));
    put_color(8, 44, 8, 73, 0x1F);
  }
  put_color(8, column, 8, column, 0x1F);
}

}  // namespace console
