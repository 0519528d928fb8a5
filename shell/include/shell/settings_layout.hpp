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

// The layout of a deliverable; nullopt for a name that is no deliverable.
std::optional<SettingsLayout> settings_layout_for(std::string_view deliverable);

}  // namespace shell
