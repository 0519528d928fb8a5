#pragma once
// The device buffer: one memory block addressed by a 32-bit offset from its first byte,
// and the word-wide and two-memory views the editors, dumps and loaders work through.
//
// Every access is checked against the block: a read outside it gives kOutsideByte
// (kOutsideWord for a word) and a write outside it stores nothing and returns false.
//
// A store attached to the buffer (the buffer file of the disk-backed structures) takes
// the place of the memory block for every access until it is detached; the memory block
// is kept as it was.
//
// The buffer counts as modified from any write (a byte, a fill, a writable bulk span, a
// store attached) until its owner marks it unmodified after a preset fill, so that a
// preset can ask before it overwrites what the user has put there.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/video.hpp"

namespace console {

inline constexpr std::uint8_t kOutsideByte = 0xFF;  // what an erased cell reads
inline constexpr std::uint16_t kOutsideWord = 0xFFFF;

// Where the bytes are while a store is attached. Addresses are below length().
class BufferStore {
 public:
  virtual ~BufferStore() = default;
  virtual std::uint32_t length() const = 0;
  virtual std::uint8_t read(std::uint32_t address) = 0;
  virtual void write(std::uint32_t address, std::uint8_t value) = 0;
  virtual void fill(std::uint8_t value) = 0;
  // count bytes from first (both inside), valid until the next call of the store; what
  // is written into a writable window reaches the store.
  virtual std::span<std::uint8_t> window(std::uint32_t first, std::uint32_t count, bool writable) = 0;
};

class Buffer {
 public:
  Buffer() = default;  // no block: every address is outside
  // The block's bytes and the far address of its first byte.
  Buffer(std::vector<std::uint8_t> bytes, platform::FarPtr at)
      : bytes_(std::move(bytes)), MemoryBuffer_(at) {}

  platform::FarPtr MemoryBuffer() const { return MemoryBuffer_; }
  std::uint32_t BufferLength() const { return store_ ? store_->length() : std::uint32_t(bytes_.size()); }
  bool contains(std::uint32_t address) const { return address < BufferLength(); }

  // The byte at address, zero-extended.
  std::uint16_t ReadBuffer(std::uint32_t address) const {
    if (store_) return contains(address) ? store_->read(address) : kOutsideByte;
    return contains(address) ? bytes_[address] : kOutsideByte;
  }
  // Stores the low byte of value at address (value first, as the callers pass it).
  bool WriteToBuffer(std::uint16_t value, std::uint32_t address) {
    if (!contains(address)) return false;
    if (store_)
      store_->write(address, std::uint8_t(value));
    else
      bytes_[address] = std::uint8_t(value);
    modified_ = true;
    return true;
  }

  bool modified() const { return modified_; }
  void mark_unmodified() { modified_ = false; }

  // The store in use instead of the memory block (nullptr: the memory block).
  void attach(BufferStore* store) {
    store_ = store;
    modified_ = true;
  }
  BufferStore* store() const { return store_; }
  // The memory block's own length, whatever is attached.
  std::uint32_t memory_length() const { return std::uint32_t(bytes_.size()); }

  // Segment:offset of address: the offset part's carry moves the segment by 1000h per 64 KB.
  platform::FarPtr position(std::uint32_t address) const;

  void fill(std::uint8_t value);
  // Bulk access to count bytes from first, cut at the end of the block. With a store
  // attached the span lasts until the next access to the buffer.
  std::span<std::uint8_t> bytes(std::uint32_t first, std::uint32_t count);
  std::span<const std::uint8_t> bytes(std::uint32_t first, std::uint32_t count) const;
  // Keeps the first length bytes of the memory block (no effect when it is already shorter).
  void truncate(std::uint32_t length);

 private:
  std::size_t length_from(std::uint32_t first, std::uint32_t count) const;

  std::vector<std::uint8_t> bytes_;
  platform::FarPtr MemoryBuffer_{};
  BufferStore* store_ = nullptr;
  bool modified_ = false;
};

// A file read into a copy of the buffer: the reader fills the copy (its length and far
// address, its bytes as the buffer holds them), and the buffer takes the copy's bytes only
// when the file was good, so a refused file leaves it as it was.
Buffer scratch_copy(const Buffer& live);
void take_scratch(Buffer& live, const Buffer& scratch);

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
