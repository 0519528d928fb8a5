#pragma once
// The buffer file of a disk-backed structure: the raw buffer image (buffer address n is
// byte n of the file), reached through one cached block.
//
// Every transfer is checked. A failed one is kept until it is taken (take_error); the
// cached block is never given up before it has reached the file, so a write-back that
// failed is tried again at the next miss and no change is dropped silently.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "console/buffer.hpp"
#include "platform/scratch_files.hpp"

namespace console {

class BlockCachedFile final : public BufferStore {
 public:
  // The file holds length bytes already (written by whoever created it).
  BlockCachedFile(platform::ScratchFile& file, std::uint32_t length, std::uint32_t block_size);

  std::uint32_t length() const override { return length_; }
  std::uint8_t read(std::uint32_t address) override;
  void write(std::uint32_t address, std::uint8_t value) override;
  void fill(std::uint8_t value) override;
  std::span<std::uint8_t> window(std::uint32_t first, std::uint32_t count, bool writable) override;

  // The first block into the cache, unchanged (block_base 0).
  bool load_first();
  // A cache known to equal the file's first block (a file just filled with that value).
  void assume_first(std::uint8_t value);
  // Writes a changed block (and a writable window) back to the file.
  bool flush();

  std::uint32_t block_base() const { return block_base_; }
  bool block_changed() const { return changed_; }
  std::optional<platform::FileError> take_error();
  bool has_error() const { return error_.has_value(); }

 private:
  bool settle_window();
  bool fetch(std::uint32_t address);
  bool fail(std::optional<platform::FileError> error);

  platform::ScratchFile& file_;
  std::uint32_t length_;
  std::uint32_t block_size_;
  std::vector<std::uint8_t> block_data;
  std::uint32_t block_base_ = 0;
  bool valid_ = false;
  bool changed_ = false;
  std::vector<std::uint8_t> window_;
  std::uint32_t window_first_ = 0;
  bool window_writable_ = false;
  std::optional<platform::FileError> error_;
};

}  // namespace console
