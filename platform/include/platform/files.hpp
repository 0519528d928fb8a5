#pragma once
// Whole files: reading one into memory, and replacing one so that a failed write
// never costs the old contents. A bare name is a file in the current directory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct FileError {
  int number = 0;       // errno of the failing call
  std::string message;  // "<path>: <reason>"
};

// The bytes of a file, or why it could not be read.
struct FileContents {
  std::string bytes;
  std::optional<FileError> error;
  bool ok() const { return !error; }
};

FileContents read_whole_file(const std::filesystem::path& path);

// Writes a new file beside path (same directory, created exclusively under a unique
// name), syncs it and renames it over path. An existing path keeps its permission
// bits. On any failure the new file is removed, path is left as it was and the error
// is returned.
std::optional<FileError> write_file_atomically(const std::filesystem::path& path,
                                               std::string_view bytes);
std::optional<FileError> write_file_atomically(const std::filesystem::path& path,
                                               std::span<const std::uint8_t> bytes);

// Whether path exists and opens for writing without being created or truncated
// (nothing is written). ENOENT when it does not exist.
std::optional<FileError> check_file_writable(const std::filesystem::path& path);

}  // namespace platform
