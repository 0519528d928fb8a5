#pragma once
// Scratch files of one run (the buffer files): kept in a directory of the user's own,
// created exclusively with mode 0600, every read and write checked, and deleted only
// while their name still names the file this run made.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "platform/port_env.hpp"

namespace platform {

class ScratchFile {
 public:
  virtual ~ScratchFile() = default;
  // The whole span or an error (a short read past the end of the file is an error).
  virtual std::optional<FileError> write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
  virtual std::optional<FileError> read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;
  // Closes the file and deletes its name, unless the name now names another file.
  // Further calls do nothing.
  virtual std::optional<FileError> remove() = 0;
};

struct ScratchCreation {
  std::unique_ptr<ScratchFile> file;
  std::optional<FileError> error;  // EEXIST: a file of that name is there and is left alone
};

// create: a file is locked (flock) while its run lives. A file of that name that a
// killed run of this user left (regular, mode 0600, unlocked) is removed and made again;
// any other is left alone.

struct FreeSpace {
  std::uint64_t bytes = 0;
  std::optional<FileError> error;  // the directory cannot be had
};

class ScratchDirectory {
 public:
  virtual ~ScratchDirectory() = default;
  virtual FreeSpace free_space() = 0;
  virtual ScratchCreation create(std::string_view name) = 0;
};

// The directory: $XDG_RUNTIME_DIR/devprog when XDG_RUNTIME_DIR is an absolute path,
// else /tmp/devprog-<uid>. It is made with mode 0700 when missing; one that is a link,
// is owned by another user or is writable by others is refused.
std::unique_ptr<ScratchDirectory> user_scratch_directory(const EnvLookup& env);

// The path user_scratch_directory uses.
std::string user_scratch_path(const EnvLookup& env);

}  // namespace platform
