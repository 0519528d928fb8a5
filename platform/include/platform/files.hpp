#pragma once
// Whole files: reading one into memory, and replacing one so that a failed write
// never costs the old contents. A bare name is a file in the current directory.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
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

// Reads a regular file of at most max_bytes. Anything else - a FIFO, a device node, a
// directory, a link to one of them - is refused (EINVAL, EISDIR) without reading and
// without blocking; a larger file is refused with EFBIG.
FileContents read_whole_file(const std::filesystem::path& path, std::uint64_t max_bytes);

// A regular file open for reading in binary mode, or why not: a FIFO, a device node
// or a directory (or a link to one) is refused (EINVAL, EISDIR) without blocking.
struct OpenedFile {
  std::FILE* file = nullptr;  // the caller closes it
  std::optional<FileError> error;
};
OpenedFile open_regular_file(const std::filesystem::path& path);

// What a save would replace.
enum class SaveTargetKind : std::uint8_t {
  Missing,       // nothing of that name
  Regular,       // a regular file (through links), writable
  ReadOnly,      // a regular file (through links) this user may not write, or no one may
  DanglingLink,  // a link whose target does not exist
  Special,       // a FIFO or a character device
  Other,         // a directory, a block device, a socket
};
SaveTargetKind inspect_save_target(const std::filesystem::path& path);

// What write_file_atomically does with a FIFO or a character device at path.
enum class SpecialFiles : std::uint8_t { Refuse, WriteInto };

// Asked while a FIFO or a device takes no more bytes, about every kSpecialWaitMs; false
// gives the write up (ECANCELED). Without one the write waits as long as the reader does.
using KeepWaiting = std::function<bool()>;
inline constexpr int kSpecialWaitMs = 100;

// Writes a new file beside path (same directory, created exclusively under a unique
// name), syncs it and renames it over path. A symbolic link is followed: the file it
// points to is replaced and the link kept. An existing path keeps its permission bits.
// Temporary files of earlier writes of that name that were never renamed are removed.
// A FIFO or a character device is written into (opened without blocking: a FIFO with no
// reader is refused) or refused, as special says; it is never replaced. A reader that
// goes away is EPIPE (SIGPIPE is held back while writing). On any failure the new file
// is removed, path is left as it was and the error is returned.
std::optional<FileError> write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                                               SpecialFiles special = SpecialFiles::Refuse,
                                               const KeepWaiting& keep_waiting = {});
std::optional<FileError> write_file_atomically(const std::filesystem::path& path,
                                               std::span<const std::uint8_t> bytes,
                                               SpecialFiles special = SpecialFiles::Refuse,
                                               const KeepWaiting& keep_waiting = {});

// Whether path exists and opens for writing without being created or truncated
// (nothing is written). ENOENT when it does not exist; a path that is no regular file is
// refused (EINVAL, EISDIR) without being opened.
std::optional<FileError> check_file_writable(const std::filesystem::path& path);

}  // namespace platform
