#pragma once
// The encryption table of the MCS-51 programs: a part's 16-, 32- or 64-byte key, held
// repeated through 32, 64 or 128 bytes so that one index (address mod the held size)
// finds the key byte of every address. A code byte d at address a reads from the part
// as NOT(d XOR key[a mod n]); read, verify, compare and display undo that, blank check
// does not. Its file is the raw key, byte 0 first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace mcs51_encryption {

inline constexpr int kMaxHeld = 128;
// A line of the editor sets at most this many bytes.
inline constexpr int kPairsPerLine = 32;

class KeyTable {
 public:
  // `held`: 32, 64 or 128 bytes.
  explicit KeyTable(int held = 64);

  // All FFh, for a key of `key_bytes` (0: the type has none; at most the held size).
  void reset(int key_bytes);
  int key_bytes() const { return key_bytes_; }
  int held() const { return held_; }
  std::uint8_t at(int i) const { return bytes_[std::size_t(i % held_)]; }
  // Key byte i, repeated through the held bytes.
  void set(int i, std::uint8_t value);
  std::span<const std::uint8_t> key() const { return {bytes_.data(), std::size_t(key_bytes_)}; }
  std::uint8_t decode(std::uint8_t raw, std::uint32_t address) const {
    return std::uint8_t(~(raw ^ bytes_[address % std::uint32_t(held_)]));
  }

  // The editor's line for the block of 32 bytes from `first`: pairs of characters, the
  // first the high nibble; a character that is no hexadecimal digit leaves its nibble;
  // the line's end ends the parse.
  void edit_line(std::string_view line, int first);

 private:
  int held_;
  int key_bytes_ = 0;
  std::array<std::uint8_t, kMaxHeld> bytes_{};
};

// A key file read: the bytes it gave (from byte 0; the rest of the key kept).
struct LoadResult {
  bool opened = false;
  int count = 0;
};
// Only a regular file is read: a FIFO, a device or a directory does not open.
LoadResult load_key_file(const std::filesystem::path& path, KeyTable& table);
// The key's bytes into the file, replaced whole; false when it could not be written
// (the old file is then as it was). A FIFO, a device or a directory is refused.
bool save_key_file(const std::filesystem::path& path, const KeyTable& table);

}  // namespace mcs51_encryption
