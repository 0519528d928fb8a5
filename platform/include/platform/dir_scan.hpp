#pragma once
// DOS find-first / find-next as a directory scan: the entries of a Linux directory that
// match a DOS mask and a DOS search attribute, with DOS attribute bits, packed time and
// date and a 32-bit size.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::uint8_t kAttrReadOnly = 0x01;
inline constexpr std::uint8_t kAttrHidden = 0x02;   // names that begin with "."
inline constexpr std::uint8_t kAttrSystem = 0x04;   // anything neither a file nor a directory
inline constexpr std::uint8_t kAttrDirectory = 0x10;
inline constexpr std::uint8_t kAttrArchive = 0x20;  // regular files

struct DirEntry {
  std::uint8_t attribute = 0;
  std::uint16_t time = 0;  // DOS packed: hours 11-15, minutes 5-10, seconds / 2 0-4
  std::uint16_t date = 0;  // DOS packed: years since 1980 9-15, month 5-8, day 0-4
  std::uint32_t size = 0;  // FFFFFFFFh for larger files
  std::string name;        // the whole Linux name
};

// Whether the name matches the DOS mask: case-insensitive, "*" any run of characters,
// "?" one character or none before a "." or the end; a name without "." also matches
// as if it ended with "." (so "*.*" matches every name); blanks after the mask ignored.
bool dos_match(std::string_view mask, std::string_view name);

std::uint16_t dos_date(std::time_t when);
std::uint16_t dos_time(std::time_t when);

struct DirScan {
  std::vector<DirEntry> entries;  // sorted by name, byte order
  std::optional<std::string> error;  // the directory could not be read
};

// The entries whose name matches mask and whose hidden, system and directory bits are
// all in search_attribute (entries with none of them always qualify), as DOS find-first
// and find-next give them. with_dot_entries adds "." and ".." (a drive's subdirectories).
DirScan scan_directory(const std::filesystem::path& directory, std::string_view mask,
                       std::uint8_t search_attribute, bool with_dot_entries);

}  // namespace platform
