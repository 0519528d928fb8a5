// The gal22v10-pld module on the simulated GAL22V10 gang: the entry points by maker,
// the compares of the four sockets with their error boxes at the sockets' columns, the
// security and erase read-back checks, the architecture editors and the JEDEC layout.

#include <gtest/gtest.h>

#include <random>

#include "console/screen_profile.hpp"
#include "device_rig.hpp"
#include "formats/jedec_fuse_image.hpp"
#include "formats/jedec_writer.hpp"
#include "gal22v10/module.hpp"
#include "gal22v10/port_profile.hpp"
#include "operations/gang_report.hpp"
#include "sim/chips/pld/gal22v10.hpp"
#include "sim/chips/pld/palce22v10.hpp"

namespace {

using gal22v10::kGalGeometry;
using gal22v10::kPalceGeometry;
using device::Op;

// The gang adaptor a description names: PALCE22V10 parts or GAL22V10 parts; none for "".
std::unique_ptr<sim::ChipModel> gang_of(const std::string& chips) {
  if (chips.empty()) return nullptr;
  std::unique_ptr<sim::ChipModel> parts;
  // The prefix picks the family, so a description without "palce22v10" in front goes to the
  // GAL22V10 factory. A null answer is recorded as a failure by the EXPECT below, but it is still
  // returned.
  if (chips.rfind("palce22v10", 0) == 0) parts = sim::chips::make_palce22v10_gang(chips);
  else parts = sim::chips::make_gal22v10_gang(chips);
  EXPECT_TRUE(parts);
  return parts;
}

struct Rig : device_rig::Rig {
  Rig(const std::string& chips, int maker, int type = 0)
      : device_rig::Rig("gal22v10-pld", {.model = gang_of(chips),
                                         .port_profile = gal22v10::port_profile(),
                                         .op = {},
                                         .buffer_size = 25600,
                                         .fill = '0'}),
        work(std::vector<std::uint8_t>(25600, '0'), {0x3000, 0}) {
    selection.mfgno = std::int16_t(maker);
    selection.typno = std::int16_t(type);
    module = std::make_unique<gal22v10::Module>(gal22v10::ModuleContext{*port, console, buffer, work, selection});
  }

  // One step as the gang screens run it: the images into the work buffer first.
  int step(Op op, int row) {
    // The report lives in this stack frame and is passed by pointer, so it serves a single step.
    // extrow_get refills the work buffer each time, so what a Read left there has to be moved out
    // with extrow_put before the next step.
    operations::GangReport report(console, row);
    module->extrow_get();
    return module->operate(op, device::SocketRow{row, &report});
  }
  void load(const std::string& fuses) {
    for (std::size_t n = 0; n < fuses.size(); ++n) buffer.WriteToBuffer(std::uint8_t(fuses[n]), std::uint32_t(n));
  }
  std::string row_text(int row, int first, int last) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }
  std::string ok_row(int row) const {
    std::string s;
    // The cells come in socket order, not screen order: socket 0 is at columns 67 to 70 on the
    // right, socket 3 at 16 to 19. Each is four characters wide, so longer texts are seen cut.
    for (int k = 0; k < 4; ++k) s += row_text(row, 67 - 17 * k, 70 - 17 * k) + "|";
    return s;
  }

  console::Buffer work;
  device::Selection selection;
  sim::chips::Gal22v10Gang* gang = part_as<sim::chips::Gal22v10Gang>();
  sim::chips::Palce22v10Gang* palce = part_as<sim::chips::Palce22v10Gang>();
  // Declared last so that it is destroyed first, while the work buffer and the selection it was
  // built from still exist.
  std::unique_ptr<gal22v10::Module> module;
};

std::string random_map(unsigned seed, int n = kGalGeometry.fuse_count()) {
  // The mt19937 sequence is fixed by the standard, so a seed gives the same map in each run and on
  // each platform.
  std::mt19937 random(seed);
  std::string fuses;
  for (int i = 0; i < n; ++i) fuses += random() & 1 ? '1' : '0';
  return fuses;
}

TEST(Gal22v10Module, ProgramVerifyAndBlankCheckOfTheGang) {
  for (int maker : {gal22v10::kLattice, gal22v10::kNs}) {
    SCOPED_TRACE(maker);
    Rig rig(maker == gal22v10::kLattice ? "gal22v10" : "gal22v10:ns,ns,ns,ns", maker);
    EXPECT_EQ(rig.step(Op::Blank, 14), 0);
    rig.load(random_map(3));
    EXPECT_EQ(rig.step(Op::Program, 15), 0);
    EXPECT_EQ(rig.ok_row(15), " OK | OK | OK | OK |");
    EXPECT_EQ(rig.step(Op::Verify, 16), 0);
    EXPECT_EQ(rig.ok_row(16), " OK | OK | OK | OK |");
    // Blank answers 1 with four programmed sockets, whereas a Verify that fails in four sockets
    // answers 2.
    EXPECT_EQ(rig.step(Op::Blank, 17), 1) << "a programmed gang is not blank";
  }
}

TEST(Gal22v10Module, TheAmdTypesRunOnThePalceDriver) {
  Rig rig("palce22v10:h4,h4,h4,h4", gal22v10::kAmd, int(gal22v10::AmdType::H4));
  const std::string fuses = random_map(3, kPalceGeometry.fuse_count());
  EXPECT_EQ(rig.step(Op::Blank, 14), 0);
  EXPECT_EQ(rig.ok_row(14), " OK | OK | OK | OK |");
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  EXPECT_EQ(rig.step(Op::Verify, 16), 0);
  EXPECT_EQ(rig.ok_row(16), " OK | OK | OK | OK |");
  EXPECT_EQ(rig.step(Op::Security, 17), 0);
  EXPECT_EQ(rig.ok_row(17), " OK | OK | OK | OK |");
  EXPECT_EQ(rig.step(Op::Verify, 18), 2) << "four secured parts fail";
  EXPECT_EQ(rig.step(Op::Erase, 14), 0);
  EXPECT_EQ(rig.ok_row(14), " OK | OK | OK | OK |");
  EXPECT_FALSE(rig.palce->chip(3)->secured());
  Rig outside("", gal22v10::kAmd, 5);
  EXPECT_EQ(outside.step(Op::Program, 14), device::kRefused) << "a type outside the table";
}

TEST(Gal22v10Module, AnAmdBlankCheckNamesTheMacrocellOfAnSFuseAndAStuckCellItsTerm) {
  Rig rig("palce22v10:hq,hq,hq+stuck=7.105,hq", gal22v10::kAmd);
  std::string fuses(std::size_t(kPalceGeometry.fuse_count()), '1');
  // 5811 - 5808 = 3, and with two architecture fuses per macrocell 3 / 2 + 1 gives macrocell 2,
  // counted from 1.
  fuses[5811] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  EXPECT_EQ(rig.step(Op::Blank, 14), 1);
  EXPECT_EQ(rig.row_text(16, 64, 79), "MACRO CELL NO.2 ");
  // Back to '1', so that the array fuse set next is the one '0' in the map. stuck=7.105 names the
  // input line first, then the product term.
  fuses[5811] = '1';
  fuses[105 * 44 + 7] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  EXPECT_EQ(rig.step(Op::Verify, 16), 1);
  EXPECT_EQ(rig.row_text(17, 28, 44), " Product term:105");
  EXPECT_EQ(rig.row_text(18, 28, 44), " Input   line:07 ");
}

TEST(Gal22v10Module, AFailingFuseDrawsItsBoxUnderTheSocket) {
  // Socket 2's cell of product term 105, input line 7 never programs.
  Rig rig("gal22v10:lattice,lattice,lattice+stuck=7.105,lattice", gal22v10::kLattice);
  std::string fuses(std::size_t(kGalGeometry.fuse_count()), '1');
  fuses[105 * 44 + 7] = '0';
  rig.load(fuses);
  // Program answers 0 although one cell did not take its fuse; the miss shows in the Verify that
  // follows.
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  EXPECT_EQ(rig.step(Op::Verify, 16), 1);
  // The box of socket s begins at column b = 62 - 17 * s, here 62 - 34 = 28, and is 17 columns
  // wide, 28 to 44. It starts at the step's own row.
  EXPECT_EQ(rig.row_text(16, 28, 44), " Error at:       ");
  EXPECT_EQ(rig.row_text(17, 28, 44), " Product term:105");
  EXPECT_EQ(rig.row_text(18, 28, 44), " Input   line:07 ");
  EXPECT_EQ(rig.machine.screen_cell(18, 44).attribute, 0x4F);
  EXPECT_EQ(rig.machine.screen_cell(18, 45).attribute == 0x4F, false) << "the box ends at column b + 16";
  // The box covers the result cell of socket 2: columns 33 to 36 cut "r at" out of " Error at:",
  // which begins at column 28.
  EXPECT_EQ(rig.ok_row(16), " OK | OK |r at| OK |");
}

TEST(Gal22v10Module, AVerifyOfFourFailingSocketsReturnsTwoAndASecuredPartFails) {
  Rig rig("gal22v10:lattice+secured,lattice+secured,lattice+secured,lattice+secured", gal22v10::kLattice);
  std::string fuses(std::size_t(kGalGeometry.fuse_count()), '1');
  // Secured arrays read as '1', so a single '0' in the map is enough to fail each socket. Fuse 0
  // belongs to term 0, hence the 00 in the box.
  fuses[0] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Verify, 16), 2);
  EXPECT_EQ(rig.row_text(17, 62, 78), " Product term:00 ");
}

TEST(Gal22v10Module, BlankCheckNamesTheMacrocellOfAnArchitectureFuse) {
  Rig rig("gal22v10", gal22v10::kLattice);
  std::string fuses(std::size_t(kGalGeometry.fuse_count()), '1');
  fuses[5811] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  EXPECT_EQ(rig.step(Op::Blank, 14), 1);
  EXPECT_EQ(rig.row_text(14, 64, 73), " Error at:");
  EXPECT_EQ(rig.row_text(15, 64, 74), "XOR fuse of");
  EXPECT_EQ(rig.row_text(16, 64, 79), "MACRO CELL NO.2 ");
}

TEST(Gal22v10Module, AUesFuseBoxNamesItsBit) {
  Rig rig("gal22v10", gal22v10::kLattice);
  std::string fuses(std::size_t(kGalGeometry.fuse_count()), '1');
  // The UES fuses begin at 5808 + 20 = 5828, and their bits count from 0, unlike the macrocells,
  // which count from 1 in these boxes.
  fuses[5828 + 9] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  EXPECT_EQ(rig.step(Op::Blank, 14), 1);
  EXPECT_EQ(rig.row_text(16, 64, 74), " BIT NO.9  ");
  EXPECT_EQ(rig.machine.screen_cell(16, 75).attribute, 0x4F);
  EXPECT_NE(rig.machine.screen_cell(16, 76).attribute, 0x4F);
}

TEST(Gal22v10Module, SecurityAfterAFailedVerifyLeavesThatSocketsFuseIntact) {
  Rig rig("gal22v10:lattice,lattice+stuck=0.0,lattice,lattice", gal22v10::kLattice);
  std::string fuses(std::size_t(kGalGeometry.fuse_count()), '1');
  fuses[0] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  EXPECT_EQ(rig.step(Op::Verify, 16), 1);
  // Security relies on the outcome of the Verify before it, so the order of these steps matters.
  // Socket 1 is passed over and marked "failed !", yet the step answers 0 with the other three
  // secured.
  EXPECT_EQ(rig.step(Op::Security, 19), 0);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.gang->chip(s)->secured(), s != 1) << s;
  EXPECT_EQ(rig.row_text(19, 48, 55), "failed !");
  // "failed !" begins at column 48 and the result cell of socket 1 covers 50 to 53, which leaves
  // "iled".
  EXPECT_EQ(rig.ok_row(19), " OK |iled| OK | OK |");
  // The loop starts at term 1 because cell 0 of this row is the stuck one.
  for (int t = 1; t < 132; ++t) EXPECT_EQ(rig.gang->chip(1)->cell(0, t), true) << "row 0 of the spared part kept";

  // A program starts over: the next verify decides.
  EXPECT_EQ(rig.step(Op::Erase, 14), 0);
  EXPECT_EQ(rig.ok_row(14), " OK | OK | OK | OK |");
  fuses[0] = '1';
  fuses[1] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  EXPECT_EQ(rig.step(Op::Verify, 16), 0);
  EXPECT_EQ(rig.step(Op::Security, 17), 0);
  EXPECT_TRUE(rig.gang->chip(1)->secured());
}

// A secured part reads its array all '1' as a blank one does: a part whose array holds no
// programmed cell cannot prove its security and keeps its fuse intact.
TEST(Gal22v10Module, SecurityIsProvenOnlyOnAPartWithAProgrammedCell) {
  Rig rig("gal22v10", gal22v10::kLattice);
  std::string fuses(std::size_t(kGalGeometry.fuse_count()), '1');
  rig.load(fuses);  // the architecture and UES ones too: a blank part matches the map
  EXPECT_EQ(rig.step(Op::Security, 17), 2);
  for (int s = 0; s < 4; ++s) {
    EXPECT_FALSE(rig.gang->chip(s)->secured()) << s;
    EXPECT_EQ(rig.row_text(17, 62 - 17 * s, 77 - 17 * s), "blank: unchecked") << s;
  }
  // One '0' in the array is enough: it reads '1' once the part is secured, and that is the change
  // the check can see.
  fuses[7] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  EXPECT_EQ(rig.step(Op::Security, 18), 0);
  EXPECT_EQ(rig.ok_row(18), " OK | OK | OK | OK |");
  for (int s = 0; s < 4; ++s) EXPECT_TRUE(rig.gang->chip(s)->secured()) << s;
}

TEST(Gal22v10Module, AReadOfTextool1LeavesTheOtherImages) {
  Rig rig("gal22v10", gal22v10::kLattice);
  const std::string fuses = random_map(5);
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program, 15), 0);
  // The cleared buffer shows where the Read stores: image 0 has to come from the part, and image
  // 1, which begins at 5892, has to keep its '0's although its socket holds a programmed part.
  for (std::uint32_t n = 0; n < 25600; ++n) rig.buffer.WriteToBuffer('0', n);
  EXPECT_EQ(rig.step(Op::Read, 14), 0);
  rig.module->extrow_put();
  std::string image0, image1;
  for (int n = 0; n < 5892; ++n) {
    image0 += char(rig.buffer.ReadBuffer(std::uint32_t(n)));
    image1 += char(rig.buffer.ReadBuffer(std::uint32_t(5892 + n)));
  }
  EXPECT_EQ(image0, fuses);
  EXPECT_EQ(image1, std::string(5892, '0'));
}

TEST(Gal22v10Module, EditXorsynTakesZeroOneAndLeavesOtherCharacters) {
  Rig rig("", gal22v10::kLattice);
  for (int i = 0; i < 20; ++i) rig.work.WriteToBuffer(i == 2 ? '1' : '0', std::uint32_t(5808 + i));
  // The first line sets fuses 0, 1 and 3 and skips fuse 2, the second overwrites the 20 fuses, and
  // the empty third line ends the editor.
  rig.keys.text("01x1\r");
  rig.keys.text("1111111111111111111111111\r");  // cut at 21, the first 20 used
  rig.keys.text("\r");
  rig.module->edit_xorsyn();
  std::string arch;
  for (int i = 0; i < 20; ++i) arch += char(rig.work.ReadBuffer(std::uint32_t(5808 + i)));
  EXPECT_EQ(arch, std::string(20, '1'));
  // Character 21 of the long line would land here, at 5808 + 20, if the editor stored it.
  EXPECT_EQ(rig.work.ReadBuffer(5828), '0') << "the UES fuse after them untouched";
}

TEST(Gal22v10Module, EditorsShowTheirHeadings) {
  Rig rig("", gal22v10::kLattice);
  for (int i = 0; i < 20; ++i) rig.work.WriteToBuffer(i == 2 ? '1' : '0', std::uint32_t(5808 + i));
  rig.keys.text("01x1\r");
  // The keys run out while the editor waits for another line, and the exception leaves the screen
  // as last drawn for the checks below.
  EXPECT_THROW(rig.module->edit_xorsyn(), platform::KeysExhausted);
  EXPECT_EQ(rig.row_text(3, 45, 70), " edit architecture fuses :");
  EXPECT_EQ(rig.row_text(10, 42, 61), "XSXSXSXSXSXSXSXSXSXS");
  EXPECT_EQ(rig.row_text(13, 42, 61), "                  11");
  // Macrocell numbers are written downwards, tens above units: the last pair reads 1 over 0,
  // macrocell 10.
  EXPECT_EQ(rig.row_text(14, 42, 61), "11223344556677889900");
  EXPECT_EQ(rig.row_text(15, 42, 61), "01110000000000000000") << "0,1,x,1 left fuse 2 as it was";
  EXPECT_EQ(rig.row_text(21, 41, 65), "Symbol : 0=intact, 1=blow");

  Rig amd("", gal22v10::kAmd);
  EXPECT_THROW(amd.module->edit_s0s1(), platform::KeysExhausted);
  EXPECT_EQ(amd.row_text(3, 48, 69), " edit S0x,S1x fuses : ");
  EXPECT_EQ(amd.row_text(9, 41, 64), "Total 20 fuses are here.");
  EXPECT_EQ(amd.row_text(13, 42, 61), "00112233445566778899");
  EXPECT_EQ(amd.row_text(15, 42, 61), std::string(20, '0'));
}

TEST(Gal22v10Module, TheJedecBodyHasTheArchitectureLineAndTheUesLineOfGalTypes) {
  for (int maker : {gal22v10::kLattice, gal22v10::kAmd}) {
    device::Selection selection;
    selection.mfgno = std::int16_t(maker);
    const gal22v10::Geometry g = gal22v10::selected_geometry(selection);
    const std::string fuses = random_map(7, g.fuse_count());
    std::vector<std::uint8_t> bytes(fuses.begin(), fuses.end());
    const formats::jedec::FuseImage image(bytes, bytes.size());
    const std::string body = formats::jedec::savejed(image, gal22v10::jedec_geometry(g, "T"), formats::jedec::gal_v8_body);
    EXPECT_NE(body.find(maker == gal22v10::kAmd ? "QF5828*\n" : "QF5892*\n"), std::string::npos);
    // The last array line begins at 131 * 44 = 5764 and ends where the 20 architecture fuses
    // start.
    EXPECT_NE(body.find("L05764 " + fuses.substr(5764, 44) + "*\nL05808 " + fuses.substr(5808, 20) + "*\n"),
              std::string::npos);
    // With 64 UES fuses the count is 5828 + 64 = 5892; the AMD geometry stops at 5828 and so gets
    // no such line.
    EXPECT_EQ(body.find("L05828 ") != std::string::npos, maker != gal22v10::kAmd);
    if (maker != gal22v10::kAmd) { EXPECT_NE(body.find("L05828 " + fuses.substr(5828, 64) + "*\n"), std::string::npos); }
  }
}

}  // namespace
