#pragma once
// The directory browser of the load screens: the left half of the screen lists the
// directories and then the files of a drive's current directory that match the mask,
// 18 lines at a time, and hands the chosen file back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "platform/dir_scan.hpp"
#include "platform/dir_scan_drives.hpp"

namespace console {

struct BrowserForm {
  // An empty directory: the flag and its one warning line, or a marker entry (attribute
  // 40h) whose line shows not_found.
  enum class Empty : std::uint8_t { Flag, Marker };
  Empty empty = Empty::Flag;
  std::string not_found = "File not found !";

  enum class Header : std::uint8_t {
    Padded,  // "%-<width>.<width>s" at column 1
    TailAt8, // 29 blanks at column 8, then the pattern there, cut to a tail of <= 29
    TailAt1, // 29 blanks at column 8, then the pattern at column 1, cut to a tail of <= 38
    HeadAt8, // 29 blanks at column 8, then the first 29 characters of the pattern there
  };
  Header header = Header::Padded;
  int header_width = 38;

  std::string full_warning = "==File number exceeds %d==";  // empty: none
  int full_warning_row = 21;

  enum class Line : std::uint8_t { Plain, Wide30, Mcs51 };
  Line line = Line::Plain;

  enum class Date : std::uint8_t {
    MakeDate,        // month-day-year, year first on the PC-98
    MonthDayYear,    // "%02u-%02u-%02u"
    MonthDayShort,   // "%02u-%02u-%u"
    YearFirstPc98,   // as MonthDayShort, "%u-%02u-%02u" on the PC-98
  };
  Date date = Date::MakeDate;

  std::string command = "Command:Tab PgUp PgDn Up Down Home End Esc Enter Drive-letter F1:Files";
  std::string command_pc98 = "Command:Tab RollUp RollDn Up Down  Home Esc Enter Drive-letter F1:Files";
  std::string tab_command;  // written back on row 23 on Tab

  enum class Keys : std::uint8_t {
    Extended,      // extended keys as scan code x 256
    EditionCodes,  // the page, cursor and Home keys of the edition block
    ScanCodes,     // the scan codes of read_key
  };
  Keys keys = Keys::Extended;
  bool end_key_pc98 = false;  // End also on the PC-98

  enum class Mask : std::uint8_t { Padded, Checked, EightThree };
  Mask mask = Mask::Padded;

  std::string drive_message = "Reading diskette now ... ";
  std::string drive_message_mono;  // another text on a monochrome screen
  bool drive_message_highlighted = true;  // (07h, 1Fh), else the normal attributes

  std::uint8_t directory_attribute = 0x16;  // search attribute of the first pass
  bool directory_exact = false;            // only attributes 10h and 12h are directories
};

// nullopt for the deliverables without a browser. screen: the program's screen profile,
// whose family gives the form (none: BIOS cursor).
std::optional<BrowserForm> browser_form_for(std::string_view deliverable, const std::optional<ScreenProfile>& screen);

class DirBrowser {
 public:
  static constexpr int kMaxItems = 1200;
  static constexpr std::uint8_t kMarker = 0x40;

  DirBrowser(Console& console, BrowserForm form, platform::DriveMap& drives);

  // Draws the browser and reads the directory of drive; -1 when the drive's current
  // directory cannot be reported.
  int readdir(int active);
  // -1 Esc, -2 Tab, or the index of the chosen file.
  int selectfile();
  void showfile(int index, int row, std::uint8_t mono, std::uint8_t colour);
  void show();
  void exten_sel();
  std::string makedate(std::uint16_t date) const;

  // The start of a load screen: the current drive, the highlight on the first line.
  void reset_position();
  const platform::DirEntry& item(int index) const { return f_storep[std::size_t(index)]; }
  platform::DriveMap& drives() { return drives_; }
  const BrowserForm& form() const { return form_; }

  std::vector<platform::DirEntry> f_storep;
  int filenum = 0;
  int dir_error = 0;
  int curp = 0;
  int rowp = 3;
  char drive = 'C';
  char olddrive = 'C';
  std::string pathp;
  std::string extension = "*.*           ";

 private:
  enum class Key { None, Up, Down, PgUp, PgDn, Home, End, Enter, Tab, Esc, F1, Letter };
  Key read_browser_key(char& letter);
  void frame(bool active);
  void text(int row, int column, std::string_view s, std::uint8_t mono, std::uint8_t colour);
  void normal_area(int top, int left, int bottom, int right);
  void header(const std::string& pattern);
  void highlight() { showfile(curp, rowp, 0x70, 0x1F); }
  void unhighlight() { showfile(curp, rowp, 0x07, 0x3F); }
  bool is_directory(const platform::DirEntry& e) const;
  bool empty_line(int index) const;
  void move_up();
  void move_down();
  void page_up();
  void page_down();
  void redraw_from(int first, int count);
  void change_drive(char letter);
  std::optional<std::string> typed_mask(const std::string& line) const;

  Console& console_;
  BrowserForm form_;
  platform::DriveMap& drives_;
};

}  // namespace console
