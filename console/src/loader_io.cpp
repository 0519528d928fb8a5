#include "console/loader_io.hpp"

#include "platform/files.hpp"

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
  // A pipe or a device would block the open or never end: refused before it is opened.
  platform::OpenedFile opened = platform::open_regular_file(path);
  file_ = opened.file;
  if (!opened.error) return;
  error_ = opened.error->number == EISDIR   ? OpenError::IsDirectory
           : opened.error->number == EINVAL ? OpenError::NotRegular
                                            : OpenError::NotFound;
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

bool FileSource::holds_binary_bytes() {
  if (!file_) return false;
  const long here = std::ftell(file_);
  if (here < 0) return false;
  bool binary = false;
  char chunk[8192];
  for (bool end = false; !end && !binary;) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, file_);
    if (n == 0) break;
    for (std::size_t i = 0; i < n; ++i) {
      const auto byte = std::uint8_t(chunk[i]);
      if (byte == 0x1A) {
        end = true;
        break;
      }
      if (byte < 0x20 && byte != 0x09 && byte != 0x0A && byte != 0x0B && byte != 0x0C && byte != 0x0D) {
        binary = true;
        break;
      }
    }
  }
  std::clearerr(file_);
  if (std::fseek(file_, here, SEEK_SET) != 0) failed_ = true;
  return binary;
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

std::span<std::uint8_t> BufferSink::place(std::uint32_t offset, std::uint32_t count) {
  const std::span<std::uint8_t> into = buffer_.bytes(offset, count);
  if (!into.empty()) changed_ = true;
  return into;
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
    case LoadProblemKind::BinaryBytes:
      return "binary bytes in file";
    case LoadProblemKind::ReadError:
      return "file read error";
    case LoadProblemKind::LinearAddress:
      std::snprintf(text, sizeof text, "line %llu linear address", line);
      break;
  }
  return text;
}

}  // namespace console
