#pragma once
// The device buffer: one memory block addressed by a 32-bit offset from its first byte,
// and the word-wide and two-memory views the editors, dumps and loaders work through.
//
// Every access is checked against the block: a read outside it gives kOutsideByte
// (kOutsideWord for a word) and a write outside it stores nothing and returns false.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/video.hpp"

namespace console {

inline constexpr std::uint8_t kOutsideByte = 0xFF;  // what an erased cell reads
inline constexpr std::uint16_t kOutsideWord = 0xFFFF;

class Buffer {
 public:
  Buffer() = default;  // no block: every address is outside
  // The block's bytes and the far address of its first byte.
  Buffer(std::vector<std::uint8_t> bytes, platform::FarPtr at)
      : bytes_(std::move(bytes)), MemoryBuffer_(at) {}

  platform::FarPtr MemoryBuffer() const { return MemoryBuffer_; }
  std::uint32_t BufferLength() const { return std::uint32_t(bytes_.size()); }
  bool contains(std::uint32_t address) const { return address < bytes_.size(); }

  // The byte at address, zero-extended.
  std::uint16_t ReadBuffer(std::uint32_t address) const {
    return contains(address) ? bytes_[address] : kOutsideByte;
  }
  // Stores the low byte of value at address (value first, as the callers pass it).
  bool WriteToBuffer(std::uint16_t value, std::uint32_t address) {
    if (!contains(address)) return false;
    bytes_[address] = std::uint8_t(value);
    return true;
  }

  // Segment:offset of address: the offset part's carry moves the segment by 1000h per 64 KB.
  platform::FarPtr position(std::uint32_t address) const;

  void fill(std::uint8_t value);
  // Bulk access to count bytes from first, cut at the end of the block.
  std::span<std::uint8_t> bytes(std::uint32_t first, std::uint32_t count);
  std::span<const std::uint8_t> bytes(std::uint32_t first, std::uint32_t count) const;
  // Keeps the first length bytes (no effect when the block is already shorter).
  void truncate(std::uint32_t length);

 private:
  std::size_t length_from(std::uint32_t first, std::uint32_t count) const;

  std::vector<std::uint8_t> bytes_;
  platform::FarPtr MemoryBuffer_{};
};

// Word-wide layout: word W is bytes 2W (low) and 2W + 1 (high) of the buffer. A word
// lies inside the buffer only when both of its bytes do.
class WordBuffer {
 public:
  explicit WordBuffer(Buffer& buffer) : buffer_(&buffer) {}

  std::uint32_t word_count() const { return buffer_->BufferLength() / 2; }
  bool contains(std::uint32_t word) const { return word < word_count(); }
  std::uint16_t read_word(std::uint32_t word) const;
  // Stores both bytes, or nothing when the word is outside.
  bool write_word(std::uint32_t word, std::uint16_t value);
  // Exchanges the low and high byte of the word.
  bool swap_bytes(std::uint32_t word);

 private:
  Buffer* buffer_;
};

// The memory-card program: MAIN memory and the ATTRIBUTE memory beside it, each with
// its own length; every operation names the memory it works on.
enum class Memory : std::uint8_t { Main, Attribute };

class TwoMemoryBuffer {
 public:
  TwoMemoryBuffer() = default;
  TwoMemoryBuffer(Buffer main, Buffer attribute)
      : main_(std::move(main)), attribute_(std::move(attribute)) {}

  Buffer& memory(Memory which) { return which == Memory::Main ? main_ : attribute_; }
  const Buffer& memory(Memory which) const {
    return which == Memory::Main ? main_ : attribute_;
  }
  std::uint16_t ReadBuffer(Memory which, std::uint32_t address) const {
    return memory(which).ReadBuffer(address);
  }
  bool WriteToBuffer(Memory which, std::uint16_t value, std::uint32_t address) {
    return memory(which).WriteToBuffer(value, address);
  }

 private:
  Buffer main_;
  Buffer attribute_;
};

}  // namespace console
