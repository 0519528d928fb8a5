#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace platform {
namespace {

FileError error_for(const std::filesystem::path& path, int number) {
  return FileError{number, path.string() + ": " + std::generic_category().message(number)};
}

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

FileContents read_whole_file(const std::filesystem::path& path) {
  FileContents result;
  Descriptor fd(open_retrying(path.c_str(), O_RDONLY));
  if (fd.get() < 0) {
    result.error = error_for(path, errno);
    return result;
  }
  char chunk[8192];
  for (;;) {
    ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = error_for(path, errno);
      result.bytes.clear();
      return result;
    }
    result.bytes.append(chunk, std::size_t(n));
  }
  return result;
}

std::optional<FileError> write_file_atomically(const std::filesystem::path& path,
                                               std::string_view bytes) {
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
  return std::nullopt;
}

std::optional<FileError> write_file_atomically(const std::filesystem::path& path,
                                               std::span<const std::uint8_t> bytes) {
  return write_file_atomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<FileError> check_file_writable(const std::filesystem::path& path) {
  int fd = open_retrying(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return error_for(path, errno);
  ::close(fd);
  return std::nullopt;
}

}  // namespace platform
