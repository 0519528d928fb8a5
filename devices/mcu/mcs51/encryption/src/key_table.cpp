#include "mcs51_encryption/key_table.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/files.hpp"

namespace mcs51_encryption {
namespace {

// A nibble of the editor's line, nothing for a character that is no hexadecimal digit.
int nibble(char c) {
  const char u = char(std::toupper(static_cast<unsigned char>(c)));
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

}  // namespace

KeyTable::KeyTable(int held) : held_(std::clamp(held, 1, kMaxHeld)) { reset(0); }

void KeyTable::reset(int key_bytes) {
  key_bytes_ = std::clamp(key_bytes, 0, held_);
  bytes_.fill(0xFF);
}

void KeyTable::set(int i, std::uint8_t value) {
  if (key_bytes_ == 0 || i < 0 || i >= key_bytes_) return;
  for (int k = i; k < held_; k += key_bytes_) bytes_[std::size_t(k)] = value;
}

void KeyTable::edit_line(std::string_view line, int first) {
  for (int q = 0; q < kPairsPerLine && std::size_t(2 * q) < line.size(); ++q) {
    const int i = first + q;
    if (i >= key_bytes_) return;
    std::uint8_t b = at(i);
    if (const int high = nibble(line[std::size_t(2 * q)]); high >= 0) b = std::uint8_t((b & 0x0F) | high << 4);
    if (std::size_t(2 * q + 1) < line.size())
      if (const int low = nibble(line[std::size_t(2 * q + 1)]); low >= 0) b = std::uint8_t((b & 0xF0) | low);
    set(i, b);
  }
}

LoadResult load_key_file(const std::filesystem::path& path, KeyTable& table) {
  const platform::OpenedFile in = platform::open_regular_file(path);
  if (!in.file) return {};
  LoadResult r{true, 0};
  for (int c; r.count < table.key_bytes() && (c = std::fgetc(in.file)) != EOF;) table.set(r.count++, std::uint8_t(c));
  std::fclose(in.file);
  return r;
}

bool save_key_file(const std::filesystem::path& path, const KeyTable& table) {
  // An existing file this user may not write is left alone, as is anything but a file.
  if (auto error = platform::check_file_writable(path); error && error->number != ENOENT) return false;
  return !platform::write_file_atomically(path, table.key());
}

}  // namespace mcs51_encryption
