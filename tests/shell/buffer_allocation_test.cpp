#include <gtest/gtest.h>

#include "shell/buffer_allocation.hpp"
#include "catalog/deliverables.hpp"
#include "programs/registry.hpp"

using shell::AllocationResult;
using shell::HeapAllocator;

namespace {

const shell::BufferPlan& plan_of(std::string_view deliverable) { return *programs::profile_for(deliverable)->buffer_plan; }

AllocationResult allocate(const char* deliverable, std::uint64_t free_bytes) {
  HeapAllocator allocator(free_bytes);
  return shell::allocate_buffers(plan_of(deliverable), allocator);
}

TEST(BufferAllocation, FixedBlocksOrTheProgramsFailureMessage) {
  struct Case {
    const char* deliverable;
    std::uint64_t free_bytes;
    const char* message;  // nullptr: allocated
    std::uint32_t wait_ms;
  };
  const Case cases[] = {
      {"gal16v8-pld", 16383, "\nmemory size not enough\n", 0},  // first block
      {"gal16v8-pld", 20480, "\nmemory size not enough\n", 0},  // second block
      {"gal16v8-pld", 32768, nullptr, 0},
      {"pz5032-cpld", 20480, "\nMemory size is not enough!\n", 0},
      {"plv5000-pld", 20396, "\nmemory size not enough !\n", 0},
      {"upd78p-mcu", 1024, "\nmemory size not enough for 64 K bytes allocation\n", 500},
      {"x2212-novram", 1024,
       "\nmemory size not enough for 64 K bytes(512 K bits) allocation\n"
       "Can not READ,PROGRAM ...Program Halt!\n",
       5000},
      {"plsi-cpld", 2 * 65536 + 1024, "\nmemory size not enough\n", 0},  // second 1024 block
      {"27c512-gang", 32767, "\nmemory size not enough\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.deliverable) + " " + std::to_string(c.free_bytes));
    const AllocationResult r = allocate(c.deliverable, c.free_bytes);
    if (!c.message) {
      ASSERT_TRUE(r.ok());
      continue;
    }
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure->message, c.message);
    EXPECT_EQ(r.failure->wait_ms, c.wait_ms);
    EXPECT_EQ(r.failure->exit_code, 1);
  }
}

TEST(BufferAllocation, FixedBlocksArePresetToTheBlankValue) {
  HeapAllocator allocator;
  const shell::BufferPlan plan = plan_of("gal16v8-pld");
  AllocationResult r = shell::allocate_buffers(plan, allocator);
  ASSERT_TRUE(r.ok());
  shell::fill_blank(*r.buffers, plan, 0);
  EXPECT_EQ(r.buffers->main.BufferLength(), 16384u);
  EXPECT_EQ(r.buffers->main.ReadBuffer(0), '0');
  EXPECT_EQ(r.buffers->main.ReadBuffer(16383), '0');
  EXPECT_EQ(r.buffers->second.BufferLength(), 16384u);
  EXPECT_EQ(r.buffers->second.ReadBuffer(0), 0);  // only the first block is filled
  EXPECT_NE(r.buffers->main.MemoryBuffer(), r.buffers->second.MemoryBuffer());

  const shell::BufferPlan by_type = plan_of("hc705b5-mcu");
  AllocationResult t = shell::allocate_buffers(by_type, allocator);
  shell::fill_blank(*t.buffers, by_type, 2);
  EXPECT_EQ(t.buffers->main.ReadBuffer(0), 0x00);
  shell::fill_blank(*t.buffers, by_type, 3);
  EXPECT_EQ(t.buffers->main.ReadBuffer(0), 0xFF);
}

TEST(BufferAllocation, LadderTakesTheFirstSizeThatFitsAndTheLastRungIsUnusable) {
  struct Case {
    const char* deliverable;
    std::uint64_t free_bytes;
    std::uint32_t length, filesize0;
    bool usable;
  };
  const Case cases[] = {
      {"eprom-32pin", 1 << 20, 524288, 524288, true},
      {"eprom-32pin", 100 * 1024, 65536, 65536, true},
      {"eprom-32pin", 20 * 1024, 1, 1, false},  // the 16384 block, recorded as one byte
      {"eprom-32pin", 10 * 1024, 0, 1, false},  // no block at all: nothing to address
      {"eprom16-40pin", 20 * 1024, 2, 2, false},
      {"27c160-eprom", 3 << 20, 2097152, 2097152, true},
      {"mcu-87c552", 20 * 1024, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.deliverable) + " " + std::to_string(c.free_bytes));
    const AllocationResult r = allocate(c.deliverable, c.free_bytes);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.buffers->main.BufferLength(), c.length);
    EXPECT_EQ(r.buffers->filesize0, c.filesize0);
    EXPECT_EQ(r.buffers->memory_buffer_usable, c.usable);
  }
}

TEST(BufferAllocation, HalvingGoesOnWithoutAMemoryBufferOnlyWhereThereIsADiskBuffer) {
  const AllocationResult half = allocate("eprom-27c512", 200 * 1024);
  ASSERT_TRUE(half.ok());
  EXPECT_EQ(half.buffers->main.BufferLength(), 131072u);

  const AllocationResult none = allocate("eprom-27c512", 60 * 1024);
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none.buffers->main.BufferLength(), 0u);
  EXPECT_FALSE(none.buffers->memory_buffer_usable);

  const AllocationResult gang = allocate("27c512-gang", 40 * 1024);
  ASSERT_TRUE(gang.ok());
  EXPECT_EQ(gang.buffers->main.BufferLength(), 32768u);
}

TEST(BufferAllocation, MemoryCardRunsWithoutItsAttributeMemory) {
  const AllocationResult r = allocate("memory-card", 1024);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.buffers->attribute_missing);
  EXPECT_EQ(allocate("memory-card", 16384).buffers->attribute.BufferLength(), 16384u);
}

TEST(BufferAllocation, EveryDeliverableHasAPlan) {
  for (std::string_view name : catalog::deliverable_names()) EXPECT_TRUE(programs::profile_for(name)->buffer_plan) << name;
}

}  // namespace
