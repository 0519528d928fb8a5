#include "console/buffer.hpp"

#include <algorithm>

namespace console {

platform::FarPtr Buffer::position(std::uint32_t address) const {
  const std::uint32_t sum = address + MemoryBuffer_.offset;
  return platform::FarPtr{std::uint16_t(MemoryBuffer_.segment + (sum >> 16) * 0x1000u),
                          std::uint16_t(sum & 0xFFFFu)};
}

void Buffer::fill(std::uint8_t value) {
  modified_ = true;
  if (store_)
    store_->fill(value);
  else
    std::fill(bytes_.begin(), bytes_.end(), value);
}

std::size_t Buffer::length_from(std::uint32_t first, std::uint32_t count) const {
  return contains(first) ? std::min<std::size_t>(count, BufferLength() - first) : 0;
}

std::span<std::uint8_t> Buffer::bytes(std::uint32_t first, std::uint32_t count) {
  const std::size_t length = length_from(first, count);
  if (!length) return {};
  modified_ = true;  // the caller may write through the span
  if (store_) return store_->window(first, std::uint32_t(length), true);
  return std::span<std::uint8_t>(bytes_).subspan(first, length);
}

std::span<const std::uint8_t> Buffer::bytes(std::uint32_t first, std::uint32_t count) const {
  const std::size_t length = length_from(first, count);
  if (!length) return {};
  if (store_) return store_->window(first, std::uint32_t(length), false);
  return std::span<const std::uint8_t>(bytes_).subspan(first, length);
}

void Buffer::truncate(std::uint32_t length) {
  if (length < bytes_.size()) bytes_.resize(length);
}

Buffer scratch_copy(const Buffer& live) {
  std::vector<std::uint8_t> bytes(live.BufferLength());
  for (std::uint32_t a = 0; a < bytes.size(); ++a) bytes[a] = std::uint8_t(live.ReadBuffer(a));
  return Buffer(std::move(bytes), live.MemoryBuffer());
}

void take_scratch(Buffer& live, const Buffer& scratch) {
  const std::uint32_t n = std::min(live.BufferLength(), scratch.BufferLength());
  for (std::uint32_t a = 0; a < n; ++a) live.WriteToBuffer(scratch.ReadBuffer(a), a);
}

std::uint16_t WordBuffer::read_word(std::uint32_t word) const {
  if (!contains(word)) return kOutsideWord;
  const std::uint32_t low = word * 2;
  return std::uint16_t(buffer_->ReadBuffer(low) | buffer_->ReadBuffer(low + 1) << 8);
}

bool WordBuffer::write_word(std::uint32_t word, std::uint16_t value) {
  if (!contains(word)) return false;
  const std::uint32_t low = word * 2;
  buffer_->WriteToBuffer(value & 0xFF, low);
  buffer_->WriteToBuffer(value >> 8, low + 1);
  return true;
}

bool WordBuffer::swap_bytes(std::uint32_t word) {
  if (!contains(word)) return false;
  const std::uint16_t value = read_word(word);
  return write_word(word, std::uint16_t(value >> 8 | value << 8));
}

}  // namespace console
