#pragma once
// Start-up allocation of the device buffer by the deliverable's plan.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "shell/buffer_plan.hpp"

namespace shell {

// Hands out memory blocks; tests limit what it has to give.
class BlockAllocator {
 public:
  virtual ~BlockAllocator() = default;
  // A block of size bytes, or nothing when there is not enough memory.
  virtual std::optional<console::Buffer> allocate(std::uint32_t size) = 0;
};

// Blocks from the heap, each given a far address after the previous one. With a limit,
// a request beyond the bytes still free fails as it would on a machine with that much.
class HeapAllocator : public BlockAllocator {
 public:
  explicit HeapAllocator(std::optional<std::uint64_t> free_bytes = std::nullopt,
                         std::uint16_t first_segment = 0x2000)
      : free_bytes_(free_bytes), next_segment_(first_segment) {}
  std::optional<console::Buffer> allocate(std::uint32_t size) override;

 private:
  std::optional<std::uint64_t> free_bytes_;
  std::uint32_t next_segment_;
};

struct AllocationFailure {
  std::string message;        // printed before the run ends
  std::uint32_t wait_ms = 0;  // pause after the message
  int exit_code = 1;
};

struct AllocatedBuffers {
  console::Buffer main;  // empty when the program has no memory buffer
  console::Buffer second;
  std::vector<console::Buffer> extra;
  // Ladder programs: the memory buffer's size as recorded (filesize entry 0); a size of
  // one unit means the memory buffer is unusable until a disk structure is chosen.
  std::uint32_t filesize0 = 0;
  bool memory_buffer_usable = true;
  // memory-card: no attribute memory could be had (kAttributeMemoryNotice is shown).
  console::Buffer attribute;
  bool attribute_missing = false;
};

struct AllocationResult {
  std::optional<AllocatedBuffers> buffers;
  std::optional<AllocationFailure> failure;  // set when the run has to end
  bool ok() const { return !failure; }
};

AllocationResult allocate_buffers(const BufferPlan& plan, BlockAllocator& allocator);

// Presets the blocks to the blank value of the plan (type: the selected type index,
// for the fill that depends on it).
void fill_blank(AllocatedBuffers& buffers, const BufferPlan& plan, int type);

}  // namespace shell
