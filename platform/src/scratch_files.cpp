#include "platform/scratch_files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

FileError error_for(const std::string& path, int number) {
  return FileError{number, path + ": " + std::generic_category().message(number)};
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

class PosixScratchFile final : public ScratchFile {
 public:
  PosixScratchFile(int directory, int fd, std::string name, std::string path)
      : directory_(directory), fd_(fd), name_(std::move(name)), path_(std::move(path)) {}
  ~PosixScratchFile() override { remove(); }

  std::optional<FileError> write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    if (fd_ < 0) return error_for(path_, EBADF);
    while (!bytes.empty()) {
      const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), off_t(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return error_for(path_, errno);
      if (n == 0) return error_for(path_, ENOSPC);
      bytes = bytes.subspan(std::size_t(n));
      offset += std::uint64_t(n);
    }
    return std::nullopt;
  }

  std::optional<FileError> read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    if (fd_ < 0) return error_for(path_, EBADF);
    while (!bytes.empty()) {
      const ssize_t n = ::pread(fd_, bytes.data(), bytes.size(), off_t(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return error_for(path_, errno);
      if (n == 0) return FileError{EIO, path_ + ": the file is shorter than expected"};
      bytes = bytes.subspan(std::size_t(n));
      offset += std::uint64_t(n);
    }
    return std::nullopt;
  }

  std::optional<FileError> remove() override {
    if (fd_ < 0) return std::nullopt;
    std::optional<FileError> error;
    struct stat ours {}, named {};
    if (::fstat(fd_, &ours) == 0 && ::fstatat(directory_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        same_file(ours, named)) {
      if (::unlinkat(directory_, name_.c_str(), 0) != 0) error = error_for(path_, errno);
    }
    if (::close(fd_) != 0 && !error) error = error_for(path_, errno);
    ::close(directory_);
    fd_ = directory_ = -1;
    return error;
  }

 private:
  int directory_;
  int fd_;
  std::string name_;
  std::string path_;
};

class PosixScratchDirectory final : public ScratchDirectory {
 public:
  explicit PosixScratchDirectory(std::string path) : path_(std::move(path)) {}
  ~PosixScratchDirectory() override {
    if (fd_ >= 0) ::close(fd_);
  }

  FreeSpace free_space() override {
    if (auto error = open_directory()) return FreeSpace{0, error};
    struct statvfs fs {};
    if (::fstatvfs(fd_, &fs) != 0) return FreeSpace{0, error_for(path_, errno)};
    return FreeSpace{std::uint64_t(fs.f_bavail) * std::uint64_t(fs.f_frsize), std::nullopt};
  }

  ScratchCreation create(std::string_view name) override {
    if (auto error = open_directory()) return ScratchCreation{nullptr, error};
    const std::string file(name);
    const std::string path = path_ + "/" + file;
    int fd = ::openat(fd_, file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST && remove_stale(file))
      fd = ::openat(fd_, file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return ScratchCreation{nullptr, error_for(path, errno)};
    // Held while this run lives: the next run knows the file is in use.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int number = errno;
      ::unlinkat(fd_, file.c_str(), 0);
      ::close(fd);
      return ScratchCreation{nullptr, error_for(path, number)};
    }
    const int directory = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (directory < 0) {
      const int number = errno;
      ::unlinkat(fd_, file.c_str(), 0);
      ::close(fd);
      return ScratchCreation{nullptr, error_for(path_, number)};
    }
    return ScratchCreation{std::make_unique<PosixScratchFile>(directory, fd, file, path), std::nullopt};
  }

 private:
  // A file of that name that a run of this user left when it was killed: a regular file
  // of one link, this user's, mode 0600, that no live run holds locked. Removed, so that
  // it can be made again; anything else is left alone (errno EEXIST).
  bool remove_stale(const std::string& file) {
    const int fd = ::openat(fd_, file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    bool removed = false;
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid() &&
        (st.st_mode & 07777) == 0600 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      struct stat named {};
      removed = ::fstatat(fd_, file.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && same_file(st, named) &&
                ::unlinkat(fd_, file.c_str(), 0) == 0;
    }
    if (fd >= 0) ::close(fd);
    errno = EEXIST;
    return removed;
  }

  // Made on first use; checked every time it is opened.
  std::optional<FileError> open_directory() {
    if (fd_ >= 0) return std::nullopt;
    if (::mkdir(path_.c_str(), 0700) != 0 && errno != EEXIST) return error_for(path_, errno);
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return error_for(path_, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      const int number = errno;
      ::close(fd);
      return error_for(path_, number);
    }
    if (st.st_uid != ::geteuid()) {
      ::close(fd);
      return FileError{EPERM, path_ + ": owned by another user"};
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
      ::close(fd);
      return FileError{EPERM, path_ + ": writable by other users"};
    }
    fd_ = fd;
    return std::nullopt;
  }

  std::string path_;
  int fd_ = -1;
};

}  // namespace

std::string user_scratch_path(const EnvLookup& env) {
  if (auto runtime = env("XDG_RUNTIME_DIR"); runtime && !runtime->empty() && runtime->front() == '/')
    return *runtime + "/devprog";
  return "/tmp/devprog-" + std::to_string(::geteuid());
}

std::unique_ptr<ScratchDirectory> user_scratch_directory(const EnvLookup& env) {
  return std::make_unique<PosixScratchDirectory>(user_scratch_path(env));
}

}  // namespace platform
