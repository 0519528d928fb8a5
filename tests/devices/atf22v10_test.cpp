// The atf22v10-pld ISP operations on the simulated ispGAL22V10 and ispGDS18: round trips
// of both algorithms with their pulses, the ID check, the security row and a stuck
// cell; the layouts, compares and JEDEC sections of both ISP types.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "atf22v10/isp_ops.hpp"
#include "atf22v10/module.hpp"
#include "atf22v10/port_profile.hpp"
#include "cpld_kit/jedec_layout.hpp"
#include "device_rig.hpp"
#include "sim/chips/pld/isp_gal.hpp"

namespace {

using atf22v10::Layout;

Layout layout_of(int maker, int type, int isptype) { return atf22v10::layout(*atf22v10::type_row(maker, type), isptype); }
const Layout kGal = layout_of(0, 1, 1), kGds = layout_of(0, 0, 0);

struct Rig : device_rig::Rig {
  explicit Rig(const std::string& chip)
      : device_rig::Rig("atf22v10-pld", {.part = chip, .port_profile = atf22v10::port_profile()}) {}
  sim::chips::IspGalChip* part = part_as<sim::chips::IspGalChip>();
};

std::vector<std::uint8_t> random_map(std::uint32_t fuses, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> map(fuses);
  for (auto& f : map) f = random() & 1 ? '1' : '0';
  return map;
}

TEST(Atf22v10Isp, Gal22v10ProgramIsOneEraseAnd45RowPulsesAndOneArchitecturePulseAndReadsBack) {
  Rig r("ispgal22v10");
  const std::vector<std::uint8_t> map = random_map(kGal.fuse_count, 3);
  atf22v10::IspOperations isp(*r.port, kGal);
  ASSERT_EQ(isp.progop(map), 0);
  EXPECT_EQ(r.part->erase_pulses(), 1);
  std::vector<int> rows;
  for (int i = 0; i <= 44; ++i) rows.push_back(i);
  rows.push_back(sim::chips::kIspGalArchRow + 1);
  EXPECT_EQ(r.part->programmed_rows(), rows);
  // Row 7 bit j is the fuse of term j in input column 7; the architecture cells of a
  // macro cell come SYN first, XOR second; the UES row holds 5828 on.
  EXPECT_EQ(r.part->cell(7, 100), map[100 * 44 + 7] == '1');
  EXPECT_EQ(r.part->cell(sim::chips::kIspGalArchRow + 1, 0), map[5809] == '1');
  EXPECT_EQ(r.part->cell(44, 63), map[5891] == '1');
  std::vector<std::uint8_t> work(kGal.fuse_count, 'x');
  ASSERT_EQ(isp.readop(work), 0);
  EXPECT_EQ(work, map);
  EXPECT_FALSE(r.part->powered());
}

TEST(Atf22v10Isp, Gds18ProgramsItsLinesUesAndArchitectureAndReadsBack) {
  Rig r("ispgds18");
  const std::vector<std::uint8_t> map = random_map(kGds.fuse_count, 8);
  atf22v10::IspOperations isp(*r.port, kGds);
  ASSERT_EQ(isp.progop(map), 0);
  EXPECT_EQ(r.part->programmed_rows().size(), 16u);
  EXPECT_EQ(r.part->cell(12, 15), map[152] == '1');
  EXPECT_EQ(r.part->cell(sim::chips::kIspGalArchRow + 2, 3), map[178] == '1');
  std::vector<std::uint8_t> work(kGds.fuse_count, 'x');
  ASSERT_EQ(isp.readop(work), 0);
  EXPECT_EQ(work, map);
}

TEST(Atf22v10Isp, AnAllIntactMapClearsEveryArchitectureAndUesCellAndReadsBackFromTheCells) {
  Rig r("ispgal22v10");
  const std::vector<std::uint8_t> map(kGal.fuse_count, '0');
  atf22v10::IspOperations isp(*r.port, kGal);
  ASSERT_EQ(isp.progop(map), 0);
  for (int b = 0; b < 20; ++b) EXPECT_FALSE(r.part->cell(sim::chips::kIspGalArchRow + 1, b)) << b;
  for (int b = 0; b < 64; ++b) EXPECT_FALSE(r.part->cell(44, b)) << b;
  // A read on a fresh power-up gives the cells, whatever the registers held.
  r.part->set_cell(sim::chips::kIspGalArchRow + 1, 4, true);
  std::vector<std::uint8_t> work(kGal.fuse_count);
  ASSERT_EQ(isp.readop(work), 0);
  EXPECT_EQ(atf22v10::compare(kGal, work, map).fuse, 5808u + 5);
}

TEST(Atf22v10Isp, TheOtherIdentifierEndsEveryOperationUnpoweredWithoutAPulse) {
  Rig r("ispgal22v10:blank+id=71");
  atf22v10::IspOperations isp(*r.port, kGal);
  std::vector<std::uint8_t> work(kGal.fuse_count, '0');
  EXPECT_EQ(isp.progop(work), atf22v10::kIdError);
  EXPECT_EQ(isp.eraseop(), atf22v10::kIdError);
  EXPECT_EQ(isp.securityop(), atf22v10::kIdError);
  EXPECT_EQ(isp.readop(work), atf22v10::kIdError);
  EXPECT_TRUE(r.part->programmed_rows().empty());
  EXPECT_EQ(r.part->erase_pulses(), 0);
  EXPECT_FALSE(r.part->powered());
  for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(r.programmer.latch(std::uint8_t(code)), 0x00) << code;
}

TEST(Atf22v10Isp, TheSecurityRowMakesReadsDifferUntilAnErase) {
  Rig r("ispgal22v10");
  atf22v10::IspOperations isp(*r.port, kGal);
  ASSERT_EQ(isp.securityop(), 0);
  EXPECT_TRUE(r.part->secured());
  std::vector<std::uint8_t> work(kGal.fuse_count);
  ASSERT_EQ(isp.readop(work), 0);
  EXPECT_EQ(atf22v10::compare(kGal, work, {}).code, atf22v10::kArrayError);
  ASSERT_EQ(isp.eraseop(), 0);
  ASSERT_EQ(isp.readop(work), 0);
  EXPECT_EQ(atf22v10::compare(kGal, work, {}).code, 0);
}

TEST(Atf22v10Isp, AStuckCellFailsTheVerifyAtItsFuse) {
  Rig r("ispgal22v10:blank+stuck=5.9");
  atf22v10::IspOperations isp(*r.port, kGal);
  const std::vector<std::uint8_t> map(kGal.fuse_count, '0');
  ASSERT_EQ(isp.progop(map), 0);
  std::vector<std::uint8_t> work(kGal.fuse_count);
  ASSERT_EQ(isp.readop(work), 0);
  const atf22v10::Mismatch m = atf22v10::compare(kGal, work, map);
  EXPECT_EQ(m.code, atf22v10::kArrayError);
  EXPECT_EQ(m.line, 9);
  EXPECT_EQ(m.column, 5);
}

TEST(Atf22v10Layout, SectionsByIspType) {
  struct Case {
    Layout l;
    std::uint32_t arch, ues, count;
  };
  const Case cases[] = {{kGal, 5808, 5828, 5892},
                        {kGds, 153, 121, 219},
                        {layout_of(1, 3, 0), 5872, 5808, 5912},  // ATF22V10B under the ispGDS18's order
                        {layout_of(1, 2, 1), 14364, 14364 + 71, 14861}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.l.row.name);
    EXPECT_EQ(c.l.arch, c.arch);
    EXPECT_EQ(c.l.ues, c.ues);
    EXPECT_EQ(c.l.fuse_count, c.count);
  }
}

TEST(Atf22v10Layout, ComparesNameTheFirstDifferenceBySection) {
  std::vector<std::uint8_t> read(kGal.fuse_count, '1');
  std::vector<std::uint8_t> want = read;
  want[5828] = '0';
  atf22v10::Mismatch m = atf22v10::compare(kGal, read, want);
  EXPECT_EQ(m.code, atf22v10::kUesError);
  EXPECT_EQ(m.fuse, 5828u);
  read[5808 + 3] = '0';  // an architecture difference comes after the UES
  EXPECT_EQ(atf22v10::compare(kGal, read, want).code, atf22v10::kUesError);

  std::vector<std::uint8_t> gds(kGds.fuse_count, '1');
  gds[121 + 32 + 22 + 3] = '0';
  m = atf22v10::compare(kGds, gds, {});
  EXPECT_EQ(m.code, atf22v10::kArchError);
  EXPECT_EQ(m.line, 1);
  EXPECT_EQ(m.column, 3);
  EXPECT_EQ(m.fuse, 178u);
}

TEST(Atf22v10Layout, PresetOfTheModeTypesSetsTheirFixedFuses) {
  std::vector<std::uint8_t> map(2194, '1');
  atf22v10::preset_v8_arch(map, atf22v10::kAtmel, 8);  // ATF16V8B(16R8)
  EXPECT_EQ(std::string(map.begin() + 2048, map.begin() + 2128), std::string(80, '0'));
  EXPECT_EQ(std::string(map.begin() + 2128, map.begin() + 2192), std::string(64, '1'));
  EXPECT_EQ(map[2192], '0');
  EXPECT_EQ(map[2193], '1');
  std::vector<std::uint8_t> r4(2194, '0');
  atf22v10::preset_v8_arch(r4, atf22v10::kAtmel, 6);
  EXPECT_EQ(std::string(r4.begin() + 2120, r4.begin() + 2128), "11000011");
  std::vector<std::uint8_t> other(2194, '1');
  atf22v10::preset_v8_arch(other, atf22v10::kAtmel, 5);
  EXPECT_EQ(other, std::vector<std::uint8_t>(2194, '1'));
}

TEST(Atf22v10Layout, Gds18JedecLinesAreElevenArrayLinesTwoUesLinesAndThreeArchitectureLines) {
  std::vector<std::uint8_t> map(kGds.fuse_count, '0');
  const formats::jedec::FuseImage image(map, formats::jedec::FuseForm::Character);
  formats::jedec::FuseGeometry g;
  g.fuse_count = kGds.fuse_count;
  std::string body;
  cpld_kit::layout_body(body, image, g, atf22v10::jedec_layout(kGds));
  const auto line = [](int first, int count) {
    char number[16];
    std::snprintf(number, sizeof number, "L%05d ", first);
    return number + std::string(std::size_t(count), '0') + "*\n";
  };
  std::string expected = "QF219*\n";
  for (int r = 0; r < 11; ++r) expected += line(r * 11, 11);
  expected += line(121, 16) + line(137, 16) + "*\n";
  for (int k : {153, 175, 197}) expected += line(k, 22);
  expected += "*\n";
  EXPECT_EQ(body, expected);
}

}  // namespace
