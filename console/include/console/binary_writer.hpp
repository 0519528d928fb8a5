#pragma once
// Saving a buffer range as a binary image: byte k of the file is buffer byte start + k.
// The file is replaced whole (a new file beside it, renamed into place once written),
// so a failed save leaves any old file as it was.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "console/buffer.hpp"
#include "platform/files.hpp"

namespace console {

struct BinarySave {
  // start + bytes written - 1: end when the whole range was saved, start - 1 when
  // nothing was (the old file, if any, is then untouched).
  std::uint32_t last = 0;
  std::optional<platform::FileError> error;
};

// Writes buffer offsets start to end (inclusive) to path. A range that runs past the
// buffer is refused whole (ERANGE) and writes nothing. A FIFO or a device is written
// into, asking keep_waiting while it takes no more.
BinarySave savebin(const Buffer& buffer, const std::filesystem::path& path, std::uint32_t start, std::uint32_t end,
                   const platform::KeepWaiting& keep_waiting = {});

}  // namespace console
