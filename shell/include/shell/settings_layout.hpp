#pragma once
// What a deliverable keeps in its settings file, and how it treats the shared file
// "prgcfg.dat" and "serial.no".

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr std::string_view kSharedSettingsFile = "prgcfg.dat";
inline constexpr std::string_view kSerialSettingsFile = "serial.no";

// What one line of a program settings file holds.
enum class SettingsLine : std::uint8_t {
  Io,         // the I/O index (or address, see IoTables::settings_hold_address)
  Maker,      // mfgno (dram-simm-test: the module type)
  Type,       // the type of the maker in use
  Option,     // line 4: speed, algorithm or device option
  Structure,  // the buffer structure of the disk-backed buffer
  Unused,     // read and not used
  Zero,       // written as 0
};

struct ValueRange {
  std::int16_t low = 0;
  std::int16_t high = 0;
  constexpr bool contains(int value) const { return value >= low && value <= high; }
};

enum class WriteOrder : std::uint8_t { SharedFirst, ProgramFirst };

// How the maker and type lines are taken at start-up.
enum class SelectionOnRead : std::uint8_t {
  Apply,               // maker, then the type checked against that maker
  Ignore,              // lines read, maker 0 and type 0 kept
  TypeIntoFirstMaker,  // maker 0 kept; the type, checked against maker 0, is its type
};

struct SettingsLayout {
  std::vector<SettingsLine> read_lines;
  std::vector<SettingsLine> written_lines;
  int lower_case_line = -1;  // index into written_lines written in lower-case hex
  ValueRange option_range{};
  bool option_per_maker = false;  // line 4 is kept for the maker in use
  ValueRange structure_range{0, 4};
  SelectionOnRead selection = SelectionOnRead::Apply;
  bool serial_file = false;  // "serial.no" after the program file

  bool shared_read = true;
  bool shared_written = true;
  bool shared_newline = true;          // the shared value is written with "\n"
  bool shared_needs_program = false;   // written only when the program file was
  WriteOrder order = WriteOrder::ProgramFirst;

  bool type_per_maker = false;  // the program remembers one type per maker
};

// The shared layouts; a program sets its own variations on the one it starts from.
enum class SettingsPreset : std::uint8_t {
  L3J,  // I/O, maker, type; the shared file written first
  L3P,  // I/O, maker, type; the program file written first
  L3S,  // as L3J, the shared value written without newline
  L3T,  // as L3P, the shared value written without newline
  L3F,  // three lines read, a fourth written as 0
  L3N,  // three lines, no shared file
  L4,   // a fourth line, the option; the shared value without newline
  L3R,  // three lines, then "serial.no"; the shared value without newline
  L43,  // four lines read, three written
  L4S,  // a fourth line, the buffer structure, written in lower-case hex
  L5,   // the option, then the buffer structure
  L5Z,  // the fourth line read unused and written as 0, then the buffer structure 1..5
  L5W,  // as L5; the speed is taken back only when it is 0
  L2,   // I/O and maker
};

SettingsLayout settings_preset(SettingsPreset preset);
// L4 with its line 4, a value 0..4, kept for the maker in use.
SettingsLayout per_maker_option_layout();

}  // namespace shell
