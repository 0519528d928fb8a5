// The V8 fuse map, the algorithm classes, the latch order of the pin routines, the
// architecture orders and the two editors.

#include <gtest/gtest.h>

#include "gal_rig.hpp"

namespace {

using gal_test::GalRig;
using gal16v8::ArchOrder;

// Checks the numbers and sequences the V8 module works from, first through the gal16v8 functions
// alone and then through a GalRig, whose latch trace, shadows, screen and buffers show what a call
// left behind. Layouts come from the type tables by program name, maker and type, and algorithm
// classes from a code plus, for some parts, the signature. The editor tests type their keys ahead
// and then call the editor, which changes the work buffer. Each rig is built fresh, so no latch or
// buffer state passes from one test to the next.
TEST(GalLayout, SectionNumbersOfBothPrograms) {
  for (const char* name : {"gal16v8-pld", "gal20v8-pld"}) {
    const auto tables = *gal16v8::type_tables(name);
    ASSERT_EQ(tables.maker_count(), 4);
    EXPECT_EQ(tables.type_counts(), (std::vector<int>{2, 2, 2, 1}));
    const bool v16 = std::string(name) == "gal16v8-pld";
    for (int m = 0; m < 4; ++m)
      for (int t = 0; t < tables.type_count(m); ++t) {
        const gal16v8::FuseLayout f = gal16v8::fuse_layout(*tables.row(m, t));
        EXPECT_EQ(f.xorbase, v16 ? 2048 : 2560);
        EXPECT_EQ(f.uesbase, v16 ? 2056 : 2568);
        EXPECT_EQ(f.ac1base, v16 ? 2120 : 2632);
        EXPECT_EQ(f.ptdbase, v16 ? 2128 : 2640);
        EXPECT_EQ(f.syn, v16 ? 2192 : 2704);
        EXPECT_EQ(f.ac0, v16 ? 2193 : 2705);
        EXPECT_EQ(f.fusecount, v16 ? 2194 : 2706);
      }
    // The JEDEC file's account of the same map.
    const formats::jedec::FuseGeometry g = gal16v8::jedec_geometry(gal16v8::fuse_layout(*tables.row(0, 0)), "T");
    EXPECT_EQ(g.fuse_count, v16 ? 2194u : 2706u);
    EXPECT_EQ(g.row_length, v16 ? 32u : 40u);
    EXPECT_EQ(g.row_count, 64u);
    const std::uint64_t x = v16 ? 2048 : 2560;
    // Offsets from the XOR base in map order: XOR 8, UES 64, AC1 8, PTD 64, then SYN and AC0
    // together as one group of 2. They add up to 146, so 2048 + 146 gives the 2194 fuses of the
    // 16V8 and 2560 + 146 the 2706 of the 20V8.
    const std::pair<std::uint64_t, std::uint64_t> groups[] = {{x, 8}, {x + 8, 64}, {x + 72, 8}, {x + 80, 64}, {x + 144, 2}};
    ASSERT_EQ(g.groups.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(g.groups[i].start, groups[i].first) << i;
      EXPECT_EQ(g.groups[i].size, groups[i].second) << i;
    }
    EXPECT_STREQ(tables.type_name(2, 1), v16 ? "GAL16V8A/QS/GAL16V8-7/-10" : "GAL20V8A/QS/GAL20V8-7/-10");
    EXPECT_STREQ(tables.maker_name(1), "SGS-THOMSON");
  }
  // A program name from another family yields no tables at all, not a default set.
  EXPECT_FALSE(gal16v8::type_tables("palce16v8-pld"));
}

TEST(GalLayout, AlgorithmClasses) {
  const gal16v8::Signature none{};
  struct Case {
    int code;
    bool ns, from_signature;
    // Codes 3 and 4 split on ns, as in 145 and 40 ms against 155 and 10 ms for code 3. Code 5
    // without the signature falls back to the values of code 4; with it, the code becomes class 7,
    // tested further down.
    int number, vpp, pulse;
  } cases[] = {
      {0, false, true, 3, 157, 80}, {1, true, true, 3, 157, 80},   {2, false, true, 4, 164, 10},
      {3, false, true, 5, 145, 40}, {3, true, true, 5, 155, 10},   {4, false, true, 6, 140, 80},
      {4, true, true, 6, 150, 40},  {5, false, false, 6, 140, 80}, {5, true, false, 6, 150, 40},
  };
  for (const Case& c : cases) {
    const auto a = gal16v8::algorithm_class(c.code, c.ns, c.from_signature, none);
    ASSERT_TRUE(a) << c.code;
    EXPECT_EQ(a->number, c.number);
    EXPECT_EQ(a->vpp, c.vpp);
    EXPECT_EQ(a->pulse_ms, c.pulse);
    EXPECT_EQ(a->erase_ms, 100);
  }
  // Code 5 is the last one known, so 6 is the nearest refusal and 7Fh a distant one.
  EXPECT_FALSE(gal16v8::algorithm_class(6, false, true, none));
  EXPECT_FALSE(gal16v8::algorithm_class(0x7F, false, true, none));

  gal16v8::Signature sig{};
  sig[4] = 0x64, sig[5] = 0x41, sig[6] = 0x02;
  const auto c7 = gal16v8::algorithm_class(5, false, true, sig);
  ASSERT_TRUE(c7);
  EXPECT_EQ(c7->number, 7);
  EXPECT_EQ(c7->erase_ms, 25);
  EXPECT_EQ(c7->pulse_ms, 90);
  EXPECT_EQ(c7->vpp, 95);
  // Byte 4 keeps its good value from above, so only Vpp can cause the refusal. Bytes 5 and 6, low
  // byte first, make 07C1h, and shifted right by six bits that is 31.
  sig[5] = 0xC1, sig[6] = 0x07;  // Vpp index 31
  EXPECT_FALSE(gal16v8::class7_from_signature(sig));
  // Here the Vpp bits are zero and the pulse alone is out of range: bytes 4 and 5 make 01C0h, and
  // 01C0h >> 5 = 14.
  sig[4] = 0xC0, sig[5] = 0x01, sig[6] = 0x00;  // pulse index 14
  EXPECT_FALSE(gal16v8::class7_from_signature(sig));
  // Bytes 5 and 6 stay as they were, giving 01A0h >> 5 = 13. With 14 refused just above, this
  // fixes the end of the pulse table from both sides.
  sig[4] = 0xA0;  // pulse index 13: 200 ms
  EXPECT_EQ(gal16v8::class7_from_signature(sig)->pulse_ms, 200);
}

TEST(GalLayout, ArchitectureOrdersHold82FusesOfTheSpecialSections) {
  const gal16v8::FuseLayout f = gal16v8::fuse_layout(*gal16v8::type_tables("gal16v8-pld")->row(0, 0));
  const std::vector<int> a = gal16v8::arch_fuses(ArchOrder::A, f);
  const std::vector<int> b = gal16v8::arch_fuses(ArchOrder::B, f);
  // 82 is XOR 8 + AC1 8 + PTD 64 + SYN + AC0. The 64 UES fuses are not part of either order.
  ASSERT_EQ(a.size(), 82u);
  ASSERT_EQ(b.size(), 82u);
  EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 5), (std::vector<int>{2048, 2049, 2050, 2051, 2193}));
  EXPECT_EQ(a[9], 2128);
  EXPECT_EQ(a[77], 2192);
  EXPECT_EQ(a[81], 2055);
  EXPECT_EQ(b[0], 2128);
  EXPECT_EQ(b[36], 2193);
  EXPECT_EQ(b[45], 2192);
  // 2160 is PTD(32), 2128 + 32. Order B thus has exactly 32 places left from index 50 to its end,
  // while b[0] starts with PTD(0); order A has PTD(0) at index 9.
  EXPECT_EQ(b[50], 2160);
  EXPECT_TRUE(gal16v8::arch_fuses(ArchOrder::None, f).empty());
}

TEST(GalLayout, OrderFollowsTypeMakerAndTheCodesRead) {
  struct Case {
    const char* chips;
    int maker, type;
    ArchOrder order;
  } cases[] = {
      {"gal16v8:a", 0, 1, ArchOrder::A},        {"gal16v8:first", 0, 0, ArchOrder::B},
      {"gal16v8:a", 2, 0, ArchOrder::A},        {"gal16v8:first", 2, 0, ArchOrder::B},
      {"gal16v8:a+id=42", 3, 0, ArchOrder::None},
  };
  for (const Case& c : cases) {
    GalRig rig("gal16v8-pld", c.chips, c.maker, c.type);
    // The order is settled from the codes read during an operation, so one has to run before
    // arch_order() is asked. A read is enough and leaves the parts unprogrammed.
    rig.run(device::Op::Read, 14);
    EXPECT_EQ(rig.module->driver().arch_order(), c.order) << c.chips;
  }
}

// Both orders carry each special fuse to the same cell: a first-generation part and an
// "A" part keep a map of their own order through program and read.
TEST(GalLayout, FirstGenerationPartRoundTripsInOrderB) {
  GalRig rig("gal16v8-pld", "gal16v8:first,first", 0, 0);
  const std::vector<bool> fuses = gal_test::random_fuses(2194, 21);
  rig.load(fuses);
  EXPECT_EQ(rig.program(), 0);
  EXPECT_EQ(rig.verify(15), 0);
  EXPECT_EQ(rig.result_at(15, 1), " OK ");
  // Row 60 of the part holds PTD(0) first in this order.
  EXPECT_EQ(rig.chip(0)->cell(60, 0), fuses[2128]);
}

// The latch order the pin routines fix: set_row_gal writes E3h, E2h, E1h on the 16V8
// and E1h, E2h, E3h on the 20V8; the 20V8 edit set leaves E0h unwritten.
TEST(GalLayout, PinRoutinesWriteTheirLatchesInOrder) {
  // Returns the latch codes written since the last call, in sequence and without the reads, then
  // empties the trace so that the next expectation sees only its own routine.
  auto writes = [](GalRig& rig) {
    std::vector<std::uint8_t> codes;
    for (const auto& a : platform::latch_accesses(rig.trace().transfers(), gal_test::kBase))
      if (a.kind == platform::LatchAccess::Kind::Write) codes.push_back(a.code);
    rig.trace().clear();
    return codes;
  };
  GalRig r16("gal16v8-pld", "gal16v8:-");
  // Drops whatever setting up the rig wrote, which would otherwise come first in the list.
  r16.trace().clear();
  r16.module->driver().set_row_gal(58);
  EXPECT_EQ(writes(r16), (std::vector<std::uint8_t>{0xE3, 0xE2, 0xE1}));
  r16.module->driver().pins_edit_gal();
  EXPECT_EQ(writes(r16), (std::vector<std::uint8_t>{0xE0, 0xE1, 0xE2, 0xE3}));
  GalRig r20("gal20v8-pld", "gal20v8:-");
  r20.trace().clear();
  r20.module->driver().set_row_gal(58);
  EXPECT_EQ(writes(r20), (std::vector<std::uint8_t>{0xE1, 0xE2, 0xE3}));
  r20.module->driver().pins_edit_gal();
  EXPECT_EQ(writes(r20), (std::vector<std::uint8_t>{0xE1, 0xE2, 0xE3}));
  EXPECT_EQ(*r20.port->io.shadow(0xE0) & 0x07, 0x07) << "E0h's shadow still takes its bits";
  // Row 58 = 111010b on the 20V8 pins.
  EXPECT_EQ(*r20.port->io.shadow(0xE3) & 0x10, 0);
  // The six row bits lie in three latches: one in E3h, four in E1h under mask 9Ch and one in E2h.
  // Together they hold four ones and two zeros, as 111010b does. They are read after
  // pins_edit_gal, so the row must still stand once the edit set is written.
  EXPECT_EQ(*r20.port->io.shadow(0xE1) & 0x9C, 0x94);
  EXPECT_EQ(*r20.port->io.shadow(0xE2) & 0x01, 0x01);
}

TEST(GalLayout, PowerDownLeavesEveryLatchIdle) {
  GalRig rig("gal20v8-pld", "gal20v8:a");
  // The buffer holds '0' throughout and the new part reads 1, so this verify ends in a mismatch.
  // The latches must come back to idle on that path too.
  rig.verify(14);
  for (std::uint8_t code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(rig.programmer.latch(code), 0xFF);
  for (std::uint8_t code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(rig.programmer.latch(code), 0x00) << int(code);
}

TEST(GalEditors, ArchitectureLineSetsOnlyTheFusesItsZerosAndOnesName) {
  struct Case {
    const char* line;
    std::string after;  // SYN, AC0, AC1(0-7), XOR(0-7)
  } cases[] = {
      {"1", "100000000000000000"},
      {"x1", "010000000000000000"},
      {"111111111111111111", "111111111111111111"},
      {"0a1", "001000000000000000"},
  };
  for (const Case& c : cases) {
    GalRig rig("gal16v8-pld", "gal16v8:-");
    // The first Enter takes the typed line and the second, on an empty line, leaves the editor.
    rig.keys.text(c.line).key(platform::keys::Enter).key(platform::keys::Enter);
    rig.module->edit_arch();
    const gal16v8::FuseLayout f = rig.module->layout();
    // Collected in the order the line is typed, which differs from the map: position 2 is AC1(0)
    // at fuse 2120, and position 10 is XOR(0) back at fuse 2048. So "0a1" sets the third character
    // here, its 'a' leaving AC0 as it was.
    std::string got{char(rig.work.ReadBuffer(f.syn)), char(rig.work.ReadBuffer(f.ac0))};
    for (int n = 0; n < 8; ++n) got += char(rig.work.ReadBuffer(std::uint32_t(f.ac1base + n)));
    for (int n = 0; n < 8; ++n) got += char(rig.work.ReadBuffer(std::uint32_t(f.xorbase + n)));
    EXPECT_EQ(got, c.after) << c.line;
    EXPECT_EQ(rig.buffer.ReadBuffer(f.syn), '0') << "the buffer waits for extrow_put";
  }
  GalRig all_zero("gal16v8-pld", "gal16v8:-");
  // Starting from ones proves that a typed 0 is written; on the usual '0' fill it would look the
  // same as a skipped position.
  all_zero.work.fill('1');
  all_zero.keys.text(std::string(18, '0')).key(platform::keys::Enter).key(platform::keys::Esc).key(platform::keys::Enter);
  all_zero.module->edit_arch();
  const gal16v8::FuseLayout f = all_zero.module->layout();
  EXPECT_EQ(all_zero.work.ReadBuffer(f.syn), '0');
  EXPECT_EQ(all_zero.work.ReadBuffer(std::uint32_t(f.xorbase + 7)), '0');
  EXPECT_EQ(all_zero.work.ReadBuffer(std::uint32_t(f.ptdbase)), '1') << "PTD is not an architecture fuse here";
}

TEST(GalEditors, ArchitectureScreenAndItsClearedAreaOnLeaving) {
  GalRig rig("gal16v8-pld", "gal16v8:-");
  rig.keys.text("01");
  // No Enter follows the text, so the editor asks for a key that is not there and throws. That
  // leaves the screen as it stands in the middle of an edit, ready to be examined.
  EXPECT_THROW(rig.module->edit_arch(), platform::KeysExhausted);
  EXPECT_EQ(rig.row_text(3, 45, 76), "  EDIT SYN,AC0,AC1n,XORn  FUSE  ");
  EXPECT_EQ(rig.attribute(3, 45), 0x1F);
  EXPECT_EQ(rig.row_text(10, 42, 59), "SAAAAAAAAAXXXXXXXX");
  EXPECT_EQ(rig.row_text(15, 42, 59), std::string(18, '0'));
  EXPECT_EQ(rig.row_text(16, 41, 44), ":01 ");
  EXPECT_EQ(rig.row_text(21, 41, 65), "Symbol : 0=intact, 1=blow");

  GalRig left("gal16v8-pld", "gal16v8:-");
  left.keys.key(platform::keys::Enter);
  left.module->edit_arch();
  EXPECT_EQ(left.row_text(3, 40, 79), std::string(40, ' '));
  EXPECT_EQ(left.attribute(23, 79), 0x3F);
}

TEST(GalEditors, ProductTermDisableLine) {
  GalRig rig("gal20v8-pld", "gal20v8:-");
  std::string line(64, '-');
  // Only the first and last of the 64 positions carry a value, which catches a line shifted or cut
  // by one. The dashes between them leave their fuses alone.
  line[0] = '1';
  line[63] = '1';
  rig.keys.text(line).key(platform::keys::Enter).key(platform::keys::Esc);
  rig.module->edit_ptd();
  const gal16v8::FuseLayout f = rig.module->layout();
  EXPECT_EQ(rig.work.ReadBuffer(std::uint32_t(f.ptdbase)), '1');
  EXPECT_EQ(rig.work.ReadBuffer(std::uint32_t(f.ptdbase + 1)), '0');
  EXPECT_EQ(rig.work.ReadBuffer(std::uint32_t(f.ptdbase + 63)), '1');
  // Fuse 2640 + 64 = 2704 is the first one past the section, so an overrun by one would show here.
  EXPECT_EQ(rig.work.ReadBuffer(std::uint32_t(f.ptdbase + 64)), '0') << "SYN untouched";
  EXPECT_EQ(rig.row_text(4, 0, 79), std::string(80, ' '));

  GalRig shown("gal20v8-pld", "gal20v8:-");
  // With no keys queued the first prompt throws, and the freshly drawn screen can be read.
  EXPECT_THROW(shown.module->edit_ptd(), platform::KeysExhausted);
  EXPECT_EQ(shown.row_text(5, 5, 39), "  EDIT PRODUCT TERM DISABLE FUSES  ");
  EXPECT_EQ(shown.row_text(7, 2, 28), "Total current 64 fuses here");
  EXPECT_EQ(shown.row_text(9, 2, 65), "0123456789012345678901234567890123456789012345678901234567890123");
  EXPECT_EQ(shown.row_text(20, 2, 34), "Symbol :  0=disable,     1=enable");
  EXPECT_EQ(shown.row_text(12, 1, 1), ":");
}

}  // namespace
