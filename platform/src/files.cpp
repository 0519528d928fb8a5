#include "platform/files.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "pipe_signal_held.hpp"

namespace platform {
namespace {

FileError error_for(const std::filesystem::path& path, int number) {
  return FileError{number, path.string() + ": " + std::generic_category().message(number)};
}

FileError error_for(const std::filesystem::path& path, int number, std::string_view reason) {
  return FileError{number, path.string() + ": " + std::string(reason)};
}

constexpr int kMaxLinks = 40;  // as the kernel's own limit on a path's links
constexpr std::string_view kTemporaryEnd = ".new";
constexpr std::size_t kTemporaryDigits = 8;

// Closes the descriptor when the scope ends, unless it was released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  void release() { fd_ = -1; }
  // Closes now and reports the result of close.
  int close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd);
  }

 private:
  int fd_;
};

int open_retrying(const char* name, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(name, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

std::filesystem::path directory_of(const std::filesystem::path& path) {
  std::filesystem::path dir = path.parent_path();
  return dir.empty() ? std::filesystem::path(".") : dir;
}

// The file path names after its symbolic links, or nullopt for a loop or a link that
// cannot be read. A dangling link gives the missing file it names.
std::optional<std::filesystem::path> follow_links(std::filesystem::path path) {
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code ec;
    std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) return std::nullopt;
    path = next.is_absolute() ? next : directory_of(path) / next;
  }
  errno = ELOOP;
  return std::nullopt;
}

// ".<name>.<8 hex digits>.new": a temporary file of a write of name.
bool is_temporary_of(std::string_view entry, std::string_view name) {
  const std::size_t size = 1 + name.size() + 1 + kTemporaryDigits + kTemporaryEnd.size();
  if (entry.size() != size || entry[0] != '.' || entry.substr(1, name.size()) != name ||
      entry[1 + name.size()] != '.' || entry.substr(size - kTemporaryEnd.size()) != kTemporaryEnd)
    return false;
  for (char c : entry.substr(2 + name.size(), kTemporaryDigits))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Removes the temporary files of earlier writes of path that a killed run left behind:
// regular files of this user, never the one named keep.
void remove_leftover_temporaries(const std::filesystem::path& path, const std::filesystem::path& keep) {
  const std::filesystem::path dir = directory_of(path);
  const std::string name = path.filename().string();
  DIR* listing = ::opendir(dir.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing)) {
    if (!is_temporary_of(entry->d_name, name)) continue;
    const std::filesystem::path leftover = dir / entry->d_name;
    struct stat st{};
    if (leftover.filename() == keep.filename() || ::lstat(leftover.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
      continue;
    ::unlink(leftover.c_str());
  }
  ::closedir(listing);
}

// Writes bytes into an existing FIFO or character device; a FIFO with no reader gives
// ENXIO instead of blocking. The descriptor stays non-blocking: while the reader takes
// nothing, keep_waiting is asked between waits of kSpecialWaitMs.
std::optional<FileError> write_into_special(const std::filesystem::path& path, std::string_view bytes,
                                            const KeepWaiting& keep_waiting) {
  Descriptor fd(open_retrying(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return error_for(path, errno);
  struct stat st{};
  if (::fstat(fd.get(), &st) != 0) return error_for(path, errno);
  if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode)) return error_for(path, EINVAL, "not a file");
  PipeSignalHeld held;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(std::size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return error_for(path, n == 0 ? EIO : errno);
    pollfd ready{fd.get(), POLLOUT, 0};
    const int polled = ::poll(&ready, 1, keep_waiting ? kSpecialWaitMs : -1);
    if (polled < 0 && errno != EINTR) return error_for(path, errno);
    if (polled <= 0 && keep_waiting && !keep_waiting()) return error_for(path, ECANCELED, "given up");
  }
  if (fd.close() != 0) return error_for(path, errno);
  return std::nullopt;
}

// Creates a new file next to path whose name no other file has; returns its descriptor
// and sets name, or -1 with errno set.
int create_unique_beside(const std::filesystem::path& path, std::filesystem::path& name) {
  std::random_device random;
  const std::filesystem::path dir = directory_of(path);
  for (int attempt = 0; attempt < 64; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08x.new", unsigned(random()));
    name = dir / ("." + path.filename().string() + suffix);
    int fd = open_retrying(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void sync_directory(const std::filesystem::path& path) {
  // The rename is already done; a directory that cannot be synced still holds the new
  // file, so a failure here is not reported.
  int fd = open_retrying(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileContents read_whole_file(const std::filesystem::path& path, std::uint64_t max_bytes) {
  FileContents result;
  auto refuse = [&](FileError error) {
    result.error = std::move(error);
    result.bytes.clear();
    return result;
  };
  // Refused by type first, so that neither the open nor the read can block; the
  // descriptor is checked again in case the name changed in between.
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return refuse(error_for(path, errno));
  auto kind_error = [&](const struct stat& s) -> std::optional<FileError> {
    if (S_ISDIR(s.st_mode)) return error_for(path, EISDIR);
    if (!S_ISREG(s.st_mode)) return error_for(path, EINVAL, "not a regular file");
    if (std::uint64_t(s.st_size) > max_bytes)
      return error_for(path, EFBIG, "larger than " + std::to_string(max_bytes) + " bytes");
    return std::nullopt;
  };
  if (auto error = kind_error(st)) return refuse(*error);
  Descriptor fd(open_retrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) return refuse(error_for(path, errno));
  if (::fstat(fd.get(), &st) != 0) return refuse(error_for(path, errno));
  if (auto error = kind_error(st)) return refuse(*error);
  char chunk[8192];
  for (;;) {
    ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return refuse(error_for(path, errno));
    }
    result.bytes.append(chunk, std::size_t(n));
    if (result.bytes.size() > max_bytes)  // grew while being read
      return refuse(error_for(path, EFBIG, "larger than " + std::to_string(max_bytes) + " bytes"));
  }
  return result;
}

OpenedFile open_regular_file(const std::filesystem::path& path) {
  OpenedFile opened;
  auto kind_error = [&](const struct stat& s) -> std::optional<FileError> {
    if (S_ISDIR(s.st_mode)) return error_for(path, EISDIR);
    if (!S_ISREG(s.st_mode)) return error_for(path, EINVAL, "not a regular file");
    return std::nullopt;
  };
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) {
    opened.error = error_for(path, errno);
    return opened;
  }
  if ((opened.error = kind_error(st))) return opened;
  Descriptor fd(open_retrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
    opened.error = error_for(path, errno);
    return opened;
  }
  if ((opened.error = kind_error(st))) return opened;
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    opened.error = error_for(path, errno);
    return opened;
  }
  opened.file = ::fdopen(fd.get(), "rb");
  if (!opened.file) {
    opened.error = error_for(path, errno);
    return opened;
  }
  fd.release();
  return opened;
}

SaveTargetKind inspect_save_target(const std::filesystem::path& path) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return SaveTargetKind::Missing;
  if (::stat(path.c_str(), &st) != 0) return S_ISLNK(st.st_mode) ? SaveTargetKind::DanglingLink : SaveTargetKind::Other;
  if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) return SaveTargetKind::Special;
  if (!S_ISREG(st.st_mode)) return SaveTargetKind::Other;
  // No write permission for anyone counts as read-only for root too, who may write it.
  const bool read_only = (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
  return read_only ? SaveTargetKind::ReadOnly : SaveTargetKind::Regular;
}

std::optional<FileError> write_file_atomically(const std::filesystem::path& named, std::string_view bytes,
                                               SpecialFiles special, const KeepWaiting& keep_waiting) {
  const std::optional<std::filesystem::path> target = follow_links(named);
  if (!target) return error_for(named, errno);
  const std::filesystem::path& path = *target;
  struct stat existing{};
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    if ((S_ISFIFO(existing.st_mode) || S_ISCHR(existing.st_mode)) && special == SpecialFiles::WriteInto)
      return write_into_special(path, bytes, keep_waiting);
    if (S_ISDIR(existing.st_mode)) return error_for(named, EISDIR);
    return error_for(named, EINVAL, "not a regular file");
  }
  std::filesystem::path temporary;
  Descriptor fd(create_unique_beside(path, temporary));
  if (fd.get() < 0) return error_for(path, errno);

  auto fail = [&](int number) {
    ::unlink(temporary.c_str());
    return error_for(path, number);
  };
  struct stat old{};
  if (::stat(path.c_str(), &old) == 0 && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
    return fail(errno);
  if (!write_all(fd.get(), bytes.data(), bytes.size())) return fail(errno);
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (fd.close() != 0) return fail(errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
  sync_directory(path);
  remove_leftover_temporaries(path, temporary);
  return std::nullopt;
}

std::optional<FileError> write_file_atomically(const std::filesystem::path& path,
                                               std::span<const std::uint8_t> bytes, SpecialFiles special,
                                               const KeepWaiting& keep_waiting) {
  return write_file_atomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), special, keep_waiting);
}

std::optional<FileError> check_file_writable(const std::filesystem::path& path) {
  // A device is not opened: opening some (a serial line, a tape) acts on the hardware.
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return S_ISDIR(st.st_mode) ? error_for(path, EISDIR) : error_for(path, EINVAL, "not a regular file");
  int fd = open_retrying(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return error_for(path, errno);
  ::close(fd);
  return std::nullopt;
}

}  // namespace platform
