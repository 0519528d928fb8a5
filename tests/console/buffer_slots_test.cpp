#include <gtest/gtest.h>

#include <deque>
#include <numeric>

#include "console/buffer_slots.hpp"
#include "console/buffer_structures.hpp"
#include "console_rig.hpp"
#include "fake_scratch.hpp"
#include "program_forms.hpp"

namespace {

using console_test::FakeDirectory;
using console_test::FakeDisk;
using console_test::FakeFile;
using console_test::Rig;

// A 16 KB file whose byte n is n / 1024 + 1: the slot a byte came from shows.
struct Slots : ::testing::Test {
  FakeDisk disk;
  FakeFile file{disk, "f"};
  console::SlotCachedFile cache{file, 16384};
  Slots() {
    auto& f = disk.files["f"];
    for (std::uint32_t n = 0; n < 16384; ++n) f.push_back(std::uint8_t(n / 1024 + 1));
  }
};

TEST_F(Slots, OpeningPreloadsFourSlotsAndMissesTakeTheSlotsInTurn) {
  ASSERT_TRUE(cache.load_first());
  EXPECT_EQ(file.reads, 4);
  for (std::uint32_t a : {0u, 1024u, 2048u, 3072u}) EXPECT_EQ(cache.read(a + 5), a / 1024 + 1);
  EXPECT_EQ(file.reads, 4);  // four hits
  EXPECT_EQ(cache.read(4096), 5);  // the fifth replaces the slot after slotno 0
  EXPECT_EQ(cache.slotno(), 1);
  EXPECT_EQ(cache.slotadr(1), 4096u);
  EXPECT_EQ(cache.slotadr(0), 0u);
  EXPECT_EQ(cache.read(1024), 2);  // its old block is gone from the slots: a miss into slot 2
  EXPECT_EQ(cache.slotno(), 2);
  EXPECT_EQ(cache.slotadr(2), 1024u);
  EXPECT_EQ(cache.read(0x3FFF), 16);  // the last byte of the file
  EXPECT_EQ(cache.slotadr(3), 0x3C00u);
  EXPECT_EQ(cache.read(0x2000), 9);  // round to slot 0
  EXPECT_EQ(cache.slotno(), 0);
  EXPECT_EQ(file.reads, 8);
}

TEST_F(Slots, WritesStayInTheirSlotUntilAMissWritesEveryChangedSlotBack) {
  ASSERT_TRUE(cache.load_first());
  cache.write(10, 0xA0);
  cache.write(3000, 0xA2);
  EXPECT_TRUE(cache.slot_changed(0));
  EXPECT_TRUE(cache.slot_changed(2));
  EXPECT_FALSE(cache.slot_changed(1));
  EXPECT_EQ(cache.read(10), 0xA0);
  EXPECT_EQ(disk.files["f"][10], 1);  // not yet in the file
  const int writes = file.writes;
  cache.write(5000, 0xA4);  // a miss: both changed slots first reach the file
  EXPECT_EQ(file.writes, writes + 2);
  EXPECT_EQ(disk.files["f"][10], 0xA0);
  EXPECT_EQ(disk.files["f"][3000], 0xA2);
  EXPECT_EQ(disk.files["f"][5000], 5);  // the new write is held in slot 1
  EXPECT_FALSE(cache.slot_changed(0));
  EXPECT_TRUE(cache.slot_changed(1));
  ASSERT_TRUE(cache.flush());
  EXPECT_EQ(disk.files["f"][5000], 0xA4);
  EXPECT_EQ(disk.files["f"][5001], 5);  // the rest of the slot as it was
}

TEST_F(Slots, AFailedWriteBackKeepsTheChangeAndIsReported) {
  ASSERT_TRUE(cache.load_first());
  cache.write(7, 0xAB);
  disk.writes_left = 0;
  EXPECT_EQ(cache.read(8192), console::kOutsideByte);
  ASSERT_TRUE(cache.take_error());
  EXPECT_EQ(cache.read(7), 0xAB);
  disk.writes_left = UINT64_MAX;
  disk.reads_failing = 1;
  EXPECT_EQ(cache.read(9000), console::kOutsideByte);  // the block could not be read
  EXPECT_TRUE(cache.take_error());
  EXPECT_EQ(cache.read(9000), 9);  // read again at the next access
  EXPECT_EQ(disk.files["f"][7], 0xAB);
}

TEST_F(Slots, WindowsAndFillReachTheFileAndTheSlotsFollow) {
  ASSERT_TRUE(cache.load_first());
  console::Buffer buffer;
  buffer.attach(&cache);
  cache.write(1, 0x77);
  std::span<std::uint8_t> w = buffer.bytes(0, 3000);
  ASSERT_EQ(w.size(), 3000u);
  EXPECT_EQ(w[1], 0x77);  // the slot's change is in the window
  w[2000] = 0x99;
  EXPECT_EQ(buffer.ReadBuffer(2000), 0x99);  // the window reached the file and the slot was read again
  EXPECT_EQ(buffer.ReadBuffer(3500), 4);
  buffer.fill(0xFF);
  EXPECT_EQ(std::accumulate(disk.files["f"].begin(), disk.files["f"].end(), 0u), 16384u * 0xFF);
  const int reads = file.reads;
  EXPECT_EQ(buffer.ReadBuffer(3), 0xFF);
  EXPECT_EQ(buffer.ReadBuffer(3072), 0xFF);
  EXPECT_EQ(file.reads, reads);  // the slots hold the filled start
}

// --- the four-slot structures

std::string format_reason(std::string text) {
  text.resize(38, ' ');
  return text;
}

// Chooses the structures of a list in turn, then leaves.
struct ScriptedPicker {
  std::deque<int> choices;
  std::vector<int> marked;  // the structure marked first at each call
  std::function<void()> before_leaving;
  console::StructurePicker picker() {
    return [this](std::span<const std::string_view>, int current) {
      marked.push_back(current);
      if (choices.empty() && before_leaving) before_leaving();
      if (choices.empty()) return -1;
      const int c = choices.front();
      choices.pop_front();
      return c;
    };
  }
};

struct SlotStructures : ::testing::Test {
  Rig rig{"flash-29f1610"};
  FakeDisk disk;
  FakeDirectory directory{disk};
  console::Buffer buffer{std::vector<std::uint8_t>(0x10000, 0x5A), {0x2000, 0}};
  console::BufferStructures structures{rig.detected().con, buffer, 0x10000, true, directory, "flash-29f1610",
                                       test_support::disk_buffer_of("flash-29f1610")};
  const std::string c_file = "flash-29f1610.C.BUFF.TMP";
};

TEST_F(SlotStructures, TheFileHoldsAQuarterMegabyteForEachFreeOneUpToFourAndStartsAtZero) {
  struct Case {
    std::uint64_t free;
    std::size_t size;
  };
  for (const Case c : {Case{0x40000, 0x40000}, Case{0xBFFFF, 0x80000}, Case{64u << 20, 0x400000}}) {
    Rig rig{"eeprom-28c256"};
    FakeDisk disk;
    FakeDirectory directory{disk};
    console::Buffer buffer{std::vector<std::uint8_t>(0x100, 0x5A), {0x2000, 0}};
    console::BufferStructures s{rig.detected().con, buffer, 0x100, true, directory, "eeprom-28c256",
                                test_support::disk_buffer_of("eeprom-28c256")};
    disk.free = c.free;
    ASSERT_EQ(s.open_slots(2), console::kSlotOpened) << c.free;
    const auto& file = disk.files["eeprom-28c256.D.BUFF.TMP"];
    EXPECT_EQ(file.size(), c.size) << c.free;
    EXPECT_EQ(std::accumulate(file.begin(), file.end(), 0u), 0u);
    EXPECT_EQ(buffer.BufferLength(), c.size);
    EXPECT_EQ(s.filesize(2), c.size);
  }
}

TEST_F(SlotStructures, TheMenuShowsEachRefusalAndKeepsTheStructure) {
  struct Case {
    const char* what;
    std::uint64_t free;
    std::optional<platform::FileError> directory_error;
    int result;
    int column;
    std::string text;
  };
  const Case cases[] = {
      {"too little space", 0x3FFFF, std::nullopt, console::kSlotDiskSmall, 42,
       "The disk space less than 256K bytes !"},
      {"no directory", 64u << 20, platform::FileError{EPERM, "/tmp/x: owned by another user"},
       console::kSlotInvalidDrive, 45, " Invalid disk drive ! "},
  };
  for (const Case& c : cases) {
    disk.free = c.free;
    disk.directory_error = c.directory_error;
    std::string shown;
    rig.keys.watch_pauses([&](const platform::Machine&, int) {
      if (shown.empty()) shown = rig.text(21, c.column, int(c.text.size()));
    });
    ScriptedPicker pick{{1}};
    std::string reason;
    pick.before_leaving = [&] { reason = rig.text(24, 41, 38); };
    int changes = 0;
    structures.modify_struc([&] { ++changes; }, pick.picker());
    EXPECT_EQ(shown, c.text) << c.what;  // during the error beep
    EXPECT_EQ(rig.text(21, 41, 38), std::string(38, ' ')) << c.what;  // then blanked
    EXPECT_EQ(changes, 0) << c.what;
    if (c.directory_error) {
      EXPECT_EQ(reason, format_reason(c.directory_error->message)) << c.what;
    }
    EXPECT_EQ(structures.struc_typ(), 0) << c.what;
    EXPECT_EQ(structures.open_slots(1), c.result) << c.what;
    EXPECT_TRUE(disk.files.empty()) << c.what;
  }
  EXPECT_EQ(structures.slot_message(console::kSlotFileSmall, 1), "C:\\BUFF.TMP less than 256K bytes");
  disk.directory_error.reset();
  disk.files[c_file] = {1, 2, 3};  // another run's file is left alone
  EXPECT_EQ(structures.open_slots(1), console::kSlotInvalidDrive);
  EXPECT_EQ(disk.files[c_file], (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(SlotStructures, SwitchingWritesTheSlotsBackAndAFileOfThisRunKeepsItsContents) {
  disk.free = 0x80000;
  ScriptedPicker pick{{1, 0, 2, 1}};
  std::vector<std::string> window;
  pick.before_leaving = [&] {
    window = {rig.text(21, 45, 15), rig.text(10, 45, 25), rig.text(22, 42, 19), rig.text(23, 41, 38)};
  };
  int changes = 0;
  std::vector<std::string> lines;
  structures.modify_struc(
      [&] {
        ++changes;
        if (structures.struc_typ() == 1 && lines.empty()) buffer.WriteToBuffer(0xC3, 0x12345);  // held in a slot
        if (structures.struc_typ() == 2) buffer.WriteToBuffer(0x3C, 0x10);
        lines.push_back(rig.text(21, 0, 30) + "|" + rig.text(22, 0, 30));
      },
      pick.picker());
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(pick.marked, (std::vector<int>{0, 1, 0, 2, 1}));
  EXPECT_EQ(lines[0], "Buffer size      : 512K bytes |Buffer structure : C:\\BUFF.TMP");
  EXPECT_EQ(lines[1], "Buffer size      :  64K bytes |Buffer structure : PC MEMORY  ");
  EXPECT_EQ(disk.files[c_file][0x12345], 0xC3);  // written back when PC memory was taken
  EXPECT_EQ(disk.files["flash-29f1610.D.BUFF.TMP"][0x10], 0x3C);  // and when C: was taken again
  EXPECT_EQ(structures.struc_typ(), 1);
  EXPECT_EQ(buffer.ReadBuffer(0x12345), 0xC3);
  EXPECT_EQ(window, (std::vector<std::string>{" OK !          ", "  Modify buffer struct : ", "   Select number : ",
                                               "press <ESC> , '*' to back to main menu"}));
  EXPECT_EQ(rig.attr(10, 40), 0x7F);  // left
  EXPECT_EQ(structures.open_slots(1), console::kSlotOpened);  // the structure in use
  EXPECT_TRUE(structures.close_and_remove().empty());
  EXPECT_TRUE(disk.files.empty());
  EXPECT_EQ(buffer.BufferLength(), 0x10000u);
  EXPECT_EQ(buffer.ReadBuffer(0), 0x5A);
}

TEST_F(SlotStructures, AFailedWriteBackRefusesTheSwitchAndLosesNothing) {
  ASSERT_EQ(structures.open_slots(1), console::kSlotOpened);
  buffer.WriteToBuffer(0xE1, 0x20);
  disk.writes_left = 0;
  EXPECT_EQ(structures.open_slots(0), console::kSlotFileError);
  ASSERT_TRUE(structures.slot_reason());
  EXPECT_EQ(structures.struc_typ(), 1);
  EXPECT_EQ(buffer.ReadBuffer(0x20), 0xE1);
  disk.writes_left = UINT64_MAX;
  EXPECT_EQ(structures.open_slots(0), console::kSlotOpened);
  EXPECT_EQ(disk.files[c_file][0x20], 0xE1);
}

TEST_F(SlotStructures, StartUpOpensTheSettingsStructureOrStaysInMemory) {
  structures.open_at_startup(5);  // G: in this program
  EXPECT_EQ(rig.text(9, 31, 17), "Open buffer file.");
  EXPECT_EQ(rig.text(10, 30, 21), " Please waitting ... ");
  EXPECT_EQ(structures.struc_typ(), 5);
  EXPECT_EQ(disk.files.count("flash-29f1610.G.BUFF.TMP"), 1u);
  Rig other{"eprom-27c512"};
  FakeDisk small;
  small.free = 0x1000;
  FakeDirectory dir{small};
  console::Buffer memory{std::vector<std::uint8_t>(0x100, 0x5A), {0x2000, 0}};
  console::BufferStructures s{other.detected().con, memory, 0x100, true, dir, "eprom-27c512",
                              test_support::disk_buffer_of("eprom-27c512")};
  s.open_at_startup(1);
  EXPECT_EQ(s.struc_typ(), 0);
  EXPECT_EQ(memory.BufferLength(), 0x100u);
  s.open_at_startup(5);  // not a structure of this program
  EXPECT_EQ(s.struc_typ(), 0);
}

}  // namespace
