// The EPS464 cell operations on a simulated part: program with its configuration cells,
// read, verify, blank check and the security fuse over the tag-7 image; the ID check by
// revision; the faults; the engineering mode's target zone; the refused selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/operation.hpp"
#include "eps464/driver.hpp"
#include "eps464/module.hpp"
#include "eps464/operations.hpp"
#include "eps464/port_profile.hpp"
#include "max5000_rig.hpp"
#include "sim/chips/cpld-pof/eps464.hpp"
#include "tag7_cells.hpp"

namespace {

// Pulse widths in tenths of a millisecond (the port's own transfers add a few us).
std::vector<int> tenths(const std::vector<std::uint64_t>& widths_ns) {
  std::vector<int> t;
  for (std::uint64_t w : widths_ns) t.push_back(int(w / 100'000));
  return t;
}

struct Rig : max5000_rig::PartSocket<sim::chips::Eps464Chip> {
  explicit Rig(const std::string& chip)
      : PartSocket("eps464-pld", eps464::port_profile(), chip, sim::chips::make_eps464_chip, 65536),
        driver(*port, eps464::eps464_type(), switches),
        ops(driver) {
    max5000::lay_empty_image(eps464::packet_layout(eps464::eps464_type()), "EPS464", buffer);
  }
  void random_cells(unsigned seed) { tag7_cells::fill_random(buffer, seed); }
  bool idle() const {
    for (int code = 0xE5; code <= 0xF5; ++code)
      if (programmer.latch(std::uint8_t(code)) != 0) return false;
    return true;
  }

  eps464::Driver driver;
  eps464::CellOperations ops;
};

// Program, verify, read back into a cleared image, and the blank check of the programmed part.
TEST(Eps464Cells, RoundTrip) {
  Rig rig("eps464");
  EXPECT_EQ(rig.ops.blankop(rig.buffer), 0);
  rig.random_cells(3);
  const auto before = rig.buffer.bytes(0, 65536);
  const std::vector<std::uint8_t> image(before.begin(), before.end());
  ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
  EXPECT_TRUE(rig.part_matches_image());
  for (const int row : {290, 291, 294, 295}) EXPECT_EQ(rig.view->cell(58, row), 30) << row;
  EXPECT_EQ(rig.ops.verifyop(rig.buffer), 0);
  tag7_cells::clear(rig.buffer);
  EXPECT_EQ(rig.ops.readop(rig.buffer), 0);
  const auto after = rig.buffer.bytes(0, 65536);
  EXPECT_TRUE(std::equal(after.begin(), after.end(), image.begin()));
  EXPECT_TRUE(rig.idle());
}

// A programmed cell that reads back at once gets one 0.2 ms pulse and one of 0.4 ms; a
// cell of value 0 is pulsed the same way; a slow cell takes a second try and 0.8 ms.
TEST(Eps464Cells, PulsesPerCell) {
  Rig rig("eps464+slow=1.0");
  max5000::walk_cells(rig.buffer, [&](const max5000::Cell& c) {
    if (c.row == 0 && c.column < 2) max5000::store_cell(rig.buffer, c, 0x5A);
    return true;
  });
  ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
  EXPECT_EQ(tenths(rig.view->pulses_at(0, 0)), (std::vector<int>{2, 4}));
  EXPECT_EQ(tenths(rig.view->pulses_at(0, 1)), (std::vector<int>{2, 4}));
  EXPECT_EQ(tenths(rig.view->pulses_at(1, 0)), (std::vector<int>{2, 2, 8}));
  EXPECT_EQ(rig.view->cell(1, 0), 0x5A);
}

// Revisions 1 and 2 match the first and second accepted ID and get the set-up word 224
// after the check; revision 3 matches the third and gets none; another revision is no part.
TEST(Eps464Cells, IdCheckByRevision) {
  struct Case {
    const char* chip;
    int match;
    std::vector<std::uint16_t> set_up;
  };
  const std::vector<std::uint16_t> power_on{275, 315};
  for (const Case& k : {Case{"eps464+id=1", 0, {275, 315, 275, 315, 224}}, Case{"eps464+id=2", 1, {275, 315, 275, 315, 224}},
                        Case{"eps464+id=3", 2, {275, 315, 275, 315}}, Case{"eps464+id=4", -1, {275, 315}}}) {
    SCOPED_TRACE(k.chip);
    Rig rig(k.chip);
    max5000::SiliconId words{};
    EXPECT_EQ(rig.driver.power_up_check_id(1, &words), k.match);
    EXPECT_EQ(words[0], 'A');
    EXPECT_EQ(rig.view->set_up_words(), k.set_up);
    EXPECT_TRUE(rig.idle());
  }
  Rig wrong("eps464+id=4");
  wrong.random_cells(1);
  EXPECT_EQ(wrong.ops.progop(wrong.buffer), 1);
  EXPECT_EQ(wrong.view->program_pulses(), 0);
  Rig absent("-");
  EXPECT_EQ(absent.ops.blankop(absent.buffer), 1);
  EXPECT_TRUE(absent.idle());
}

// A cell that never takes fails after 100 tries at its own offset, the cells before it
// programmed; a stuck configuration cell is told just past the last packet's cells; a
// part that needs longer pulses fails at its first cell; a part with column 58 row 1
// programmed is not blank there.
TEST(Eps464Cells, Failures) {
  Rig stuck("eps464+stuck=5.3");
  stuck.random_cells(2);
  max5000::walk_cells(stuck.buffer, [&](const max5000::Cell& c) {
    if (c.column == 5 && c.row == 3) max5000::store_cell(stuck.buffer, c, 0x81);
    return true;
  });
  EXPECT_EQ(stuck.ops.progop(stuck.buffer), 2);
  EXPECT_EQ(stuck.ops.err_addr(), stuck.offset_of(5, 3));
  EXPECT_EQ(stuck.view->pulses_at(5, 3).size(), 100u);
  EXPECT_EQ(stuck.view->cell(5, 2), max5000::cell_value(stuck.buffer, {5, 2, 0xFF, stuck.offset_of(5, 2), false}));
  EXPECT_EQ(stuck.view->cell(5, 4), 0);
  EXPECT_TRUE(stuck.idle());

  Rig config("eps464+stuck=58.294");
  EXPECT_EQ(config.ops.progop(config.buffer), 2);
  EXPECT_EQ(config.ops.err_addr(), 13202u);
  EXPECT_EQ(config.view->cell(58, 291), 30);

  // A part that needs 1 ms pulses never takes the 0.2 ms tries.
  Rig long_pulses("eps464+pulse=1");
  long_pulses.random_cells(5);
  EXPECT_EQ(long_pulses.ops.progop(long_pulses.buffer), 2);
  EXPECT_EQ(long_pulses.ops.err_addr(), 64u);

  Rig programmed("eps464");
  programmed.view->set_cell(58, 1, 0x10);
  EXPECT_EQ(programmed.ops.blankop(programmed.buffer), 2);
  EXPECT_EQ(programmed.ops.err_addr(), programmed.offset_of(58, 1));
}

// The bus leaves the strobe high and the field select where the read put it (011b);
// a manual Vmarg code stands in for every Vhh level of the driver.
TEST(Eps464Bus, ReadLeavesStrobeHighAndVmargOverrides) {
  Rig rig("eps464");
  ASSERT_EQ(rig.driver.power_up_check_id(0), 0);
  rig.driver.read_data();
  EXPECT_EQ(rig.programmer.latch(0xE3) & 0x02, 0x02);
  EXPECT_EQ(rig.programmer.latch(0xE2) >> 4 & 7, 3);
  rig.driver.vhh_level(93);
  EXPECT_EQ(rig.programmer.latch(0xE6), 93 + 10);
  rig.switches.vmarg_default = false;
  rig.switches.vmarg_code = 70;
  rig.driver.vhh_level(93);
  EXPECT_EQ(rig.programmer.latch(0xE6), 70 + 10);
  rig.driver.work_off();
  EXPECT_TRUE(rig.idle());
}

// The security fuse is bit 0 of column 58 row 291; a fuse that never blows fails.
TEST(Eps464Cells, SecurityFuse) {
  Rig rig("eps464");
  EXPECT_EQ(rig.ops.securityop(), 0);
  EXPECT_EQ(rig.view->cell(58, 291), 0x01);
  Rig stuck("eps464+stuck=58.291");
  EXPECT_EQ(stuck.ops.securityop(), 2);
  EXPECT_TRUE(stuck.idle());
}

// With the target zone on the first packet's cells only, those cells and the four
// configuration cells are programmed and nothing else.
TEST(Eps464Cells, TargetZone) {
  Rig rig("eps464");
  rig.random_cells(4);
  const std::uint32_t first = rig.offset_of(0, 0), last = rig.offset_of(39, 255);
  rig.ops.zone = max5000::CellZone{first, last};
  ASSERT_EQ(rig.ops.progop(rig.buffer), 0);
  EXPECT_EQ(rig.view->cell(39, 255), max5000::cell_value(rig.buffer, {39, 255, 0xFF, last, false}));
  EXPECT_EQ(rig.view->cell(0, 288), 0);
  EXPECT_EQ(rig.view->cell(58, 0), 0);
  EXPECT_EQ(rig.view->cell(58, 295), 30);
}

// The module refuses a selection outside its table before any voltage is set.
TEST(Eps464Module, RefusesAnotherSelection) {
  device_rig::Rig rig("eps464-pld", {.model = sim::chips::make_eps464_chip("eps464"),
                                     .port_profile = eps464::port_profile(),
                                     .op = {},
                                     .buffer_size = 65536,
                                     .fill = 0});
  console::Buffer display(std::vector<std::uint8_t>(65536, 0), {0x2000, 0});
  eps464::Eps464Module module(*rig.port, rig.buffer, display);
  for (const auto op : {device::Op::Program, device::Op::Blank, device::Op::Security}) {
    module.select(0, 1);
    EXPECT_EQ(module.operate(op, {}), device::kRefused);
  }
  EXPECT_EQ(rig.programmer.latch(0xED), 0);
  EXPECT_EQ(rig.programmer.latch(0xE7), 0);
}

}  // namespace
