#pragma once
// The buffer tools of the main menu: the editor's command prompt, the full-screen
// hexadecimal and ASCII editor, the dump, the printer listing and the search, the buffer
// display and the word byte swap. One engine; each program's forms are options.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/buffer.hpp"
#include "console/buffer_structures.hpp"
#include "console/console.hpp"
#include "platform/port_env.hpp"
#include "platform/printer.hpp"

namespace console {

enum class ToolPromptForm : std::uint8_t {
  Full,          // addresses as typed, nothing written or read outside the buffer
  RangeChecked,  // "\nOver range !" for an address past the buffer's last one
  // memory-card: addresses checked against the memory's last one, start not above end,
  // a move into its own source refused; each refusal with the error beep
  TwoMemory,
};

enum class HelpSizeLine : std::uint8_t {
  Computed,      // "%d K BYTES\n" (or "%d BYTES\n" below 1 KB) with BufferLength
  ComputedK,     // "%d K BYTES\n" with BufferLength / 1024
  ComputedLast,  // "%dK BYTES\n" with (last address + 1) / 1024
  Fixed,         // help_size_text as it stands
  MemoryNamed,   // "  The %s memory Buffer size : %ld K bytes\n" with (last + 1) / 1024
};

struct PromptOptions {
  ToolPromptForm form = ToolPromptForm::Full;
  std::string over_range = "\nOver range !";
  // the two-memory form's refusals
  std::string start_above_end = "\n Start address less end address !";
  std::string into_source = "\n Destination address between start-address with end-address !";
  std::string syntax = "\nSyntax error.\n";
  std::string odd_digits = "\nSyntax error.\n";  // B with an odd number of digits
  std::string unknown = "\nUnknown command.\n";
  std::string checksum_format = "\n%05hX";
  bool binary_even_digits = false;  // B: an even number of digits, every pair a byte
  bool quit_redraws_zone = true;
  std::string quit_text = " Wait...";
  // the help screen
  bool joined_title = false;
  std::string binary_line = "B start,end,BINARY data <RETURN> : BINARY SEARCH MAX.  7 BYTEs\n";
  std::string shell_line = ". Filename [argu1] [argu2]...<RETURN> : SHELL\n";
  HelpSizeLine size_line = HelpSizeLine::Computed;
  std::string size_text;               // Fixed: the whole line
  bool address_only_in_memory = false;  // the start address line only while in PC memory
};

enum class EditorKeys : std::uint8_t {
  Fixed,      // getkey: ASCII or 256 x scan code, the codes of the table
  Edition,    // getkey, movement keys from the edition block (EXT_*)
  ScanCodes,  // BIOS character and scan code told apart
};

struct ScreenEditorOptions {
  EditorKeys keys = EditorKeys::Fixed;
  std::string key_line = "[ESC]: Back to command prompt, [Ctrl X]: Toggle between BINARY and ASCII ";
  bool lf_leaves = false;
  bool echo_dot_below_20_and_7f = false;  // the scan-code programs' ASCII echo
};

enum class DumpForm : std::uint8_t {
  LineThenNewline,  // "\nPress <ESC> to terminate display\n\n", each line then "\n"
  NewlineThenLine,  // "\nPress <ESC> to terminate display \n", "\n" then each line, a last "\n"
};

// One line of a listing: the address, 16 bytes, 16 characters.
struct LineFormat {
  int address_digits = 5;        // "%05lX  ", the address masked to that many digits
  std::string separator = "--";  // after the eighth byte
  std::string chars_gap;         // between the bytes and the characters
  std::string missing = "   ";   // a position past the end of the listing, its character blank
};

struct ListingOptions {
  LineFormat line;
  DumpForm dump = DumpForm::LineThenNewline;
  std::string line_end = "\r\n";  // freeline: one line end
  std::string print_header = "\nPress <ESC> to terminate printing \n";
  std::string not_ready = "\nPrinter not ready !\n";
  std::string search_format = "\n%05lX";
  bool exact_start = false;  // lines from the start itself, not from its multiple of 16
};

struct DisplayOptions {
  LineFormat line;
  std::string header = "Press <ESC> to terminate display\n\n";
  int first_wait_ms = 500;
  int line_wait_ms = 5;       // the calibrated delay after each line (0: none)
  bool newline_first = false;  // "\n" then the line, instead of the line then "\n"
  std::string end = "\nPress any key to continue";
  bool two_areas = false;  // tms370-mcu: the EEPROM and the EPROM area, each its own listing
  // The zone and the editor's addresses count 16-bit words (word w in bytes 2w, 2w + 1);
  // each line of 16 words is two rows of eight "%02hX-%02hX " (low byte first) with
  // their 16 characters.
  bool word_wide = false;
  bool exact_start = false;  // lines from bufstart itself; positions past bufend missing
};

// memory-card's two memories: how the help screen and the full-screen editor name each.
struct MemoryForm {
  std::string name;      // the help screen's size line
  std::string key_line;  // row 24 of the full-screen editor
};

struct BufferToolsOptions {
  PromptOptions prompt;
  ScreenEditorOptions editor;
  ListingOptions listing;
  DisplayOptions display;
  bool word_swap = false;  // main-menu key 8: the byte swap of every word of the zone
  // MAIN and ATTRIBUTE (in the order of console::Memory) where the buffer is two memories.
  std::optional<std::array<MemoryForm, 2>> memories;
};

// The shared forms over the reference form BufferToolsOptions{}: byte_wide_tools builds on
// edition_key_tools, the later ones on byte_wide_tools, word_wide_tools on scan_key_tools.
// The help's size line as the text stands.
void fixed_size_line(BufferToolsOptions& o, std::string text);
// The display's short form: one header line, the first line after first_wait_ms, each
// line after its line end, "Press any key to continue" at the end.
void small_display(BufferToolsOptions& o, int first_wait_ms, const char* separator, int address_digits,
                   int line_wait_ms);
// The edition block's keys in the editor, Q leaving the zone as it is, ". filename".
BufferToolsOptions edition_key_tools();
// The byte-wide prompt and listings: four-digit checksum, B by pairs of digits, the dump's
// newline first, lines ending "\n\r".
BufferToolsOptions byte_wide_tools();
// The help's size in K of the buffer's length, LF leaving the editor, its key line with
// "Back" between blanks.
BufferToolsOptions computed_k_tools();
// A fixed size line, LF leaving the editor, its key line between blanks, the short display
// with "--" and four address digits.
BufferToolsOptions spaced_key_line_tools(std::string size_text);
// A fixed size line, the key line without blanks, the short display with "- ".
BufferToolsOptions dash_display_tools(std::string size_text, int first_wait_ms, int address_digits,
                                      int line_wait_ms);
// The editor's keys by BIOS character and scan code, the dot echo below 20h and of 7Fh.
BufferToolsOptions scan_key_tools();
// Word-wide buffers: words in the editor and the display (low byte first), the swap of
// key 8, addresses range-checked and the size of the last address.
BufferToolsOptions word_wide_tools();

struct AddressRange32 {
  std::uint32_t first = 0, last = 0;  // inclusive
};

// What the tools need from the rest of the program; empty hooks do nothing.
struct BufferToolHooks {
  // Q of the full form, and after the swap: the target zone redrawn, checksum recomputed.
  std::function<void()> redraw_target_zone;
  // Q: the device module's step before the editor returns (the image's fixed fuses).
  std::function<void()> on_quit;
  // "." with the rest of the line (the DOS shell's command line).
  std::function<void(std::string_view)> shell_command;
  // The areas the display lists, in order (the target zone; two areas in tms370-mcu).
  // Empty: the whole buffer.
  std::function<std::vector<AddressRange32>()> zone_areas;
  // The calibrated delay of n ms of the port layer.
  std::function<void(int)> delay_ms;
  // The programmer's start button was pressed (the swap's Y).
  std::function<bool()> button;
  // A write into the buffer (the buffer-changed flag).
  std::function<void()> changed;
  // The byte sum of first..last (inclusive; nothing when last < first) for C; empty:
  // the bytes added here.
  std::function<std::uint32_t(const Buffer&, std::uint32_t, std::uint32_t)> byte_sum;
};

class BufferTools {
 public:
  BufferTools(Console& console, Buffer& buffer, BufferToolsOptions options, platform::EnvLookup env,
              BufferToolHooks hooks = {}, BufferStructures* structures = nullptr);

  const BufferToolsOptions& options() const { return options_; }

  // --- the command prompt
  void edit_manu();
  // The two-memory form: the prompt on `memory`, whose bytes (this buffer's) end at `last`.
  void edit_manu(Memory memory, std::uint32_t last);
  void comsum();
  struct Arguments {
    std::string start, end, third;
  };
  static Arguments parser(std::string_view text);
  // Up to 15 arguments split at blanks, tabs and commas.
  static std::vector<std::string> parser8(std::string_view text);

  // --- the full-screen editor (start: a word address in the word-wide form)
  void scredit(std::uint32_t start);
  void dspline(std::uint32_t address);
  void dspcurpage(std::uint32_t page_start);  // page_start: a byte address

  // --- listings and search
  void dump(std::uint32_t start, std::uint32_t end);
  void dumpprint(std::uint32_t start, std::uint32_t end);
  void searchmemo(std::uint32_t start, std::uint32_t end, std::span<const std::uint8_t> pattern);
  // The hexadecimal text of B as bytes (up to 7, or every pair in the even-count form).
  std::vector<std::uint8_t> asctobin(std::string_view text) const;
  // Every position p from start to end where pattern matches (the pattern may reach
  // past end; bytes past the buffer read as kOutsideByte); calls found for each.
  static void search(const Buffer& buffer, std::uint32_t start, std::uint32_t end,
                     std::span<const std::uint8_t> pattern, const std::function<void(std::uint32_t)>& found);

  // --- the display screen and the swap
  void dspbuf_manu();
  void swap_manu();

 private:
  std::uint32_t byte_length() const;  // the bytes the tools reach: the buffer, or up to last_
  std::uint32_t units() const;        // those bytes, or whole words in the word-wide form
  std::uint32_t last_address() const;
  bool over_range(std::uint32_t address) const;
  bool refused(const std::string& message) const;
  const std::string& key_line() const;
  bool report_io_error();
  void command(char letter, const Arguments& args);
  void move(std::uint32_t start, std::uint32_t end, std::uint32_t destination);
  // Positions at or past `stop` show the format's missing cell.
  void line_text(std::uint32_t address, std::string& out, const LineFormat& format, std::uint64_t stop) const;
  void listing_lines(std::uint32_t start, std::uint32_t end, bool exact_start,
                     const std::function<bool(std::uint32_t address, std::uint64_t stop)>& line);
  void word_row_text(std::uint32_t word, std::string& out, std::string_view gap = {}) const;
  void editor_row(std::uint32_t address);
  std::string word_line_text(std::uint32_t word, std::string_view gap, std::string_view between) const;
  bool esc_waiting();
  void delay(int ms);
  void write(std::uint32_t address, std::uint8_t value);
  bool printer_write(platform::PrinterStream& stream, std::string_view text);

  Console& console_;
  Buffer& buffer_;
  BufferToolsOptions options_;
  platform::EnvLookup env_;
  BufferToolHooks hooks_;
  BufferStructures* structures_;
  std::uint32_t next_ = 0;  // the next dump address
  Memory memory_ = Memory::Main;
  std::optional<std::uint32_t> last_;  // the two-memory form's last address
};

}  // namespace console
