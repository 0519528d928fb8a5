// The hc705c-mcu module on simulated C-family parts: program, read and secure through
// each loader, the 68HC805C4 erase, the security check, the link's failures, the maps
// and the loaders' own contract.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "device_rig.hpp"
#include "hc705c/module.hpp"
#include "hc705c/port_profile.hpp"
#include "sim/chips/mcu/hc705c.hpp"

namespace {

using hc705c::kFailed;
using hc705c::kNotTaken;

struct Rig : device_rig::Rig {
  Rig(const std::string& chip, int type_number)
      : device_rig::Rig("hc705c-mcu", {.part = chip, .init_pins = true, .fill = 0x00}), type(type_number) {
    buffer.fill(module.row().blank);
  }
  void expect_unpowered() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }
  // A pattern over the part, the map applied.
  void pattern() {
    for (std::uint32_t a = 0; a < module.row().size; ++a) buffer.WriteToBuffer(std::uint8_t(a * 7 + 3), a);
    module.mask_buffer();
  }

  int type;
  sim::chips::Hc705cPart* part = part_as<sim::chips::Hc705cPart>();
  console::Buffer image{std::vector<std::uint8_t>(0x4000, 0x00), {0x3000, 0}};
  hc705c::Hc705cModule module{*port, [this] { return type; }, buffer, image};
};

struct Case {
  int type;
  const char* chip;
};

// Each program loader: the part ends holding the buffer over the compared range, and a
// read gives it back.
TEST(Hc705cModule, ProgramThenReadBackThroughEachLoader) {
  for (const Case c : {Case{0, "mc68hc705c8"}, Case{1, "mc68hc705c9"}, Case{3, "mc68hc805c4"}, Case{7, "mc68hc705c12a"}}) {
    SCOPED_TRACE(c.chip);
    Rig r(c.chip, c.type);
    const hc705c::TypeRow& row = r.module.row();
    r.pattern();
    ASSERT_EQ(r.module.progop(), 0);
    r.expect_unpowered();
    r.module.image_fill();
    ASSERT_EQ(r.module.readop(), 0);
    int wrong = 0, memory_wrong = 0;
    for (std::uint32_t a = 0; a < row.size; ++a) {
      if (!hc705c::compared(row, a)) continue;
      wrong += r.image.ReadBuffer(a) != r.buffer.ReadBuffer(a);
      memory_wrong += r.part->memory(std::uint16_t(a)) != r.buffer.ReadBuffer(a);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(memory_wrong, 0);
    EXPECT_EQ(r.module.first_difference([&](std::uint32_t a) { return std::uint8_t(r.buffer.ReadBuffer(a)); }),
              std::nullopt);
    EXPECT_EQ(r.module.first_difference([&](std::uint32_t) { return row.blank; }), 0x20u);
    r.expect_unpowered();
  }
}

// Secure sets the bit; the security check then finds a part that no longer answers, and
// the read loader is never sent to it.
TEST(Hc705cModule, SecureThenTheGuardRefuses) {
  for (const Case c : {Case{0, "mc68hc705c8"}, Case{6, "mc68hc705c9a"}}) {
    SCOPED_TRACE(c.chip);
    Rig r(c.chip, c.type);
    EXPECT_TRUE(r.module.guard());
    ASSERT_EQ(r.module.secureop(), 0);
    EXPECT_TRUE(r.part->secured());
    EXPECT_EQ(r.module.sec_check(), kFailed);
    r.expect_unpowered();
  }
  Rig r("mc68hc705c8+secured", 0);
  const int before = r.part->taken();
  EXPECT_EQ(r.module.operate(device::Op::Read, {}), kFailed);
  EXPECT_EQ(r.part->taken() - before, int(hc705c::find_loader(0, hc705c::Operation::SecurityCheck)->bytes.size()) + 1)
      << "the check's loader and its 55h, no read loader";
  Rig c9("mc68hc705c9+secured", 1);
  EXPECT_TRUE(c9.module.guard()) << "a C9 runs without the check";
}

TEST(Hc705cModule, EraseOf805c4) {
  Rig r("mc68hc805c4", 3);
  for (std::uint16_t a : {0x0020, 0x0100, 0x10FF, 0x1FFF}) r.part->preset(a, 0x12);
  ASSERT_EQ(r.module.eraseop(), 0);
  for (std::uint16_t a : {0x0020, 0x0100, 0x10FF, 0x1FFF}) EXPECT_EQ(r.part->memory(a), 0xFF) << std::hex << a;
  r.expect_unpowered();
}

TEST(Hc705cModule, LinkFailures) {
  struct Failure {
    const char* chip;
    int type;
    int (hc705c::Hc705cModule::*op)();
    int result;
  };
  using M = hc705c::Hc705cModule;
  for (const Failure f : {Failure{"mc68hc705c9+notxrdy", 1, &M::readop, kNotTaken},
                          Failure{"mc68hc705c9+notxrdy", 1, &M::progop, kNotTaken},
                          Failure{"mc68hc705c8+notxrdy", 0, &M::secureop, kNotTaken},
                          Failure{"mc68hc805c4+notxrdy", 3, &M::eraseop, kFailed},
                          Failure{"mc68hc705c8+notxrdy", 0, &M::sec_check, kFailed},
                          Failure{"mc68hc705c9+nosync", 1, &M::readop, kFailed},
                          Failure{"mc68hc705c9+nosync", 1, &M::progop, kFailed},
                          Failure{"mc68hc705c8+nosync", 0, &M::secureop, kFailed},
                          Failure{"mc68hc705c8+nosync", 0, &M::sec_check, kFailed}}) {
    SCOPED_TRACE(f.chip);
    Rig r(f.chip, f.type);
    EXPECT_EQ((r.module.*f.op)(), f.result);
    r.expect_unpowered();
  }
}

TEST(Hc705cModule, StuckBitFailsTheProgramAtItsAddress) {
  Rig r("mc68hc705c9+stuck=0x1234.2", 1);
  r.buffer.WriteToBuffer(0x00, 0x1234);
  EXPECT_EQ(r.module.progop(), kFailed);
  EXPECT_EQ(r.module.fail_address(), 0x1234u);
}

TEST(Hc705cModule, MapsOfTheBufferAndTheImage) {
  Rig r("mc68hc705c9a", 6);
  for (std::uint32_t a = 0; a < 0x4000; ++a) r.buffer.WriteToBuffer(0xA5, a);
  r.module.mask_buffer();
  for (std::uint32_t a : {0x0000u, 0x001Fu, 0x0050u, 0x00FFu, 0x3F00u, 0x3FEFu, 0x3FF2u, 0x3FF3u})
    EXPECT_EQ(r.buffer.ReadBuffer(a), 0x00) << std::hex << a;
  for (std::uint32_t a : {0x0020u, 0x0100u, 0x3EFFu, 0x3FF0u, 0x3FF4u}) EXPECT_EQ(r.buffer.ReadBuffer(a), 0xA5) << std::hex << a;
  EXPECT_EQ(r.buffer.ReadBuffer(0x3FF1), 0x25) << "bit 7 of 3FF1h cleared";
  for (std::uint32_t a = 0; a < 0x4000; ++a) r.image.WriteToBuffer(0xA5, a);
  r.module.read_to_buffer();
  EXPECT_EQ(r.buffer.ReadBuffer(0x3FF1), 0xA5) << "the read's map leaves 3FF1h";
  EXPECT_EQ(r.buffer.ReadBuffer(0x3FF2), 0x00);
}

// Every loader: the size of its table, its bytes summing to 00h, and a loader for each
// operation each type has.
TEST(Hc705cModule, LoaderContract) {
  const std::pair<const char*, std::size_t> sizes[] = {{"read", 52},        {"program_c8", 78},    {"program_c9", 78},
                                                        {"program_c9a", 78}, {"program_805c4", 101}, {"secure_c8", 70},
                                                        {"secure_c9a", 67},  {"erase_805c4", 45},  {"sec_check", 61}};
  ASSERT_EQ(hc705c::loaders().size(), std::size(sizes));
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    const hc705c::Loader& l = hc705c::loaders()[i];
    EXPECT_EQ(l.name, sizes[i].first);
    EXPECT_EQ(l.bytes.size(), sizes[i].second) << l.name;
    EXPECT_EQ(std::accumulate(l.bytes.begin(), l.bytes.end() - 1, 0) % 256, 0) << l.name;
    EXPECT_EQ(l.bytes.back(), 0xFF) << l.name << ": the byte the restart may cut off";
  }
  using hc705c::Operation;
  for (const hc705c::TypeRow& row : hc705c::type_rows()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(hc705c::find_loader(row.number, Operation::Read));
    EXPECT_TRUE(hc705c::find_loader(row.number, Operation::Program));
    EXPECT_EQ(hc705c::find_loader(row.number, Operation::Secure) != nullptr, row.extra == hc705c::Extra::Secure);
    EXPECT_EQ(hc705c::find_loader(row.number, Operation::Erase) != nullptr, row.extra == hc705c::Extra::Erase);
    EXPECT_EQ(hc705c::find_loader(row.number, Operation::SecurityCheck) != nullptr, row.guarded);
  }
}

}  // namespace
