// eprom-27c512's target-zone panel with a range and a sum per socket, the mode menu and
// its help screen, the shuffle read and the buffer warning.

#include <array>
#include <cstdio>
#include <string>

#include "eprom_gang/mapping.hpp"
#include "eprom_gang_family/menu_frame.hpp"
#include "eprom_gang_family/split_menus.hpp"
#include "operations/screen.hpp"
#include "shell/checksum.hpp"

namespace eprom_gang_family {
namespace {

using eprom_gang::kSockets;

constexpr std::uint8_t kPanelAttr = 31, kBoxAttr = 63, kClosedAttr = 127, kErrorAttr = 79;

void text(console::Console& c, int row, int column, std::string_view s, std::uint8_t attribute) {
  c.attrib(row, column, s, attribute, attribute == kErrorAttr ? 112 : 7);
}

std::string hex5(std::uint32_t v) {
  char s[12];
  std::snprintf(s, sizeof s, "%05lX", static_cast<unsigned long>(v));
  return s;
}

bool two_portion(const eprom_gang::Mapping& m) { return m.nportion == 2; }
bool divide(char mode) { return mode == '3' || mode == '4'; }

void box(console::Console& c, int top, int left, int bottom, int right, std::uint8_t attribute) {
  c.clscrn(top, left, bottom, right);
  c.put_color(top, left, bottom, right, attribute);
  c.window(top, left, bottom, right);
}

// The byte sum of first..last, stopping at the end of the buffer.
std::uint32_t sum_of(const console::Buffer& buffer, std::uint64_t first, std::uint64_t last) {
  std::uint32_t sum = 0;
  const std::uint64_t end = std::min<std::uint64_t>(last, std::uint64_t(buffer.BufferLength()) - 1);
  for (std::uint64_t a = first; buffer.BufferLength() && a <= end; ++a) sum += buffer.ReadBuffer(std::uint32_t(a)) & 0xFF;
  return sum;
}

}  // namespace

void buffer_warning(console::Console& c) {
  constexpr std::array<const char*, 5> kLines = {
      "Warnning !                            ", "Buffer size is not enough !           ",
      "Please use function <9> modify buffer ", "structure to assign the buffer to     ",
      "DISK C:,D:,E:,F:                      "};
  box(c, 10, 40, 23, 79, kBoxAttr);
  for (std::size_t i = 0; i < kLines.size(); ++i) text(c, 11 + int(i), 41, kLines[i], kErrorAttr);
  text(c, 16, 41, "Press any key to continue ... ", kBoxAttr);
  c.errbeep();
  c.getkey();
  c.clscrn(10, 40, 23, 79);
  c.put_color(10, 40, 23, 79, kClosedAttr);
}

void draw_panel(SplitMenus& m, console::Console& c, const eprom_gang::Mapping& mapping,
                const eprom_gang::MappingMode& mode_row);

void zone_checksums(SplitMenus& m, console::Console& c, int count) {
  const std::optional<eprom_gang::Mapping> map = m.mapping();
  if (!map) return;
  const int rows = count == 1 ? 1 : count == 2 || two_portion(*map) ? 2 : 4;
  for (int k = 0; k < rows; ++k) text(c, 7 + 3 * k, 72, "WAIT", kPanelAttr);
  shell::ZoneGlobals& z = m.program.zones();
  const console::Buffer& buffer = m.program.buffers().main;
  if (z.change_flag) {
    m.sums = {};
    const std::uint64_t S = std::uint64_t(z.devend) + 1;
    if (divide(m.mode())) {
      for (int n = 0; n < map->nsockets; ++n)
        m.sums[std::size_t(n)] = sum_of(buffer, n * S + z.bufstart, n * S + z.bufend);
    } else {
      m.sums.fill(sum_of(buffer, z.bufstart, z.bufend));
    }
  }
  for (int k = 0; k < rows; ++k) {
    char s[8];
    std::snprintf(s, sizeof s, " %04hX", static_cast<unsigned short>(m.sums[std::size_t(k)] & 0xFFFF));
    text(c, 7 + 3 * k, 71, s, kPanelAttr);
  }
  z.change_flag = 0;
}

void split_target_zone(SplitMenus& m, console::Console& c) {
  const std::optional<eprom_gang::Mapping> map = m.mapping();
  const std::optional<eprom_gang::MappingMode> mode = eprom_gang::mapping_mode(m.mode());
  if (!map || !mode) return;
  // The panel reaches down to row 21: a window open on rows 10 to 23 (a load or an
  // operation screen redrawing the panel) keeps its cells.
  // A frame character at column 40 of rows 10 to 12 other than the panel's own edge.
  constexpr std::uint8_t kPanelEdge = 0xB3, kFirstFrame = 0xB3, kLastFrame = 0xDA;
  constexpr int kRows = 14;
  std::array<std::uint8_t, kRows * 40 * 2> window{};
  c.savescrn(10, 24, 40, 80, window);
  bool window_open = false;
  for (int r = 0; r < 3; ++r) {
    const std::uint8_t ch = window[std::size_t(2 * r)];  // column 40 comes first, row by row
    window_open |= ch != kPanelEdge && ch >= kFirstFrame && ch <= kLastFrame;
  }
  draw_panel(m, c, *map, *mode);
  if (window_open) c.restscrn(10, 24, 40, 80, window);
}

void draw_panel(SplitMenus& m, console::Console& c, const eprom_gang::Mapping& mapping,
                const eprom_gang::MappingMode& mode_row) {
  const std::optional<eprom_gang::Mapping> map = mapping;
  const std::optional<eprom_gang::MappingMode> mode = mode_row;
  const shell::ZoneGlobals& z = m.program.zones();
  const std::uint32_t length = m.program.buffers().main.BufferLength();
  c.put_color(0, 40, 21, 79, kPanelAttr);
  box(c, 3, 40, 17, 79, kPanelAttr);
  text(c, 3, 52, "TARGET ZONE", kPanelAttr);
  text(c, 4, 41, "  ( MODE ) ", kPanelAttr);
  text(c, 4, 54, mode->panel_label, mode->key == '0' ? kPanelAttr : kBoxAttr);
  for (int n = 1; n <= kSockets; ++n) {
    const int r = 3 * n + 2;
    char head[40];
    std::snprintf(head, sizeof head, "----------- #%d  -----------", n);
    text(c, r, 41, head, kPanelAttr);
    text(c, r + 1, 41, "Buffer start addr. :         ( Sum )", kPanelAttr);
    text(c, r + 2, 41, "       end   addr. : ", kPanelAttr);
  }
  const std::uint64_t S = std::uint64_t(z.devend) + 1;
  const int shown = two_portion(*map) ? 2 : kSockets;
  if (shown == 2) {
    c.clscrn(12, 70, 15, 76);
    c.put_color(12, 70, 15, 76, kPanelAttr);
  }
  for (int n = 1; n <= shown; ++n) {
    const std::uint64_t shift = divide(mode->key) ? (n - 1) * S : 0;
    const int r = 3 * n + 2;
    const std::uint64_t ends[2] = {z.bufstart + shift, z.bufend + shift};
    for (int k = 0; k < 2; ++k) {
      const bool fits = ends[k] < length && z.devend < length;
      m.buffer_short = !fits;
      text(c, r + 1 + k, 62, fits ? hex5(std::uint32_t(ends[k])) : "Buff not enough", kPanelAttr);
    }
  }
  box(c, 18, 40, 21, 79, kPanelAttr);
  text(c, 19, 41, "Device start addr. : " + hex5(z.devstart), kPanelAttr);
  text(c, 20, 41, "       end   addr. : " + hex5(z.devend), kPanelAttr);
  zone_checksums(m, c, shown);
}

namespace {

void pad_line(console::Console& c, int row, std::string_view s) {
  std::string line(s);
  line.resize(75, ' ');
  text(c, row, 2, line, kBoxAttr);
}

void mode_help(console::Console& c) {
  std::array<std::uint8_t, 4000> saved{};
  c.savescrn(0, 25, 0, 80, saved);
  const auto page = [&](std::initializer_list<std::pair<int, const char*>> lines) {
    for (const auto& [row, s] : lines) pad_line(c, row, s);
  };
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, kBoxAttr);
  text(c, 0, 35, " < HELP > ", kPanelAttr);
  page({{2, "0. Normal Mode:"},
        {3, "   Programs the same data to EPROMs on the 4 sockets."},
        {5, "1. Split 2 Mode:"},
        {6, "   Splits the 16 bits buffer contents into two portions, each of 8 bits."},
        {7, "   Contents in Even addresses will be programmed to sockets 1."},
        {8, "   Contents in Odd addressed will be programmed to sockets 2."},
        {10, "2. Split 4 Mode:"},
        {11, "   Splits the 32 bits buffer contents into four portions, each of 8 bits."},
        {12, "   Contents of byte 0 will be programmed to socket 1."},
        {13, "   Contents of byte 1 will be programmed to socket 2."},
        {14, "   Contents of byte 2 will be programmed to socket 3."},
        {15, "   Contents of byte 3 will be programmed to socket 4."},
        {17, "3. Device 2 Mode:"},
        {18, "   Devides the 16 bits buffer contents into two contiguous segments"},
        {19, "   as defined."},
        {20, "   Contents of segment 1 will be programmed to soekcts 1."},
        {21, "   Contents of segment 2 will be programmed to sockets 2."}});
  text(c, 23, 10, " Press <CR> or <ESC> to main manu . 'M'=More", kBoxAttr);
  for (;;) {
    const std::uint16_t key = c.getkey();
    if (key == 0x0D || key == 0x0A || key == 0x1B) break;
    if ((key & 0xDF) != 'M') continue;
    c.clscrn(1, 0, 22, 79);
    page({{2, "4. Device 4 Mode:"},
          {3, "   Devides the buffer contents into four contiguous segments as defined,"},
          {4, "   Contents of segment 1 will be programmed to soekcts 1."},
          {5, "   Contents of segment 2 will be programmed to sockets 2."},
          {6, "   Contents of segment 3 will be programmed to soekcts 3."},
          {7, "   Contents of segment 4 will be programmed to sockets 4."},
          {9, "5. Even Mode:"},
          {10, "   Programs contents in the even addresses to all the four sockets."},
          {12, "6. Odd Mode:"},
          {13, "   Programs contents in the odd addresses to all the four sockets."},
          {15, "Portions and segments ranges mentioned above are according to the size of"},
          {16, "the EPROMs selected.  If size of the selected EPROM is greater then the"},
          {17, "current buffer size, use function '9' MODIFY BUFFER STRUCTURE adjuct a"},
          {18, "sufficient buffer size for operation."},
          {21, "                        -------- END ---------"}});
    text(c, 23, 10, "      Press <CR> or <ESC> to main manu .    ", kBoxAttr);
    c.getkey();
    break;
  }
  c.restscrn(0, 25, 0, 80, saved);
}

void mode_manu(SplitMenus& m, console::Console& c) {
  constexpr std::uint16_t kF1 = 59;
  for (;;) {
    box(c, 10, 40, 23, 79, kBoxAttr);
    text(c, 10, 45, " Mode Selection: ", kPanelAttr);
    for (std::size_t i = 0; i < eprom_gang::kMappingModes.size(); ++i)
      text(c, 12 + int(i), 41, eprom_gang::kMappingModes[i].menu_line, kBoxAttr);
    text(c, 12, 60, "[F1] : Help", 62);
    text(c, 21, 41, "  <CR> to back to main menu.", kBoxAttr);
    text(c, 22, 41, " Select which mode ?", kBoxAttr);
    c.locate(22, 62);
    for (;;) {
      const std::uint16_t key = c.getkey();
      if (key == kF1 || key == 0x3B00) {
        mode_help(c);
        break;
      }
      if (key == 0x0D || key == 0x0A || key == 0x1B) {
        c.clscrn(10, 40, 23, 79);
        c.put_color(10, 40, 23, 79, kClosedAttr);
        split_target_zone(m, c);  // the panel's lower rows, under the closed box
        return;
      }
      if (key < '0' || key > '6') continue;
      c.echo_putch(std::uint8_t(key));
      m.choose_mode(char(key));
      m.program.zones().change_flag = 1;
      split_target_zone(m, c);
      break;
    }
  }
}

void shuffle_manu(operations::Desk& desk, SplitMenus& m) {
  if (m.buffer_short) {
    buffer_warning(desk.console);
    return;
  }
  PromptSpec s{"  Shuffle Read  : ", "Ready to shuffle (Y/CR)? "};
  s.partless = m.partless;
  s.over_current = over_current_test(m.program);
  prompt_loop(desk, s, [&m](operations::OperationScreen& screen, std::uint16_t) {
    const operations::StepText now{"Reading now... "};
    screen.running(kStatusRow, kFirstColumn, now);
    const std::optional<eprom_gang::Mapping> map = m.mapping();
    const int r = map ? m.engine.shuffle(m.setting(), *map, m.program.buffers().main) : eprom_gang::kOutOfTable;
    screen.put(kStatusRow, kFirstColumn, now.colour, kFinished);
    if (r == eprom_gang::kOutOfTable) {
      screen.put(13, kFirstColumn, kOutOfTableText, kFailed);
      screen.errbeep();
      return false;
    }
    m.program.zones().change_flag = 1;
    screen.put(13, kFirstColumn, " OK ! ", kFinished);
    screen.bel();
    zone_checksums(m, screen.console(), 1);
    return false;
  });
  split_target_zone(m, desk.console);
}

}  // namespace

bool split_command(operations::Desk& desk, SplitMenus& m, std::uint16_t key) {
  switch (key) {
    case 'L': mode_manu(m, desk.console); return true;
    case 'H': shuffle_manu(desk, m); return true;
    default: return false;
  }
}

}  // namespace eprom_gang_family
