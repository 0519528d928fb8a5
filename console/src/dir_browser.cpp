#include "console/dir_browser.hpp"

#include <algorithm>

#include "screen_text.hpp"

namespace console {

using detail::format;
using detail::pair_at;

namespace {

constexpr int kTop = 3, kBottom = 20, kListLeft = 8, kListRight = 36;
constexpr std::uint8_t kNormalMono = 0x07, kNormalColour = 0x3F;
constexpr std::uint8_t kWarnMono = 0x0F, kWarnColour = 0x4F;

// The name in at most 12 columns; a longer one is cut and ends in "~".
std::string short_name(const std::string& name, std::size_t width = 12) {
  if (name.size() <= width) return name;
  return name.substr(0, width - 1) + "~";
}

// The tail of the pattern from its first "\" that leaves at most limit characters.
std::string tail(const std::string& pattern, std::size_t limit) {
  if (pattern.size() <= limit) return pattern;
  for (std::size_t at = pattern.find('\\'); at != std::string::npos; at = pattern.find('\\', at + 1))
    if (pattern.size() - at <= limit) return pattern.substr(at);
  return pattern.substr(pattern.size() - limit);
}

}  // namespace

DirBrowser::DirBrowser(Console& console, BrowserForm form, platform::DriveMap& drives)
    : console_(console), form_(std::move(form)), drives_(drives) {
  reset_position();
}

void DirBrowser::reset_position() {
  drive = drives_.getdrive();
  olddrive = drive;
  rowp = kTop;
  curp = 0;
}

void DirBrowser::text(int row, int column, std::string_view s, std::uint8_t mono, std::uint8_t colour) {
  pair_at(console_, row, column, s, mono, colour);
}

void DirBrowser::normal_area(int top, int left, int bottom, int right) {
  console_.clscrn(top, left, bottom, right);
  console_.put_color(top, left, bottom, right, kNormalColour);
}

void DirBrowser::frame(bool active) {
  if (active)
    console_.window2(0, 0, 22, 39);
  else
    console_.window(0, 0, 22, 39);
}

bool DirBrowser::is_directory(const platform::DirEntry& e) const {
  if (form_.directory_exact) return e.attribute == 0x10 || e.attribute == 0x12;
  return e.attribute >= 0x10 && e.attribute <= 0x1F;
}

bool DirBrowser::empty_line(int index) const {
  if (form_.empty == BrowserForm::Empty::Flag) return dir_error == 1;
  return index < int(f_storep.size()) && f_storep[std::size_t(index)].attribute == kMarker;
}

void DirBrowser::header(const std::string& pattern) {
  using H = BrowserForm::Header;
  constexpr std::uint8_t mono = 0x70, colour = 0x1F;
  if (form_.header == H::Padded) {
    const int w = form_.header_width;
    text(1, 1, format("%-*.*s", w, w, pattern.c_str()), mono, colour);
    return;
  }
  text(1, kListLeft, std::string(29, ' '), kNormalMono, kNormalColour);
  if (form_.header == H::TailAt8) text(1, kListLeft, tail(pattern, 29), mono, colour);
  if (form_.header == H::TailAt1) text(1, 1, tail(pattern, 38), mono, colour);
  if (form_.header == H::HeadAt8) text(1, kListLeft, pattern.substr(0, 29), mono, colour);
}

int DirBrowser::readdir(int active) {
  normal_area(3, 0, 21, 38);
  for (int row = 13; row <= 15; ++row) console_.display_ch(row, 0, 0xB3);
  console_.locate(13, 0);
  const std::optional<std::string> dir = drives_.getpath(drive);
  if (!dir) return -1;
  pathp = std::string(1, drive) + ":\\" + *dir;
  console_.clscrn(2, 0, 22, 39);
  frame(active == 1);
  show();
  if (!dir->empty()) pathp += "\\";
  header(pathp + extension);

  f_storep.clear();
  filenum = 0;
  dir_error = 0;
  const std::filesystem::path where = drives_.resolve(pathp);
  const bool below_root = !dir->empty();
  for (platform::DirEntry& e : platform::scan_directory(where, "*.*", form_.directory_attribute, below_root).entries)
    if (is_directory(e) && filenum < kMaxItems) {
      f_storep.push_back(std::move(e));
      ++filenum;
    }
  for (platform::DirEntry& e : platform::scan_directory(where, extension, 0x06, false).entries) {
    if (filenum >= kMaxItems) break;
    f_storep.push_back(std::move(e));
    ++filenum;
  }
  if (filenum == 0) {
    filenum = 1;
    if (form_.empty == BrowserForm::Empty::Flag)
      dir_error = 1;
    else
      f_storep.push_back(platform::DirEntry{kMarker, 0, 0, 0, {}});
  }

  console_.put_color(kTop, kListLeft, kTop, 38, kNormalColour);
  for (int i = 0; i < std::min(filenum, 18); ++i) showfile(i, kTop + i, kNormalMono, kNormalColour);
  normal_area(21, 1, 21, 38);
  if (filenum == kMaxItems && !form_.full_warning.empty()) {
    text(form_.full_warning_row, kListLeft, format(form_.full_warning.c_str(), kMaxItems), kWarnMono, kWarnColour);
    console_.echo_putch(0x07);
  }
  return 0;
}

std::string DirBrowser::makedate(std::uint16_t date) const {
  const unsigned day = date & 0x1F, month = (date >> 5) & 0x0F, year = ((date >> 9) + 80) % 100;
  using D = BrowserForm::Date;
  const bool pc98 = console_.pc98();
  switch (form_.date) {
    case D::MakeDate:
      return pc98 ? format("%02u-%02u-%02u", year, month, day) : format("%02u-%02u-%02u", month, day, year);
    case D::MonthDayYear:
      return format("%02u-%02u-%02u", month, day, year);
    case D::MonthDayShort:
      return format("%02u-%02u-%u", month, day, year);
    case D::YearFirstPc98:
      return pc98 ? format("%u-%02u-%02u", year, month, day) : format("%02u-%02u-%u", month, day, year);
  }
  return {};
}

void DirBrowser::showfile(int index, int row, std::uint8_t mono, std::uint8_t colour) {
  if (form_.empty == BrowserForm::Empty::Flag && dir_error == 1) {
    text(kTop, kListLeft, form_.not_found, kWarnMono, kWarnColour);
  } else if (index < int(f_storep.size())) {
    const platform::DirEntry& e = f_storep[std::size_t(index)];
    std::string line;
    if (e.attribute == kMarker) {
      console_.clscrn(row, 9, row, 38);
      line = form_.not_found;
    } else {
      const std::string name = short_name(e.name);
      const char* n = name.c_str();
      const bool d = is_directory(e);
      const unsigned long size = e.size;
      switch (form_.line) {
        case BrowserForm::Line::Plain:
          line = d ? format("%-12s  <DIR>  ", n) : format("%-12s%7lu  ", n, size);
          line += makedate(e.date);
          break;
        case BrowserForm::Line::Wide30:
          line = d ? format("%-12s   <DIR>  ", n) : format("%-12s %7lu  ", n, size);
          line += makedate(e.date);
          break;
        case BrowserForm::Line::Mcs51:
          line = d ? format("%-12s   <DIR> %8.8s", n, makedate(e.date).c_str())
                   : format("%-12.12s%8lu %8.8s", n, size, makedate(e.date).c_str());
          break;
      }
    }
    if (!line.empty()) text(row, kListLeft, line, mono, colour);
  }
  console_.cursor_off();
}

void DirBrowser::show() {
  console_.window(2, 1, 16, 7);
  for (int i = 0; i < 26; ++i) {
    const char letter = char('A' + i);
    const int row = i <= 12 ? 3 + i : 3 + (i - 13);
    const int column = i <= 12 ? 2 : 5;
    const bool current = letter == drive;
    text(row, column, std::string(1, letter) + ":", current ? 0x70 : kNormalMono, current ? 0x1F : kNormalColour);
  }
}

DirBrowser::Key DirBrowser::read_browser_key(char& letter) {
  letter = 0;
  const auto by_character = [&](std::uint8_t c) {
    if (c == 0x1B) return Key::Esc;
    const char u = (c >= 'a' && c <= 'z') ? char(c - 0x20) : char(c);
    if (u >= 'A' && u <= 'Z') {
      letter = u;
      return Key::Letter;
    }
    return Key::None;
  };
  if (form_.keys == BrowserForm::Keys::ScanCodes) {
    std::uint8_t character = 0, scan = 0;
    console_.read_key(character, scan);
    switch (scan) {
      case 15: return Key::Tab;
      case 28: return Key::Enter;
      case 59: return Key::F1;
      case 71: return Key::Home;
      case 72: return Key::Up;
      case 73: return Key::PgUp;
      case 79: return Key::End;
      case 80: return Key::Down;
      case 81: return Key::PgDn;
      default: return by_character(character);
    }
  }
  const bool edition = form_.keys == BrowserForm::Keys::EditionCodes;
  // Extended keys must arrive as scan code x 256: the getkey forms that drop them or
  // give 0 are passed by for the BIOS word.
  const GetkeyForm form = console_.profile().getkey;
  const bool whole = edition || form == GetkeyForm::DirectVideo || form == GetkeyForm::BiosLoop;
  const std::uint16_t key = whole ? console_.getkey() : console_.read_key();
  const ConsoleOptions& o = console_.options();
  const bool end_allowed = !console_.pc98() || form_.end_key_pc98;
  if (key == (edition ? o.EXT_CURUP : 0x4800)) return Key::Up;
  if (key == (edition ? o.EXT_CURDN : 0x5000)) return Key::Down;
  if (key == (edition ? o.EXT_PGUP : 0x4900)) return Key::PgUp;
  if (key == (edition ? o.EXT_PGDN : 0x5100)) return Key::PgDn;
  if (key == (edition ? o.EXT_HOME : 0x4700)) return Key::Home;
  if (key == (edition ? o.EXT_END : 0x4F00)) return end_allowed ? Key::End : Key::None;
  if (key == (edition ? o.F1 : 0x3B00)) return Key::F1;
  if (key == 13) return Key::Enter;
  if (key == 9) return Key::Tab;
  return by_character(std::uint8_t(key & 0xFF));
}

void DirBrowser::redraw_from(int first, int count) {
  for (int i = 0; i < count; ++i) showfile(first + i, kTop + i, kNormalMono, kNormalColour);
}

void DirBrowser::move_up() {
  if (curp == 0) return;
  unhighlight();
  if (rowp == kTop)
    console_.scrolldn(kTop, kListLeft, kBottom, kListRight);
  else
    --rowp;
  --curp;
}

void DirBrowser::move_down() {
  if (curp >= filenum - 1) return;
  unhighlight();
  if (rowp == kBottom)
    console_.scrollup(kTop, kListLeft, kBottom, kListRight);
  else
    ++rowp;
  ++curp;
}

void DirBrowser::page_up() {
  const int top = curp - rowp + kTop;
  if (rowp == kTop && curp == 0) return;
  unhighlight();
  if (top == 0 && rowp < 12) {
    curp = 0;
    rowp = kTop;
  } else if (rowp >= 12) {
    curp -= 9;
    rowp -= 9;
  } else {
    const int s = std::min(9, top);
    for (int i = 1; i <= s; ++i) {
      console_.scrolldn(kTop, kListLeft, kBottom, kListRight);
      showfile(top - i, kTop, kNormalMono, kNormalColour);
    }
    if (s == 9) {
      curp -= 9;
    } else {
      curp = 0;
      rowp = kTop;
    }
  }
}

void DirBrowser::page_down() {
  const int below = filenum - curp - 1;
  if (below <= 0) return;
  unhighlight();
  if (rowp < 12 || filenum < 18) {
    if (rowp < 12 && below >= 9) {
      curp += 9;
      rowp += 9;
    } else {
      curp = filenum - 1;
      rowp += below;
    }
    return;
  }
  const int beyond = below + rowp - kBottom;
  const int bottom_item = curp + kBottom - rowp;
  const int s = beyond >= 9 ? 9 : beyond;
  for (int i = 1; i <= s; ++i) {
    console_.scrollup(kTop, kListLeft, kBottom, kListRight);
    showfile(bottom_item + i, kBottom, kNormalMono, kNormalColour);
  }
  if (beyond >= 9) {
    curp += 9;
  } else {
    curp = filenum - 1;
    rowp = kBottom;
  }
}

void DirBrowser::change_drive(char letter) {
  drive = letter;
  console_.locate(13, 0);
  console_.cursor_on();
  if (!drives_.getpath(drive))
    drive = olddrive;
  else
    drives_.chdrive(drive);
  olddrive = drive;
  console_.clscrn(kTop, kListLeft, kTop, 38);
  const std::string& message = !console_.vid_mod && !form_.drive_message_mono.empty() ? form_.drive_message_mono
                                                                                         : form_.drive_message;
  if (form_.drive_message_highlighted)
    text(kTop, kListLeft, message, 0x07, 0x1F);
  else
    text(kTop, kListLeft, message, kNormalMono, kNormalColour);
  readdir(1);
  curp = 0;
  rowp = kTop;
}

std::optional<std::string> DirBrowser::typed_mask(const std::string& line) const {
  switch (form_.mask) {
    case BrowserForm::Mask::Padded:
      return format("%-12s", line.c_str());
    case BrowserForm::Mask::Checked: {
      const std::size_t dot = line.find('.');
      const std::size_t before = dot == std::string::npos ? line.size() : dot + 1;
      const std::size_t after = dot == std::string::npos ? 0 : line.size() - dot - 1;
      if (before > 9 || after > 3) return std::nullopt;
      return format("%-12s", line.c_str());
    }
    case BrowserForm::Mask::EightThree: {
      std::string mask;
      std::size_t i = 0;
      for (; i < line.size() && line[i] != '.'; ++i)
        if (mask.size() < 8) mask += line[i];
      mask += '.';
      std::size_t ext = 0;
      for (++i; i < line.size() && ext < 3; ++i, ++ext) mask += line[i];
      return format("%-12s", mask.c_str());
    }
  }
  return std::nullopt;
}

void DirBrowser::exten_sel() {
  console_.locate(21, 1);
  console_.clscrn(21, 1, 21, 38);
  console_.put_color(21, 1, 21, 38, 0x1F);
  const std::string prompt = form_.mask == BrowserForm::Mask::Checked
                                 ? format("Files(%s):", extension.c_str())
                                 : format("Files(%12.12s):", extension.c_str());
  console_.vid_printf("%s", prompt.c_str());
  console_.cursor_on();
  char buffer[14] = {};
  console_.getline(buffer, 14);  // 13 characters
  const std::string line(buffer);
  std::optional<std::string> mask;
  if (!line.empty() && line[0] != 0x1B) mask = typed_mask(line);
  if (mask) {
    if (form_.mask != BrowserForm::Mask::Padded) normal_area(21, 1, 21, 38);
    extension = *mask;
    readdir(1);
    rowp = kTop;
    curp = 0;
    highlight();
    return;
  }
  normal_area(21, 1, 21, 38);
  console_.cursor_off();
}

int DirBrowser::selectfile() {
  text(23, 0, console_.pc98() ? form_.command_pc98 : form_.command, 0x07, 0x1F);
  frame(true);
  highlight();
  for (;;) {
    char letter = 0;
    switch (read_browser_key(letter)) {
      case Key::Up: move_up(); break;
      case Key::Down: move_down(); break;
      case Key::PgUp: page_up(); break;
      case Key::PgDn: page_down(); break;
      case Key::Home:
        unhighlight();
        curp = 0;
        rowp = kTop;
        redraw_from(0, std::min(filenum, 18));
        break;
      case Key::End:
        unhighlight();
        curp = filenum - 1;
        if (filenum >= 18) {
          rowp = kBottom;
          redraw_from(filenum - 18, 18);
        } else {
          rowp = filenum + 2;
          redraw_from(0, filenum);
        }
        break;
      case Key::Enter: {
        if (empty_line(curp)) break;
        const platform::DirEntry& e = f_storep[std::size_t(curp)];
        if (is_directory(e)) {
          const std::string next = pathp + e.name;
          if (drives_.change_directory(next)) readdir(1);
          curp = 0;
          rowp = kTop;
          break;
        }
        frame(false);
        unhighlight();
        return curp;
      }
      case Key::Tab:
        frame(false);
        unhighlight();
        if (!form_.tab_command.empty()) {
          console_.clscrn(23, 0, 23, 79);
          text(23, 0, form_.tab_command, 0x07, 0x1F);
        }
        return -2;
      case Key::Esc:
        return -1;
      case Key::F1:
        exten_sel();
        break;
      case Key::Letter:
        change_drive(letter);
        break;
      case Key::None:
        break;
    }
    highlight();
  }
}

}  // namespace console
