#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "console/buffer_file.hpp"
#include "console/buffer_structures.hpp"
#include "console_rig.hpp"
#include "fake_scratch.hpp"
#include "program_forms.hpp"

namespace {

using console_test::FakeDirectory;
using console_test::FakeDisk;
using console_test::FakeFile;
using console_test::k;
using console_test::Rig;
namespace keys = platform::keys;

struct CachedFile : ::testing::Test {
  FakeDisk disk;
  FakeFile file{disk, "f"};
  CachedFile() { disk.files["f"] = std::vector<std::uint8_t>(16384, 0); }
};

TEST_F(CachedFile, ReadsAndWritesGoThroughOneBlockAndReachTheFileOnAMiss) {
  console::BlockCachedFile cache(file, 16384, 4096);
  ASSERT_TRUE(cache.load_first());
  console::Buffer buffer(std::vector<std::uint8_t>(16, 0x11), {0x2000, 0});
  buffer.attach(&cache);
  EXPECT_EQ(buffer.BufferLength(), 16384u);
  EXPECT_TRUE(buffer.WriteToBuffer(0x1234, 5));
  EXPECT_EQ(buffer.ReadBuffer(5), 0x34);
  EXPECT_EQ(disk.files["f"][5], 0x00);  // still only in the block
  EXPECT_EQ(buffer.ReadBuffer(4096), 0x00);  // a miss writes the changed block back
  EXPECT_EQ(disk.files["f"][5], 0x34);
  EXPECT_EQ(cache.block_base(), 4096u);
  EXPECT_FALSE(buffer.WriteToBuffer(1, 16384));  // past the file
  EXPECT_EQ(buffer.ReadBuffer(16384), console::kOutsideByte);
  buffer.attach(nullptr);
  EXPECT_EQ(buffer.ReadBuffer(5), 0x11);  // the memory block was kept as it was
  EXPECT_EQ(buffer.BufferLength(), 16u);
}

TEST_F(CachedFile, AFailedWriteBackKeepsTheBlockReportsAndIsTriedAgain) {
  console::BlockCachedFile cache(file, 16384, 4096);
  ASSERT_TRUE(cache.load_first());
  cache.write(7, 0xAB);
  disk.writes_left = 0;
  EXPECT_EQ(cache.read(8192), console::kOutsideByte);
  std::optional<platform::FileError> error = cache.take_error();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, ENOSPC);
  EXPECT_FALSE(cache.take_error());  // taken once
  EXPECT_EQ(cache.read(7), 0xAB);    // the change is still held
  disk.writes_left = UINT64_MAX;
  ASSERT_TRUE(cache.flush());
  EXPECT_EQ(disk.files["f"][7], 0xAB);
}

TEST_F(CachedFile, AFailedReadIsReportedAndNothingIsTakenFromIt) {
  console::BlockCachedFile cache(file, 16384, 4096);
  ASSERT_TRUE(cache.load_first());
  disk.reads_failing = 1;
  EXPECT_EQ(cache.read(5000), console::kOutsideByte);
  EXPECT_TRUE(cache.take_error());
  disk.files["f"][5000] = 0x42;
  EXPECT_EQ(cache.read(5000), 0x42);  // read again at the next access
}

TEST_F(CachedFile, WindowsAndFillReachTheFile) {
  console::BlockCachedFile cache(file, 16384, 4096);
  ASSERT_TRUE(cache.load_first());
  console::Buffer buffer;
  buffer.attach(&cache);
  cache.write(1, 0x77);
  std::span<std::uint8_t> w = buffer.bytes(0, 8192);
  ASSERT_EQ(w.size(), 8192u);
  EXPECT_EQ(w[1], 0x77);  // the cached change is in the window
  w[8000] = 0x99;
  EXPECT_EQ(buffer.ReadBuffer(8000), 0x99);  // written back before the next access
  buffer.fill(0xFF);
  EXPECT_EQ(std::accumulate(disk.files["f"].begin(), disk.files["f"].end(), 0u), 16384u * 0xFF);
  EXPECT_EQ(buffer.ReadBuffer(3), 0xFF);
}

// --- the structures

struct Structures : ::testing::Test {
  Rig rig{"eprom-32pin"};
  FakeDisk disk;
  FakeDirectory directory{disk};
  console::Buffer buffer{std::vector<std::uint8_t>(0x10000, 0x5A), {0x2000, 0}};
  console::BufferStructures structures{rig.detected().con, buffer, 0x10000, true, directory, "eprom-32pin",
                                       test_support::disk_buffer_of("eprom-32pin")};
};

TEST_F(Structures, CreatingAFileSizesItByTheFreeSpaceAndShowsTheProgress) {
  disk.free = 300 * 1024;  // the 128 KB ladder: 256 KB
  ASSERT_EQ(structures.openfile(1, true), 0);
  const std::string name = "eprom-32pin.C.BUFF.TMP";
  ASSERT_EQ(disk.files.count(name), 1u);
  EXPECT_EQ(disk.files[name].size(), 0x40000u);
  EXPECT_EQ(structures.struc_typ(), 1);
  EXPECT_EQ(buffer.BufferLength(), 0x40000u);
  EXPECT_EQ(buffer.ReadBuffer(0x3FFFF), 0x00);
  EXPECT_EQ(rig.text(18, 48, 22), " Open C:\\BUFF.TMP file");
  EXPECT_EQ(rig.ch(20, 46 + 25), 0xB2);  // the bar ends at column 46 + 25
  EXPECT_EQ(rig.text(19, 56, 5), " Ok !");
  structures.put_buf_struc();
  EXPECT_EQ(rig.text(21, 0, 24), "Buffer size : 256K bytes");
  EXPECT_EQ(rig.text(22, 0, 29), "Buffer structure: C:\\BUFF.TMP");
}

TEST_F(Structures, AFileOfThatNameThatThisRunDidNotMakeIsLeftAloneAndRefused) {
  const std::string name = "eprom-32pin.C.BUFF.TMP";
  disk.files[name] = {1, 2, 3};
  // The message stays for a second of real time, also on the simulator's virtual clock.
  int longest = 0;
  std::string read;
  rig.keys.watch_pauses([&](const platform::Machine&, int ms) {
    if (ms > longest) longest = ms, read = rig.text(19, 50, 19);
  });
  EXPECT_EQ(structures.openfile(1, true), 1);
  EXPECT_EQ(longest, 1000);
  EXPECT_EQ(read, "  File can't open  ");
  EXPECT_EQ(rig.text(19, 50, 19), "  File can't open  ");
  EXPECT_EQ(rig.attr(19, 50), 0x4F);
  EXPECT_EQ(structures.struc_typ(), 0);
  EXPECT_EQ(buffer.BufferLength(), 0x10000u);
  EXPECT_TRUE(structures.close_and_remove().empty());
  EXPECT_EQ(disk.files[name], (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(Structures, ADiskThatFillsUpWhileTheFileIsMadeIsADiskErrorAndLeavesNoFile) {
  disk.writes_left = 10 * 4096;
  EXPECT_EQ(structures.openfile(2, true), 1);
  EXPECT_EQ(rig.text(19, 50, 18), "   Disk   error   ");
  EXPECT_NE(rig.text(20, 41, 38).find("No space left on device"), std::string::npos);
  EXPECT_EQ(disk.files.count("eprom-32pin.D.BUFF.TMP"), 0u);
  EXPECT_EQ(structures.struc_typ(), 0);
}

TEST_F(Structures, TooLittleFreeSpaceOrNoDirectoryRefusesWithTheirMessages) {
  disk.free = 0x1FFFE;
  EXPECT_EQ(structures.openfile(1, false), 1);
  EXPECT_EQ(rig.text(10, 32, 19), "  File can't open  ");
  disk.free = 64u << 20;
  disk.directory_error = platform::FileError{EPERM, "/tmp/x: owned by another user"};
  EXPECT_EQ(structures.openfile(1, false), 1);
  EXPECT_EQ(rig.text(10, 32, 18), "   Disk   error   ");
  EXPECT_EQ(rig.text(11, 0, 29), "/tmp/x: owned by another user");
  EXPECT_TRUE(disk.files.empty());
}

// memory-card: the largest power of two from 128 KB to 64 MB within the free space plus one.
TEST(CardStructures, TheFileIsTheLargestPowerOfTwoWithinTheFreeSpaceAndADriveErrorSaysSo) {
  struct Case {
    std::uint64_t free;
    std::size_t size;
  };
  for (const Case c : {Case{0x3FFFE, 0x20000}, Case{0x3FFFF, 0x40000}, Case{0x7FFFFFF, 0x4000000}}) {
    Rig rig{"memory-card"};
    FakeDisk disk;
    FakeDirectory directory{disk};
    console::Buffer buffer{std::vector<std::uint8_t>(0x10000, 0x5A), {0x2000, 0}};
    console::BufferStructures structures{rig.detected().con, buffer, 0x10000, true, directory, "memory-card",
                                         test_support::disk_buffer_of("memory-card")};
    disk.free = c.free;
    ASSERT_EQ(structures.openfile(1, false), 0) << c.free;
    EXPECT_EQ(disk.files["memory-card.C.BUFF.TMP"].size(), c.size) << c.free;
    EXPECT_EQ(buffer.BufferLength(), c.size);
  }
  Rig rig{"memory-card"};
  FakeDisk disk;
  FakeDirectory directory{disk};
  console::Buffer buffer{std::vector<std::uint8_t>(0x10000, 0x5A), {0x2000, 0}};
  console::BufferStructures structures{rig.detected().con, buffer, 0x10000, true, directory, "memory-card",
                                       test_support::disk_buffer_of("memory-card")};
  disk.directory_error = platform::FileError{ENOENT, "/tmp/x: no such directory"};
  EXPECT_EQ(structures.openfile(1, false), 1);
  EXPECT_EQ(rig.text(12, 30, 17), "  Drivce error ! ");
  EXPECT_EQ(structures.struc_typ(), 0);
}

// memory-card's start-up screen: the open line at (11, 26) blinking while the file is
// made, the result at (12, 30); a fall-back to PC memory asks for a key at (13, 28).
TEST(CardStructures, StartUpShowsItsLinesAtItsOwnPlaces) {
  struct Case {
    bool drive_error;
    const char* result;
    const char* prompt;
  };
  for (const Case c : {Case{false, "  Ok ! ", "                           "},
                       Case{true, "  Drivce error ! ", "Please any key to continue."}}) {
    Rig rig{"memory-card"};
    rig.keys.keys({k('x')});
    FakeDisk disk;
    FakeDirectory directory{disk};
    console::Buffer buffer{std::vector<std::uint8_t>(0x10000, 0x5A), {0x2000, 0}};
    console::BufferStructures structures{rig.detected().con, buffer, 0x10000, true, directory, "memory-card",
                                         test_support::disk_buffer_of("memory-card")};
    disk.free = 0x3FFFF;
    if (c.drive_error) disk.directory_error = platform::FileError{ENOENT, "/tmp/x: no such directory"};
    structures.open_at_startup(1);
    EXPECT_EQ(rig.text(11, 26, 29), "Open C:\\BUFF.TMP file now ...");
    EXPECT_EQ(rig.attr(11, 26), 0x07) << "the blinking ends with the open";
    EXPECT_EQ(rig.text(12, 30, int(std::strlen(c.result))), c.result);
    EXPECT_EQ(rig.text(13, 28, 27), c.prompt);
    EXPECT_EQ(rig.keys.keys_left(), c.drive_error ? 0u : 1u) << "a key is awaited after a fall-back only";
    EXPECT_EQ(structures.struc_typ(), c.drive_error ? 0 : 1);
  }
}

TEST_F(Structures, TheMenuSwitchesKeepsEachFileForTheRunAndDeletesThemAtTheEnd) {
  rig.keys.keys({k('1'), keys::Enter, keys::Down, keys::Up, k('0'), keys::Enter, k('1'), keys::Enter, keys::Esc});
  int changes = 0;
  ASSERT_EQ(structures.openfile(1, true), 0);
  buffer.WriteToBuffer(0xC3, 0x12345);
  structures.modify_struc([&] { ++changes; });
  // 1 is in use: the bell only; 0 takes PC memory (the block written back); 1 again is the file of this run.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(structures.struc_typ(), 1);
  EXPECT_EQ(buffer.ReadBuffer(0x12345), 0xC3);
  EXPECT_EQ(disk.files["eprom-32pin.C.BUFF.TMP"][0x12345], 0xC3);
  EXPECT_EQ(rig.attr(10, 40), 0x7F);  // left with ESC
  EXPECT_TRUE(structures.close_and_remove().empty());
  EXPECT_TRUE(disk.files.empty());
  EXPECT_EQ(buffer.BufferLength(), 0x10000u);
}

TEST_F(Structures, TheMenuMarksTheChoiceAndMovesRound) {
  rig.keys.keys({keys::Up});
  EXPECT_THROW(structures.modify_struc({}), platform::KeysExhausted);
  EXPECT_EQ(rig.text(10, 47, 25), " Modify buffer structure ");
  EXPECT_EQ(rig.text(12, 52, 14), "0. PC MEMORY  ");
  EXPECT_EQ(rig.text(16, 50, 18), "> 4. F:\\BUFF.TMP <");  // Up from 0 goes to 4
}

}  // namespace
