#pragma once
// The program's settings file (<deliverable>.dat), the shared "prgcfg.dat" and
// "serial.no": read once at start-up, written once at quit.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"
#include "shell/io_tables.hpp"
#include "device/selection.hpp"
#include "shell/settings_layout.hpp"

namespace shell {

// The settings beside the I/O index and the selection. The frame keeps `option` at the
// value of the maker in use; the defaults are the device module's.
struct SettingsExtras {
  std::int16_t option = 0;                   // line 4: speed, algorithm or device option
  std::vector<std::int16_t> option_per_maker;  // where the layout keeps line 4 per maker
  std::int16_t structure = 0;                // buffer structure (0: the memory buffer)
  std::int16_t serial = 0;                   // "serial.no": 0 or 1
};

// What the settings files read into and write from.
struct SettingsTarget {
  IoTables& io;
  device::Selection& selection;
  SettingsExtras& extras;
};

enum class FileOutcome : std::uint8_t {
  NotUsed,  // the layout does not write this file
  Written,
  Skipped,  // not written: Ctrl-Q, or an earlier file of the chain failed
  Absent,   // the shared file does not exist and is not created
  Failed,   // could not be written; the old file is as it was
  Kept,     // refused at start-up, and left as it was found
};

struct FileWrite {
  FileOutcome outcome = FileOutcome::NotUsed;
  std::optional<platform::FileError> error;
};

struct QuitWrites {
  FileWrite program;
  FileWrite serial;
  FileWrite shared;
};

class SettingsFiles {
 public:
  // Files are opened in directory (empty: the current directory, by bare name).
  SettingsFiles(std::string_view deliverable, SettingsLayout layout,
                std::filesystem::path directory = {});

  const std::string& program_file_name() const { return program_file_; }
  const SettingsLayout& layout() const { return layout_; }

  // Reads one settings file: "prgcfg.dat" (any letter case) gives the I/O line only,
  // "serial.no" the serial flag, any other name the lines of the program's layout.
  // A missing or unreadable file, a file that ends early and a value out of range
  // leave the settings concerned as they were. A file that is no settings file is
  // refused whole, nothing taken from it, and returned: a name that is no regular file
  // (a FIFO, a device, a directory), a file too large for settings, or one where a line
  // the layout reads is not a number.
  std::optional<platform::FileError> FileProcess(std::string_view name, const SettingsTarget& target) const;
  // Start-up: the program's file, "serial.no" where kept, then "prgcfg.dat" where read.
  // Returns the files refused (their settings keep the defaults); they are kept as
  // found, never written at quit.
  std::vector<platform::FileError> read_at_startup(const SettingsTarget& target);

  // Quit: the program's file (unless write_program_file is false, after Ctrl-Q) and,
  // when it exists, the shared file, rewritten to hold the I/O value alone, in the
  // layout's order. Files are replaced whole, so a failed write keeps the old file;
  // the shared file is never created.
  QuitWrites write_at_quit(const SettingsTarget& target, bool write_program_file) const;

  // The bytes the program's file gets at quit.
  std::string program_file_text(const SettingsTarget& target) const;

 private:
  std::filesystem::path path_of(std::string_view name) const;
  void read_program(std::string_view text, const SettingsTarget& target) const;
  void read_shared(std::string_view text, const SettingsTarget& target) const;
  void read_serial(std::string_view text, const SettingsTarget& target) const;
  // A file start-up refused: not written, its reason given.
  std::optional<FileWrite> kept(std::string_view name) const;
  FileWrite write_program(const SettingsTarget& target, bool wanted) const;
  FileWrite write_serial(const SettingsTarget& target) const;
  FileWrite write_shared(const SettingsTarget& target) const;

  std::string program_file_;
  SettingsLayout layout_;
  std::filesystem::path directory_;
  std::map<std::string, platform::FileError, std::less<>> refused_at_start_;  // by file name
};

}  // namespace shell
