// The hc705k1-mcu module on simulated 68HC705K1 and J1A parts: each loader's work through
// the adaptor RAM, the load's read-back check, the runs' poll bound and the power-down.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "device_rig.hpp"
#include "hc705k1/module.hpp"
#include "hc705k1/port_profile.hpp"
#include "sim/chips/mcu/hc705k1.hpp"

namespace {

using hc705k1::Group;

struct Rig : device_rig::Rig {
  Rig(const std::string& chip, int type_number)
      : device_rig::Rig("hc705k1-mcu", {.part = chip, .init_pins = true, .buffer_size = 0x4000, .fill = 0x00,
                                        .buffer_at = {0x0800, 0}}),
        type(type_number) {}
  const hc705k1::GroupLayout& layout() const { return hc705k1::layout(module.group()); }
  bool eprom(std::uint32_t a) const {
    return module.group() == Group::K1 ? (a >= 0x200 && a <= 0x3EF) || (a >= 0x3F8 && a <= 0x3FF)
                                       : a >= 0x300 && a <= 0x7CF;
  }
  // A pattern over the data area.
  void pattern() {
    for (std::uint32_t a = layout().data_first; a <= layout().data_last; ++a) buffer.WriteToBuffer(std::uint8_t(a * 7 + 3), a);
  }
  void expect_unpowered() const {
    for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0xFF) << std::hex << code;
    device_rig::expect_idle(programmer, 0xE5, 0xF5);
  }
  int loaded_run(char op, int (hc705k1::K1Module::*run)()) {
    const int loaded = module.load_sram(op);
    return loaded != 0 ? loaded : (module.*run)();
  }

  int type;
  sim::chips::Hc705k1Part* part = part_as<sim::chips::Hc705k1Part>();
  hc705k1::K1Module module{*port, {.typno = [this] { return type; }}, buffer};
};

struct GroupCase {
  const char* chip;
  int type;
};
constexpr GroupCase kGroups[] = {{"mc68hc705k1", 1}, {"mc68hc705j1a", 2}};

// Each loader in turn on a blank part of each group: the part or the RAM ends as the
// loader's contract says, and the part is left unpowered after every run.
TEST(Hc705k1Module, EveryLoaderKeepsItsContract) {
  using M = hc705k1::K1Module;
  struct Step {
    const char* loader;
    std::function<void(Rig&)> run;
  };
  const Step steps[] = {
      {"compare (blank check) on a blank part", [](Rig& r) { EXPECT_EQ(r.loaded_run('B', &M::blankop), 0); }},
      {"program", [](Rig& r) {
         r.pattern();
         ASSERT_EQ(r.loaded_run('P', &M::progop), 0);
         for (std::uint32_t a = 0; a < 0x800; ++a)
           ASSERT_EQ(r.part->eprom(std::uint16_t(a)), r.eprom(a) ? std::uint8_t(a * 7 + 3) : 0) << std::hex << a;
       }},
      {"compare (verify) against the buffer", [](Rig& r) { EXPECT_EQ(r.loaded_run('V', &M::verifyop), 0); }},
      {"compare (blank check) on the programmed part", [](Rig& r) { EXPECT_EQ(r.loaded_run('B', &M::blankop), 1); }},
      {"read", [](Rig& r) {
         for (std::uint32_t a = 0; a < 0x800; ++a) r.buffer.WriteToBuffer(0xEE, a);
         ASSERT_EQ(r.loaded_run('R', &M::readop), 0);
         for (std::uint32_t a = r.layout().data_first; a <= r.layout().data_last; ++a)
           ASSERT_EQ(r.buffer.ReadBuffer(a), r.part->eprom(std::uint16_t(a))) << std::hex << a;
       }},
      {"MOR read and blank", [](Rig& r) {
         r.buffer.WriteToBuffer(0xEE, r.layout().mailbox);
         ASSERT_EQ(r.module.mor_read(), 0);
         EXPECT_EQ(r.buffer.ReadBuffer(r.layout().mailbox), 0x00);
       }},
      {"MOR program", [](Rig& r) {
         ASSERT_EQ(r.module.mor_prog(0x5A), 0);
         EXPECT_EQ(r.part->mor(), 0x5A);
         ASSERT_EQ(r.module.mor_read(), 0);
         EXPECT_EQ(r.buffer.ReadBuffer(r.layout().mailbox), 0x5A);
       }},
      {"personality program and read (K1)", [](Rig& r) {
         const hc705k1::Pcode code{0x01, 0x80, 0x00, 0xFF, 0x12, 0x34, 0x56, 0xA5};
         if (r.module.group() != Group::K1) {
           EXPECT_TRUE(hc705k1::loader(Group::J1A, hc705k1::Loader::PcodeProgram).empty());
           return;
         }
         ASSERT_EQ(r.module.pcode_prog(code), 0);
         for (int i = 0; i < 8; ++i) EXPECT_EQ(r.part->personality(i), code[std::size_t(i)]) << i;
         ASSERT_EQ(r.module.pcode_read(), 0);
         for (std::uint32_t i = 0; i < 8; ++i) EXPECT_EQ(r.buffer.ReadBuffer(0x3F0 + i), code[i]) << i;
       }},
  };
  for (const GroupCase& g : kGroups) {
    Rig r(g.chip, g.type);
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(g.chip) + ": " + s.loader);
      s.run(r);
      r.expect_unpowered();
    }
  }
}

TEST(Hc705k1Module, TheJ1aDataPassKeepsTheVectorTable) {
  Rig r("mc68hc705j1a", 2);
  for (std::uint32_t a = 0x7F8; a <= 0x7FF; ++a) r.buffer.WriteToBuffer(0x11, a);
  ASSERT_EQ(r.module.load_sram('V'), 0);
  const auto vectors = hc705k1::vectors(Group::J1A);
  for (std::uint32_t i = 0; i < 8; ++i) EXPECT_EQ(r.part->ram().read(0x7F8 + i), vectors[i]) << i;
  r.module.work_off();
}

TEST(Hc705k1Module, ALoadThatDoesNotReadBackNeverStartsThePart) {
  for (const auto& [chip, address] : {std::pair{"mc68hc705k1+ramfault=0x1a0", 0x1A0}, std::pair{"mc68hc705k1+ramfault=0x7fd", 0x7FD},
                                      std::pair{"mc68hc705j1a+ramfault=0x456", 0x456}}) {
    SCOPED_TRACE(chip);
    Rig r(chip, std::string(chip).find("j1a") != std::string::npos ? 3 : 0);
    EXPECT_EQ(r.module.load_sram('P'), hc705k1::kLoadError);
    EXPECT_EQ(r.module.fail_address(), std::uint32_t(address));
    EXPECT_EQ(r.part->runs(), 0);
    r.expect_unpowered();
  }
}

TEST(Hc705k1Module, FailuresOfTheRuns) {
  using M = hc705k1::K1Module;
  {
    Rig r("mc68hc705k1+stuck=0x200.2", 1);
    r.buffer.WriteToBuffer(0xFF, 0x200);
    EXPECT_EQ(r.loaded_run('P', &M::progop), hc705k1::kFail);
    r.expect_unpowered();
  }
  for (const GroupCase& g : kGroups) {
    SCOPED_TRACE(g.chip);
    Rig r(std::string(g.chip) + "+silent", g.type);
    const std::uint64_t before = r.programmer.clock().now_ns();
    EXPECT_EQ(r.loaded_run('B', &M::blankop), hc705k1::kTimeOut);
    // The blank check's bound: 2000 x 4 reads 1 ms apart (K1), 6000 reads 2 ms apart (J1A).
    EXPECT_GE(r.programmer.clock().now_ns() - before, std::uint64_t(g.type == 1 ? 8 : 12) * 1'000'000'000);
    EXPECT_EQ(r.module.mor_prog(0x01), hc705k1::kTimeOut);
    EXPECT_EQ(r.part->runs(), 2);
    r.expect_unpowered();
  }
  {
    Rig r("mc68hc705j1a", 2);
    r.part->preset(0x7F1, 0x03);
    ASSERT_EQ(r.module.mor_read(), 0);
    EXPECT_EQ(r.buffer.ReadBuffer(0x7D0), 0x03) << "the MOR blank check sees the programmed MOR";
    EXPECT_EQ(r.module.mor_prog(0x04), hc705k1::kFail) << "a bit already programmed cannot be taken back";
  }
}

TEST(Hc705k1Module, SerialNumberCarriesThroughAllEightBytes) {
  struct Case {
    hc705k1::Pcode before, after;
  };
  for (const Case& c : {Case{{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
                        Case{{0xFF, 0xFF, 0x00, 0, 0, 0, 0, 0}, {0x00, 0x00, 0x01, 0, 0, 0, 0, 0}},
                        Case{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, {0, 0, 0, 0, 0, 0, 0, 0xFF}},
                        Case{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {}}})
    EXPECT_EQ(hc705k1::serial_next(c.before), c.after);
}

}  // namespace
