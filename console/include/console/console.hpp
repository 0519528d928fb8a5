#pragma once
// The text screen, keyboard and line input of one program, over the machine's video
// memory, video BIOS and keyboard. One Console per program; its profile picks the
// forms of the program's screen-layer family.

#include <array>
#include <cstdarg>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/console_options.hpp"
#include "console/screen_profile.hpp"
#include "platform/machine.hpp"

namespace console {

// An unusable screen: the program prints the message on standard output and exits.
struct ConsoleExit {
  std::string message;
  int exit_code = 1;
};

// Frame characters in drawing roles.
struct FrameChars {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, top, bottom, left, right;
};

class Console {
 public:
  static constexpr int kStringBufferSize = 128;

  Console(platform::Machine& machine, ScreenProfile profile, ConsoleOptions options = {},
          ConsoleServices services = {});
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  platform::Machine& machine() { return machine_; }
  const ScreenProfile& profile() const { return profile_; }
  const ConsoleOptions& options() const { return options_; }
  // The PC-98 branches apply (by Computer or PortKind, as the profile says).
  bool pc98() const;

  // --- video detection
  std::optional<ConsoleExit> get_video_mode();
  // The "/BW" test that some main modules make right after get_video_mode.
  void apply_vid_bw();
  int chk_6845(std::uint16_t port);
  platform::FarPtr char_adr(int row, int column) const;
  platform::FarPtr attr_adr(int row, int column) const;

  // --- output at a position
  void display_ch(int row, int column, std::uint8_t character);
  void display_ch_color(int row, int column, std::uint8_t character, std::uint8_t mono, std::uint8_t colour);
  [[gnu::format(printf, 4, 5)]] void vid_display(int row, int column, const char* format, ...);
  // Two attributes, in the order of the family (pair_order); or one attribute (word).
  void attrib(int row, int column, std::string_view text, std::uint8_t first, std::uint8_t second);
  void attrib(int row, int column, std::string_view text, std::uint16_t attribute);

  // --- output at the output cursor
  void vid_putch(std::uint8_t character);
  void vid_putch_color(std::uint8_t character, std::uint8_t mono, std::uint8_t colour);
  void vid_puts(std::string_view text);
  [[gnu::format(printf, 2, 3)]] void vid_printf(const char* format, ...);
  void put_hex(unsigned value);
  // The single-character writer of the echoes: bell, backspace-blank, printable, else advance.
  void echo_putch(std::uint8_t character);

  // --- rectangles
  void clscrn(int top, int left, int bottom, int right);
  void put_color(int top, int left, int bottom, int right, std::uint16_t attribute);
  void put_color2(int top, int left, int bottom, int right, std::uint8_t colour, std::uint8_t mono);
  // The listing pager, where the front end pages listings: a full-width scroll from row 0
  // that would push out a row whose text came after the last key was read first waits for
  // a key, with a request on the bottom row. Any key goes on; ESC is handed back for the
  // listing to end on, and no page waits again until a key is read.
  void scrollup(int top, int left, int bottom, int right);
  void scrolldn(int top, int left, int bottom, int right);
  void clear_area(int top, int left, int bottom, int right);
  void blank_area(int top, int left, int bottom, int right);
  void normcolor(int top, int left, int bottom, int right);

  // --- cursor
  void locate(int row, int column);
  void curpos(int& row, int& column);
  void curchar(std::uint8_t& character, std::uint8_t& attribute);
  void cursor_on();
  void cursor_off();

  // --- frames
  void window(int top, int left, int bottom, int right);
  void window2(int top, int left, int bottom, int right);
  void window3(int top, int left, int bottom, int right, int style);
  void drawbox(int top, int left, int bottom, int right, int style, std::string_view title = {});
  void window_title(int top, int left, int bottom, int right, int style, std::string_view title);
  void set_boxchar();
  void progress_bar(int done, int total);

  // --- screen areas: end row and end column exclusive, 2 bytes a cell, column by column.
  // Copies no more than the buffer holds.
  void savescrn(int first_row, int end_row, int first_column, int end_column, std::span<std::uint8_t> buffer);
  void restscrn(int first_row, int end_row, int first_column, int end_column, std::span<const std::uint8_t> buffer);

  // --- keyboard
  std::uint16_t getkey();
  int testkey();
  int kb_hit();
  std::uint16_t read_key();
  void read_key(std::uint8_t& character, std::uint8_t& scan);
  std::uint8_t getkb();
  void errbeep();
  // A wait for a person to read: real time on every backend.
  void waitms(int n);
  // The pacing between the lines of a long listing: the programmer's delay, as the
  // listing's own loop (instant on the simulator, so a dump does not crawl there).
  void pace_ms(int n);

  // --- line input and conversions
  // At most min(maximum, buffer size) - 1 characters; returns the count (1 for the escapes).
  int getline(std::span<char> buffer, int maximum);
  std::uint8_t keychoice(int row, int column, std::string_view allowed);
  std::uint16_t htou(std::string_view text) const;
  std::uint32_t htoul(std::string_view text) const;
  std::string utoh(std::uint16_t value) const;
  std::string ultoh(std::uint32_t value) const;
  int asc2hex(char character) const;
  int atoh(char character) const;
  std::uint16_t stringtohex(std::string_view text) const;

  // --- state of the screen layer
  platform::FarPtr vid_mem{platform::kColourTextSegment, 0};
  int vid_mod = 0;  // 1 = colour attributes
  int vid_bw = 0;   // "/BW" given
  int vid_x = 0;    // output cursor row
  int vid_y = 0;    // output cursor column
  std::array<char, kStringBufferSize> StringBuffer{};
  // Box characters: style 0 single, style 1 double; top, bottom, left, right edges, then
  // top-left, top-right, bottom-left, bottom-right corners.
  std::array<std::array<std::uint16_t, 8>, 2> boxchar{{
      {0xC4, 0xC4, 0xB3, 0xB3, 0xDA, 0xBF, 0xC0, 0xD9},
      {0xCD, 0xCD, 0xBA, 0xBA, 0xC9, 0xBB, 0xC8, 0xBC},
  }};
  std::uint8_t ExtendCode = 0;  // lead code of an extended key from the DOS console
  int flag = 0;                 // read-through-DOS: getkey reads the console without the status test
  int DebugFlag = 0;            // progress_bar draws only while set

 private:
  std::uint8_t peek(platform::FarPtr p) const;
  void poke(platform::FarPtr p, std::uint8_t value);
  void put_char_cell(int row, int column, std::uint8_t character, bool clear_second);
  void put_attr_cell(int row, int column, std::uint8_t attribute);
  std::uint8_t attr_in_use(std::uint8_t mono, std::uint8_t colour) const;
  std::uint8_t reduce_word(std::uint16_t word) const;
  void stdout_text(std::string_view text);
  void bell();

  // video detection
  std::optional<ConsoleExit> detect_adapter();
  void detect_page0();
  std::uint8_t adapter_class();
  bool mono_like();

  // output
  void format_into_buffer(const char* format, va_list args);
  void print_buffer();
  void page0_print(std::string_view text);
  void attrib_mono_colour(int row, int column, std::string_view text, std::uint8_t mono, std::uint8_t colour);
  void attrib_bios(int row, int column, std::string_view text, std::uint8_t attribute);
  void attrib_pc98(int row, int column, std::string_view text, std::uint8_t attribute);
  std::uint8_t mono_reduced(std::uint8_t attribute) const;
  void bios_scroll(bool up, int top, int left, int bottom, int right, std::uint8_t fill);
  void scroll(bool up, int top, int left, int bottom, int right);
  // listing pager
  bool pages_listings() const;
  void note_seen();
  bool unseen_row(int row) const;
  void page_wait(int bottom);
  void copy_rows(bool up, int top, int left, int bottom, int right, std::uint32_t plane);

  // frames
  enum class FrameWriter { DisplayCh, LocatePutch, Direct };
  enum class FrameOrder { CornersFirst, EdgesFirst };
  void frame(int top, int left, int bottom, int right, const FrameChars& chars, FrameWriter writer, FrameOrder order);
  void frame_char(int row, int column, std::uint8_t character, FrameWriter writer);
  FrameChars window_chars(bool double_frame) const;
  void framed_window(int top, int left, int bottom, int right, bool double_frame);
  void framed_title(int top, int left, int right, std::string_view title, bool pair);
  void cursor_shape_bit(bool hidden);

  // keyboard
  std::uint16_t bios_word();
  std::uint16_t getkey_drop_extended();
  std::uint16_t getkey_status_then_bios();
  std::uint16_t getkey_direct_console();
  bool getline_ends(std::uint16_t key, std::span<char> buffer, int count, int& result);

  platform::Machine& machine_;
  ScreenProfile profile_;
  ConsoleOptions options_;
  ConsoleServices services_;
  // listing pager: the characters of each row as the last key read found them, moved
  // along with the scrolls since; after ESC, the read count until which no page waits
  std::array<std::array<std::uint8_t, platform::kColumns>, platform::kRows> seen_{};
  std::optional<std::uint64_t> pages_off_at_;
};

}  // namespace console
