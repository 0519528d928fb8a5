#pragma once
// Buffer files in memory, with a disk that fills up after a given number of bytes.

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scratch_files.hpp"

namespace console_test {

struct FakeDisk {
  std::uint64_t free = 64u << 20;
  std::optional<platform::FileError> directory_error;
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::uint64_t writes_left = UINT64_MAX;  // bytes until the disk is full
  int reads_failing = 0;                   // the next reads that fail with EIO
};

class FakeFile final : public platform::ScratchFile {
 public:
  FakeFile(FakeDisk& disk, std::string name) : disk_(disk), name_(std::move(name)) {}
  std::optional<platform::FileError> write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    if (removed_) return platform::FileError{EBADF, name_};
    if (bytes.size() > disk_.writes_left) return platform::FileError{ENOSPC, name_ + ": No space left on device"};
    disk_.writes_left -= bytes.size();
    auto& f = disk_.files[name_];
    if (f.size() < offset + bytes.size()) f.resize(offset + bytes.size());
    std::memcpy(f.data() + offset, bytes.data(), bytes.size());
    ++writes;
    return std::nullopt;
  }
  std::optional<platform::FileError> read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    if (disk_.reads_failing > 0) {
      --disk_.reads_failing;
      return platform::FileError{EIO, name_ + ": Input/output error"};
    }
    auto& f = disk_.files[name_];
    if (offset + bytes.size() > f.size()) return platform::FileError{EIO, name_ + ": short"};
    std::memcpy(bytes.data(), f.data() + offset, bytes.size());
    ++reads;
    return std::nullopt;
  }
  std::optional<platform::FileError> remove() override {
    if (!removed_) disk_.files.erase(name_);
    removed_ = true;
    return std::nullopt;
  }
  int reads = 0, writes = 0;

 private:
  FakeDisk& disk_;
  std::string name_;
  bool removed_ = false;
};

class FakeDirectory final : public platform::ScratchDirectory {
 public:
  explicit FakeDirectory(FakeDisk& disk) : disk_(disk) {}
  platform::FreeSpace free_space() override { return {disk_.free, disk_.directory_error}; }
  platform::ScratchCreation create(std::string_view name) override {
    const std::string n(name);
    if (disk_.directory_error) return {nullptr, disk_.directory_error};
    if (disk_.files.count(n)) return {nullptr, platform::FileError{EEXIST, n + ": File exists"}};
    disk_.files[n];
    return {std::make_unique<FakeFile>(disk_, n), std::nullopt};
  }

 private:
  FakeDisk& disk_;
};

}  // namespace console_test
