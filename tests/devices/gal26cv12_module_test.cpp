// The gal26cv12-pld module on its simulated parts: round trips of each layout, the
// signature and ID checks with their texts, the PES values of algorithm code 5, the
// product-term row of device code 59h, the compares' codes and error_at_26cv12, and
// security proven by a verify that fails.

#include <gtest/gtest.h>

#include <random>

#include "console/screen_profile.hpp"
#include "device_rig.hpp"
#include "gal26cv12/lattice_driver.hpp"
#include "gal26cv12/module.hpp"
#include "gal26cv12/port_profile.hpp"
#include "sim/chips/pld/gal26cv12.hpp"
#include "sim/chips/pld/palce24v10.hpp"
#include "sim/chips/pld/palce26v12.hpp"

namespace {

using device::Op;
using gal26cv12::Geometry;

// The part a description names, of whichever kind takes it; none for "".
std::unique_ptr<sim::ChipModel> part_of(const std::string& chip) {
  if (chip.empty()) return nullptr;
  // The factories are tried in turn. This needs each to answer null for a description of another
  // family, so that the first part found is the right one.
  std::unique_ptr<sim::ChipModel> part = sim::chips::make_gal26cv12_chip(chip);
  if (!part) part = sim::chips::make_palce24v10_chip(chip);
  if (!part) part = sim::chips::make_palce26v12_chip(chip);
  EXPECT_TRUE(part) << chip;
  return part;
}

struct Rig : device_rig::Rig {
  Rig(const std::string& chip, int maker, int type)
      : device_rig::Rig("gal26cv12-pld", {.model = part_of(chip),
                                          .port_profile = gal26cv12::port_profile(),
                                          .op = {},
                                          .buffer_size = 16384,
                                          .fill = '0'}),
        work(std::vector<std::uint8_t>(16384, '0'), {0x3000, 0}) {
    selection.mfgno = std::int16_t(maker);
    selection.typno = std::int16_t(type);
    module = std::make_unique<gal26cv12::Module>(gal26cv12::ModuleContext{*port, console, buffer, work, selection});
  }

  Geometry geometry() const { return module->type()->geometry; }
  // One step as the screens run it: the buffer into the work buffer first.
  int step(Op op) {
    // ToWork copies the buffer over the work buffer ahead of each step. A Read's result therefore
    // stands in work just until the next step, and has to be compared before it.
    module->operate(Op::ToWork, {});
    return module->operate(op, {});
  }
  void load(const std::string& fuses) {
    for (std::size_t n = 0; n < fuses.size(); ++n) buffer.WriteToBuffer(std::uint8_t(fuses[n]), std::uint32_t(n));
  }
  std::string image(const console::Buffer& b) const {
    std::string s;
    for (int n = 0; n < geometry().fuse_count(); ++n) s += char(b.ReadBuffer(std::uint32_t(n)));
    return s;
  }
  std::string row_text(int row, int first, int last) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }

  console::Buffer work;
  device::Selection selection;
  // A GAL26CV12 is simulated through the GAL22V10 gang type. The pointers of the families not in
  // the rig are null, so a test that mixes families checks each one before use.
  sim::chips::Gal22v10Gang* gal = part_as<sim::chips::Gal22v10Gang>();
  sim::chips::Palce24v10Socket* p24 = part_as<sim::chips::Palce24v10Socket>();
  sim::chips::Palce26v12Socket* p26 = part_as<sim::chips::Palce26v12Socket>();
  std::unique_ptr<gal26cv12::Module> module;
};

std::string random_map(unsigned seed, int n) {
  std::mt19937 random(seed);
  std::string fuses;
  for (int i = 0; i < n; ++i) fuses += random() & 1 ? '1' : '0';
  return fuses;
}

struct Part {
  const char* chip;
  int maker, type, fuses;
};
// The fuse counts follow from the layouts: 6344 array + 24 architecture + 64 UES = 6432 for the
// GAL26CV12, and 150 * 52 + 48 = 7848 for the PALCE26V12. In pes=b88107 the erase index is (B8h >>
// 2) & 7 = 6, the pulse index (B8h >> 5) + 8 * (81h & 1) = 13 and the Vop index (81h >> 6) + 4 * 7
// = 30.
const Part kParts[] = {{"gal26cv12", 0, 0, 6432},
                       {"gal26cv12:lattice+algo=3", 0, 0, 6432},
                       {"gal26cv12:lattice+algo=5+pes=6c0005", 0, 0, 6432},
                       // The last entry of each PES table: erase 800 ms, pulse 200 ms, Vop 20.0 V.
                       {"gal26cv12:lattice+algo=5+pes=b88107", 0, 0, 6432},
                       {"palce24v10", 1, 2, 4022},
                       {"palce26v12", 1, 0, 7848},
                       {"palce26v12:h4", 1, 1, 7848}};

TEST(Gal26cv12Module, ProgramVerifyReadAndBlankCheckOfEachLayout) {
  for (const Part& p : kParts) {
    SCOPED_TRACE(p.chip);
    Rig rig(p.chip, p.maker, p.type);
    ASSERT_EQ(rig.geometry().fuse_count(), p.fuses);
    EXPECT_EQ(rig.step(Op::Blank), 0);
    const std::string fuses = random_map(7, p.fuses);
    rig.load(fuses);
    EXPECT_EQ(rig.step(Op::Program), 0);
    EXPECT_EQ(rig.step(Op::Verify), 0);
    rig.buffer.WriteToBuffer('0', 0);
    EXPECT_EQ(rig.step(Op::Read), 0);
    EXPECT_EQ(rig.image(rig.work), fuses);
    // Which code comes back depends on the first fuse found programmed, so the check asks just for
    // non-zero.
    EXPECT_NE(rig.step(Op::Blank), 0) << "a programmed part is not blank";
    EXPECT_EQ(rig.step(Op::Erase), 0);
    EXPECT_EQ(rig.step(Op::Blank), 0);
  }
}

TEST(Gal26cv12Module, SecurityMakesTheVerifyFail) {
  for (const Part& p : {kParts[0], kParts[3]}) {
    SCOPED_TRACE(p.chip);
    Rig rig(p.chip, p.maker, p.type);
    // The random map puts '0's into the array. Once the part is secured the array no longer reads
    // back as this map, and the Verify stops with the array code.
    rig.load(random_map(9, p.fuses));
    EXPECT_EQ(rig.step(Op::Program), 0);
    EXPECT_EQ(rig.step(Op::Security), 0);
    EXPECT_EQ(rig.step(Op::Verify), gal26cv12::kArrayFuse);
    EXPECT_EQ(rig.step(Op::Erase), 0);
    EXPECT_EQ(rig.step(Op::Blank), 0) << "the erase clears the security cell";
  }
}

TEST(Gal26cv12Module, ARefusedCheckTellsWhyAtRow22AndDrivesNothing) {
  struct Case {
    const char* chip;
    int maker, type;
    const char* text;
  } cases[] = {
      {"gal26cv12:lattice+id=5c", 0, 0, "Device error "},
      {"gal26cv12:lattice+maker=8f", 0, 0, "Manufacturer's ID error"},
      {"gal26cv12:lattice+maker=8f+id=48", 0, 0, "Manufacturer's ID & Device error"},
      {"gal26cv12:-", 0, 0, "Manufacturer's ID & Device error"},
      {"gal26cv12:lattice+algo=4", 0, 0, "Algorithm error"},
      // PES indexes past the tables: erase 7, program pulse 14, Vop 31.
      {"gal26cv12:lattice+algo=5+pes=1c0000", 0, 0, "Algorithm error"},
      {"gal26cv12:lattice+algo=5+pes=c00100", 0, 0, "Algorithm error"},
      {"gal26cv12:lattice+algo=5+pes=0cc007", 0, 0, "Algorithm error"},
      {"palce24v10:-", 1, 2, "Device error "},
      {"palce24v10:hq+id=381", 1, 2, "Device error "},
      {"palce26v12", 1, 1, "Device error "},      // an H part (ID 15) when the type is H/4
      {"palce26v12:h4+id=2", 1, 1, "Device error "},
      {"palce26v12:-", 1, 0, "Device error "},    // reads ID 15 but holds no part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chip);
    Rig rig(c.chip, c.maker, c.type);
    rig.load(std::string(6432, '0'));
    EXPECT_EQ(rig.step(Op::Program), 1);
    const std::string text = c.text;
    EXPECT_EQ(rig.row_text(22, 41, 40 + int(text.size())), text);
    EXPECT_EQ(rig.machine.screen_cell(22, 41).attribute, 0x4F);
    if (rig.gal && rig.gal->chip(0)) { EXPECT_EQ(rig.gal->chip(0)->pulses(), 0); }
    if (rig.p24 && rig.p24->chip(0)) { EXPECT_EQ(rig.p24->chip(0)->pulses(), 0); }
    if (rig.p26 && rig.p26->chip(0)) { EXPECT_EQ(rig.p26->chip(0)->pulses(), 0); }
    // A refusal must also leave latches E0h to E4h at FFh, whichever family was checked.
    for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(rig.programmer.latch(std::uint8_t(code)), 0xFF) << code;
  }
}

TEST(Gal26cv12Module, AlgorithmFiveTakesItsValuesFromThePesBytes) {
  gal26cv12::Signature sig{};
  sig[1] = 5;
  // (0Ch >> 2) & 7 = 3 is the erase index, 100 ms. The pulse index, which starts at bit 5, and the
  // Vop index are both 0 and give 0 ms and code 50.
  sig[4] = 0x0C;
  const auto c = gal26cv12::algorithm_class(sig);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->number, 7);
  EXPECT_EQ(c->erase_ms, 100);
  EXPECT_EQ(c->pulse_ms, 0);
  EXPECT_EQ(c->vop, 50);
  // The pulse index has four bits, three from sig[4] and the top one from bit 0 here, so C1h gives
  // 8. C1h >> 6 = 3 is the low part of the Vop index, and 7 * 4 + 3 = 31 is one past the last
  // entry, 30. One index out of range refuses the whole class.
  sig[5] = 0xC1;  // pulse index 8, Vop index bits 0-1
  sig[6] = 0x07;  // Vop index bits 2-4: index 31
  EXPECT_FALSE(gal26cv12::algorithm_class(sig));
  // 6 * 4 + 3 = 27. The two codes checked here fit 50 + 5 * index: 50 at index 0 and 185 at index
  // 27.
  sig[6] = 0x06;  // index 27: code 185
  ASSERT_TRUE(gal26cv12::algorithm_class(sig));
  EXPECT_EQ(gal26cv12::algorithm_class(sig)->vop, 185);
  EXPECT_EQ(gal26cv12::algorithm_class(sig)->pulse_ms, 60);
}

TEST(Gal26cv12Module, TheProductTermRowIsWrittenForDeviceCode59hOnly) {
  for (const char* chip : {"gal26cv12", "gal26cv12:lattice+id=59"}) {
    SCOPED_TRACE(chip);
    Rig rig(chip, 0, 0);
    std::string fuses(6432, '0');
    fuses[3 * 52 + 5] = '1';  // term 3 has a '1'
    rig.load(fuses);
    EXPECT_EQ(rig.step(Op::Program), 0);
    const bool pt_row = std::string(chip).find("59") != std::string::npos;
    const sim::chips::Gal22v10Chip& part = *rig.gal->chip(0);
    EXPECT_TRUE(part.cell(gal26cv12::kLatPtRow, 3));
    // A row that is not written still holds '1's, so term 4 tells the two cases apart, while term
    // 3 reads '1' in both. Writing the row costs one more pulse, 56 against 55.
    EXPECT_EQ(part.cell(gal26cv12::kLatPtRow, 4), !pt_row) << "term 4 has no '1'";
    EXPECT_EQ(part.pulses(), pt_row ? 56 : 55);
  }
}

TEST(Gal26cv12Module, CompareCodesAndTheirErrorReports) {
  struct Case {
    const char* chip;
    int maker, type, fuse, code;
    // An empty string means that the row is not compared, not that it is blank on the screen.
    std::vector<std::string> rows;  // from row 13, columns 41 to 64
  } cases[] = {
      {"gal26cv12", 0, 0, 3 * 52 + 7, 4, {"  Error at              ", "  Product term : 003    ", "  Input   line : 07     "}},
      {"gal26cv12", 0, 0, 6344 + 4, 8, {"", "  Error at XOR fuse of  ", "  MACRO CELL NO. 3      "}},
      {"gal26cv12", 0, 0, 6344 + 5, 9, {"", "  Error at SYN fuse of  ", "  MACRO CELL NO. 3      "}},
      {"gal26cv12", 0, 0, 6368 + 10, 6, {"", "  Error at UES fuse of  ", "  BIT NO. 10            "}},
      {"palce24v10", 1, 2, 3840 + 20, 5, {"", "  Error at SG0 fuse     ", "                        "}},
      {"palce24v10", 1, 2, 3840 + 12, 5, {"", "  Error at SL1x fuse of ", "  MACRO CELL NO. 7      "}},
      {"palce24v10", 1, 2, 3942 + 33, 7, {"", "  Error at PTD fuse of  ", "  BIT NO. 33            "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuse);
    Rig rig(c.chip, c.maker, c.type);
    std::string fuses(std::size_t(rig.geometry().fuse_count()), '1');
    // With a single '0' in the map, Blank must stop at that fuse. For fuse 6344 + 4 the pair is 4
    // / 2 = 2, which is macrocell 3 counted from 1; offset 4 is its XOR fuse and offset 5 its SYN
    // fuse.
    fuses[std::size_t(c.fuse)] = '0';
    rig.load(fuses);
    EXPECT_EQ(rig.step(Op::Program), 0);
    EXPECT_EQ(rig.step(Op::Blank), c.code);
    // The code carries no term or line, so report_result has to take them from what the module
    // kept of the Blank just run. A step in between could change the report.
    rig.module->report_result(13, 41, c.code);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      if (!c.rows[i].empty()) { EXPECT_EQ(rig.row_text(13 + int(i), 41, 64), c.rows[i]) << i; }
    EXPECT_EQ(rig.machine.screen_cell(15, 41).attribute, 0x4F);
  }
}

TEST(Gal26cv12Module, TheS1FuseOfMacrocell3OnAPalce26v12Layout) {
  // The compare order and report of the PALCE26V12 layout.
  const Geometry g{52, 150, 48, 0, 0};
  for (const gal26cv12::CompareFuse& f : gal26cv12::compare_order(gal26cv12::Layout::Palce26v12, g)) {
    if (f.fuse != g.arch_base() + 14) continue;
    EXPECT_EQ(f.code, gal26cv12::kSFuse);
    Rig rig("", 1, 1);
    gal26cv12::error_at_26cv12(rig.console, 13, 41, f.code, f.term, f.line);
    EXPECT_EQ(rig.row_text(14, 41, 63), "  Error at S1 fuse of  ");
    EXPECT_EQ(rig.row_text(15, 41, 60), "  MACRO CELL NO. 3  ");
  }
}

TEST(Gal26cv12Module, APalce26v12H4BlankCheckStopsAtS1OfMacrocell3) {
  Rig rig("palce26v12:h4", 1, 1);
  std::string fuses(7848, '1');
  fuses[7800 + 14] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program), 0);
  EXPECT_EQ(rig.step(Op::Blank), gal26cv12::kSFuse);
  // For an architecture fuse the error fields hold the group and the place in it, not a term and a
  // line: 14 = 1 * 12 + 2.
  EXPECT_EQ(rig.module->err_term, 1);
  EXPECT_EQ(rig.module->err_fuse, 2);
  // The same part is refused under type 1, where an H/4 part is expected.
  Rig h("palce26v12", 1, 0);
  EXPECT_EQ(h.step(Op::Blank), 0) << "ID 15 is an H part";
}

TEST(Gal26cv12Module, AStuckCellFailsTheVerifyAtItsTermAndLine) {
  Rig rig("gal26cv12:lattice+stuck=7.105", 0, 0);
  std::string fuses(6432, '1');
  fuses[105 * 52 + 7] = '0';
  rig.load(fuses);
  EXPECT_EQ(rig.step(Op::Program), 0);
  // Program did not report the stuck cell; Verify finds it and leaves its position in err_term and
  // err_fuse.
  EXPECT_EQ(rig.step(Op::Verify), gal26cv12::kArrayFuse);
  EXPECT_EQ(rig.module->err_term, 105);
  EXPECT_EQ(rig.module->err_fuse, 7);
}

TEST(Gal26cv12Module, AnUnservedTypeIsRefusedBeforeAnyLevelIsSet) {
  Rig rig("gal26cv12", 0, 1);  // the GAL26V12 row no menu reaches
  EXPECT_EQ(rig.step(Op::Program), device::kRefused);
  // Latch E9h still reads 00h, so the refusal came before the module drove it.
  EXPECT_EQ(rig.programmer.latch(0xE9), 0x00);
}

}  // namespace

namespace {

TEST(Gal26cv12Editors, ThePtdBitEditorWalksFromTheFirstRowIntoTheSecond) {
  Rig rig("", 1, 2);
  for (int i = 0; i < 40; ++i) rig.keys.key({0, 0x4D});  // Right: fuse 39, then 40
  // Storing the '1' moves the cursor on to fuse 41, which is why it takes two Lefts to reach 39.
  rig.keys.text("1").key({0, 0x4B}).key({0, 0x4B}).text("1").key({0x1B, 0x01});  // Left twice: fuse 39
  // ToWork has to come before the editor, which changes the work buffer in place; run afterwards,
  // it would overwrite the edits.
  rig.module->operate(Op::ToWork, {});
  rig.module->edit_ues_ptd(1);
  EXPECT_EQ(rig.work.ReadBuffer(3942 + 40), '1');
  EXPECT_EQ(rig.work.ReadBuffer(3942 + 39), '1');
  EXPECT_EQ(rig.work.ReadBuffer(3942 + 41), '0');
}

TEST(Gal26cv12Editors, TheSlEditorStoresTheDigitsOfItsLineInPlace) {
  Rig rig("", 1, 2);
  // The first Enter takes the three characters; the second, on an empty line, ends the editor.
  rig.keys.text("1x1\r\r");
  rig.module->operate(Op::ToWork, {});
  rig.module->edit_sl();
  EXPECT_EQ(rig.work.ReadBuffer(3840), '1');
  EXPECT_EQ(rig.work.ReadBuffer(3841), '0') << "another character leaves the fuse";
  EXPECT_EQ(rig.work.ReadBuffer(3842), '1');
}

}  // namespace
