#include "console/loader_io.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace console {

std::size_t MemorySource::read(std::span<char> into) {
  const std::size_t n = std::min(into.size(), rest_.size());
  if (n == 0) return 0;
  std::memcpy(into.data(), rest_.data(), n);
  rest_.remove_prefix(n);
  return n;
}

FileSource::FileSource(const std::filesystem::path& path) {
  std::error_code ec;
  const auto type = std::filesystem::status(path, ec).type();
  if (type == std::filesystem::file_type::directory) {
    error_ = OpenError::IsDirectory;
    return;
  }
  // A pipe or a device would block the open or never end.
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
    error_ = OpenError::NotRegular;
    return;
  }
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) error_ = OpenError::NotFound;
}

FileSource::~FileSource() {
  if (file_) std::fclose(file_);
}

std::uint64_t FileSource::remaining_size() const {
  if (!file_) return 0;
  const long here = std::ftell(file_);
  if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(file_);
  std::fseek(file_, here, SEEK_SET);
  return size > here ? std::uint64_t(size - here) : 0;
}

std::size_t FileSource::read(std::span<char> into) {
  if (!file_ || into.empty()) return 0;
  const std::size_t n = std::fread(into.data(), 1, into.size(), file_);
  if (n < into.size() && std::ferror(file_)) failed_ = true;
  return n;
}

void BufferSink::fill_before_data(std::uint8_t value, std::uint32_t last) {
  fill_ = value;
  fill_last_ = last;
}

void BufferSink::begin_data() {
  if (!fill_) return;
  const std::uint64_t count = std::uint64_t(fill_last_) + 1;
  if (count >= buffer_.BufferLength()) {
    buffer_.fill(*fill_);  // the whole buffer, in memory or in its file
  } else {
    auto bytes = buffer_.bytes(0, std::uint32_t(count));
    std::fill(bytes.begin(), bytes.end(), *fill_);
  }
  changed_ = true;
  fill_.reset();
}

void BufferSink::store(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
  auto into = buffer_.bytes(offset, std::uint32_t(bytes.size()));
  std::copy_n(bytes.begin(), into.size(), into.begin());
  if (!into.empty()) changed_ = true;
}

std::string problem_text(const LoadProblem& problem) {
  char text[40];
  const unsigned long long line = problem.line;
  switch (problem.kind) {
    case LoadProblemKind::None:
      return {};
    case LoadProblemKind::LineTooLong:
      std::snprintf(text, sizeof text, "line %llu too long", line);
      break;
    case LoadProblemKind::CountPastLine:
      std::snprintf(text, sizeof text, "line %llu count too big", line);
      break;
    case LoadProblemKind::NotHex:
      std::snprintf(text, sizeof text, "line %llu bad HEX digit", line);
      break;
    case LoadProblemKind::NoEndRecord:
      return "no end record";
    case LoadProblemKind::NoRecords:
      return "no HEX records in file";
    case LoadProblemKind::ReadError:
      return "file read error";
  }
  return text;
}

}  // namespace console
