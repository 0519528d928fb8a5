#pragma once
// DOS drives as Linux directories. Each drive letter names a directory, its root; each
// drive keeps its own current directory below its root, and one drive is current.
//
// DEVPROG_DRIVE_A to DEVPROG_DRIVE_Z name the directories; by default C: is the
// directory the program started in and Z: the file-system root. C: (or the first drive
// named) is current at start, at its root.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/port_env.hpp"

namespace platform {

class DriveMap {
 public:
  DriveMap() = default;
  // A drive map from the environment; an error names a variable whose value is no
  // directory.
  struct FromEnvironment;
  static FromEnvironment from_environment(const EnvLookup& env, const std::filesystem::path& start_directory);

  void set_root(char letter, std::filesystem::path root);
  bool has(char letter) const;
  std::optional<std::filesystem::path> root(char letter) const;

  char getdrive() const { return current_; }
  // Makes the drive current when it is mapped.
  void chdrive(char letter);
  // The current directory of the drive as DOS reports it: below its root, "\"-separated,
  // no leading "\" ("" at the root). nullopt when the drive is not mapped or its
  // directory cannot be reached.
  std::optional<std::string> getpath(char letter) const;
  // Changes the current directory of the path's drive (the current drive when it names
  // none); "." and ".." never lead above the drive's root. False when the directory does
  // not exist.
  bool change_directory(std::string_view dos_path);

  // The Linux path of a file name: a DOS path ("X:\A\B", "X:B", "\A\B", "A\B" or "B", the
  // last ones from the current directory of the current drive; "/" serves as "\" inside
  // it), or an absolute Linux path (beginning with "/"), taken as it stands. Where no
  // entry has a DOS component's exact name, one whose name differs only in letter case
  // is taken.
  std::filesystem::path resolve(std::string_view name) const;

 private:
  static int index(char letter);
  // The drive and the components of a DOS path, from the current directory where it is
  // relative; nullopt for a drive that is not mapped.
  std::optional<std::pair<char, std::string>> absolute(std::string_view dos_path) const;
  std::filesystem::path linux_path(char letter, const std::string& below_root) const;

  std::array<std::optional<std::filesystem::path>, 26> roots_{};
  std::array<std::string, 26> current_dirs_{};  // "\"-separated, no leading "\"
  char current_ = 'C';
};

struct DriveMap::FromEnvironment {
  DriveMap drives;
  std::optional<std::string> error;
};

}  // namespace platform
