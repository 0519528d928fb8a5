// The memory-card types and the card engine through the simulated adaptor: the zone
// walk with odd and even starts, each program and erase algorithm with its limits and
// error addresses, the write-protect switch, the attribute memory, compare and display.

#include <gtest/gtest.h>

#include "memory_card_rig.hpp"

namespace {

using memory_card::CardKind;
using memory_card::CardResult;
using memory_card::CardZone;
using memory_card::EraseCaller;
using memory_card_test::CardRig;
using namespace memory_card_test;

TEST(MemoryCardTypes, FifteenMakersHold448RowsNumberedInOrder) {
  memory_card::CardTables tables;
  const auto t = tables.tables();
  // The counts add up to the 448 checked at the end. A row moved from one maker to another keeps
  // the total but fails here, with the maker's name.
  const int expected[] = {9, 79, 22, 91, 12, 74, 20, 17, 14, 10, 7, 10, 46, 29, 8};
  ASSERT_EQ(t.maker_count(), 15);
  int total = 0;
  for (int m = 0; m < 15; ++m) {
    EXPECT_EQ(t.type_count(m), expected[m]) << t.maker_name(m);
    for (int i = 0; i < t.type_count(m); ++i) {
      char prefix[16];
      // Index 7 gives "07. ". The longest list has 91 rows, so two digits suffice and the prefix
      // is four characters long, as the substr below expects.
      std::snprintf(prefix, sizeof prefix, "%02d. ", i);
      EXPECT_EQ(std::string(t.row(m, i)->name).substr(0, 4), prefix);
      EXPECT_NE(t.row(m, i)->size(), 0u) << t.row(m, i)->name;
    }
    total += t.type_count(m);
  }
  EXPECT_EQ(total, 448);
}

TEST(MemoryCardTypes, RowsCarryTheirGroupsValues) {
  memory_card::CardTables tables;
  const auto t = tables.tables();
  struct Case {
    int maker, type;
    const char* name;
    std::uint32_t size, attribute;
    CardKind kind;
    bool read_only, erasable, write_protect;
    int vpp, vcp;
  };
  // Some names end in a blank that belongs to the stored string, and EXPECT_STREQ compares it, so
  // trimming either side breaks the match.
  const Case cases[] = {
      {kAmd, 0, "00. AmC001FLKA", 0x100000, 512, CardKind::Flash, false, true, true, 120, 83},
      {kEpson, 0, "00. AWB065SD20 ", 0x10000, 2048, CardKind::Sram, false, false, true, 50, 83},
      {kEpson, 1, "01. AWB065SD30 ", 0x10000, 16, CardKind::Sram, false, false, true, 50, 83},
      {kEpson, 3, "03. AWB0129SD20", 0x20000, 2048, CardKind::Sram, false, false, true, 50, 83},
      {kEpson, 33, "33. OWB65SDX0", 0x10000, 2048, CardKind::OtpRom, true, false, false, 50, 83},
      {kEpson, 45, "45. BWB65SDX0", 0x10000, 2048, CardKind::OtpRom, false, false, false, 127, 104},
      {kIntel, 9, "09. iMC040FLSP", 0x27FFFFA, 0, CardKind::BlockFlash, false, true, true, 120, 83},
      {kMitsubishi, 56, "56. MF4257-G1EATxx", 0x40000, 0, CardKind::OtpRom, false, false, false, 125, 100},
      {kMitsubishi, 29, "29. MF71M1-G1DATxx", 0x100000, 0, CardKind::MaskRom, true, false, false, 50, 83},
      {kAmd, 8, "08. AmC020DFLKA", 0x1400000, 512, CardKind::FiveVoltFlash, false, true, true, 50, 83},
  };
  for (const Case& c : cases) {
    const memory_card::CardRow* r = t.row(c.maker, c.type);
    ASSERT_TRUE(r);
    EXPECT_STREQ(r->name, c.name);
    EXPECT_EQ(r->size(), c.size) << c.name;
    EXPECT_EQ(r->attribute_size(), c.attribute) << c.name;
    EXPECT_EQ(r->card_kind(), c.kind) << c.name;
    EXPECT_EQ(r->read_only(), c.read_only) << c.name;
    EXPECT_EQ(r->erasable(), c.erasable) << c.name;
    EXPECT_EQ(r->senses_write_protect(), c.write_protect) << c.name;
    EXPECT_EQ(r->vpp_code(), c.vpp) << c.name;
    EXPECT_EQ(r->vcp_code(), c.vcp) << c.name;
  }
  // These counts feed the block erase: a row with no blocks, such as type 10, is refused there, as
  // a later test shows.
  EXPECT_EQ(t.row(kIntel, 5)->block_count, 160);
  EXPECT_EQ(t.row(kIntel, 10)->block_count, 0);
  EXPECT_FALSE(memory_card::pulse_delay(9));
}

// Both ends are inclusive, so a zone of one byte has equal buffer start and end. devend is the end
// of the card and not of the transfer, whose length comes from the buffer range.
CardZone zone_of(std::uint32_t bufstart, std::uint32_t bufend, std::uint32_t devstart, std::uint32_t devend) {
  return {bufstart, bufend, devstart, devend};
}

// The zone's bytes land at devstart + (a - bufstart), nothing outside them; read and
// verify walk the same pairing.
TEST(MemoryCardEngine, SramZonesWithOddAndEvenStartsPairBufferAndCardBytes) {
  struct Case {
    std::uint32_t bufstart, bufend, devstart;
  };
  // The cases cover both starts even, both odd, and each mixed pairing, with single bytes among
  // them. For example, buffer 10h-2Fh at card 21h moves 32 bytes to 21h-40h, so each buffer word
  // straddles two card words.
  for (const Case c : {Case{0, 0x1FFFF, 0}, Case{0x11, 0x30, 0x11}, Case{0x10, 0x2F, 0x21}, Case{0x11, 0x11, 0x40},
                       Case{0x20, 0x20, 0x40}, Case{0x21, 0x40, 0x30}}) {
    CardRig rig("card:sram+size=0x20000+attr=2048");
    // The seed depends on the zone, and the six zones here give six different seeds, so no case
    // repeats another's data.
    const auto bytes = eprom32_test::random_bytes(0x20000, c.bufstart * 7 + c.devstart);
    rig.load(0, bytes);
    const auto& row = rig.row(kEpson, 3);
    const CardZone z = zone_of(c.bufstart, c.bufend, c.devstart, 0x1FFFF);
    EXPECT_EQ(rig.engine.program(row, z, rig.buffer, 11).code, 0);
    // Apart from the whole-card case, the zones end at 4Fh or lower, so the first 80h bytes show
    // the neighbours on both sides as well as the data.
    for (std::uint32_t d = 0; d < 0x80; ++d) {
      // With buffer 10h-2Fh at card 21h, card byte 25h must hold bytes[14h], while 20h and 41h
      // must still be FFh.
      const bool inside = d >= c.devstart && d <= c.devstart + (c.bufend - c.bufstart);
      EXPECT_EQ(rig.view->byte(d), inside ? bytes[c.bufstart + (d - c.devstart)] : 0xFF)
          << std::hex << "zone " << c.bufstart << "-" << c.bufend << " at " << c.devstart << " card " << d;
    }
    EXPECT_EQ(rig.engine.verify(row, z, rig.buffer).code, 0);
    console::Buffer copy(std::vector<std::uint8_t>(0x20000, 0x00), {0x2000, 0});
    EXPECT_EQ(rig.engine.read(row, z, copy).code, 0);
    for (std::uint32_t a = c.bufstart; a <= c.bufend; ++a) ASSERT_EQ(copy.ReadBuffer(a), bytes[a]) << a;
    // The whole-buffer case has no byte after its end, and a start of 0 has none before it: the
    // subtraction below would wrap. The guards skip those neighbours.
    if (c.bufend + 1 < 0x20000) {
      EXPECT_EQ(copy.ReadBuffer(c.bufend + 1), 0x00);
    }
    if (c.bufstart > 0) {
      EXPECT_EQ(copy.ReadBuffer(c.bufstart - 1), 0x00);
    }
  }
}

TEST(MemoryCardEngine, VerifyAndBlankCheckNameTheFailingByte) {
  CardRig rig("card:sram+size=0x20000");
  const auto& row = rig.row(kEpson, 3);
  const CardZone z = zone_of(0, 0xFF, 0, 0x1FFFF);
  // The buffer is not loaded in this test, so its unwritten bytes must match the blank card for
  // the first difference to be this one.
  rig.view->set_byte(0x41, 0x12);  // the high byte of the word at 40h
  CardResult r = rig.engine.blank(row, z);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.device_address, 0x41u);
  r = rig.engine.verify(row, z, rig.buffer);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.buffer_address, 0x41u);
  EXPECT_EQ(r.device_address, 0x41u);
  // A single byte checks that byte only.
  EXPECT_EQ(rig.engine.blank(row, zone_of(0x40, 0x40, 0x40, 0x1FFFF)).code, 0);
  EXPECT_EQ(rig.engine.blank(row, zone_of(0x41, 0x41, 0x41, 0x1FFFF)).code, 1);
}

TEST(MemoryCardEngine, WriteProtectSwitchStopsEveryWriteBeforeItStarts) {
  CardRig rig("card:sram+size=0x20000+attr=2048+wp");
  // Zeros are used because an FFh write would leave the card looking untouched. The strobe count
  // at the end also rules out an attempt that had no effect.
  rig.load(0, std::vector<std::uint8_t>(0x100, 0x00));
  rig.attribute.WriteToBuffer(0x00, 0);
  const auto& row = rig.row(kEpson, 3);
  EXPECT_EQ(rig.engine.program(row, zone_of(0, 0xFF, 0, 0x1FFFF), rig.buffer, 11).code, 5);
  EXPECT_EQ(rig.engine.attribute_program(row, rig.attribute).code, 5);
  EXPECT_EQ(rig.view->byte(0), 0xFF);
  EXPECT_EQ(rig.view->attribute(0), 0xFF);
  EXPECT_EQ(rig.view->strobes(), 0);
}

TEST(MemoryCardEngine, EscStopsTheWalkAtAProgressPoint) {
  CardRig rig("card:sram+size=0x20000");
  // The key is already waiting when the walk starts. The zone is the whole card, so that the walk
  // reaches a point where the keyboard is polled.
  rig.press_esc();
  const CardResult r = rig.engine.program(rig.row(kEpson, 3), zone_of(0, 0x1FFFF, 0, 0x1FFFF), rig.buffer, 11);
  EXPECT_EQ(r.code, 2);
}

// Pulse programming: one pulse a word for sub-kind 0, 25 at most otherwise, then n - 2
// more pulses after the n-th.
TEST(MemoryCardEngine, PulseProgrammingKeepsItsPulseBoundAndExtraPulses) {
  {
    CardRig rig("card:eprom+size=0x40000+pulse=0");
    rig.load(0, {0x12, 0x34, 0x56, 0x78});
    const auto& row = rig.row(kFujitsu, 18);  // kind 5, sub-kind 2, 0.5 ms
    EXPECT_EQ(rig.engine.program(row, zone_of(0, 3, 0, 0x3FFFF), rig.buffer, 11).code, 0);
    EXPECT_EQ(rig.view->byte(1), 0x34);
    EXPECT_EQ(rig.view->byte(3), 0x78);
    EXPECT_EQ(rig.view->strobes(), 2);  // a word on its first pulse takes no more
  }
  {
    // Bit 0 of byte 2 is the slow one, and 56h needs that bit at 0, so the second word cannot
    // verify on its first pulse.
    CardRig rig("card:eprom+size=0x40000+slow=0x2.0");
    rig.load(0, {0x12, 0x34, 0x56, 0x78});
    const auto& row = rig.row(kFujitsu, 18);
    EXPECT_EQ(rig.engine.program(row, zone_of(0, 3, 0, 0x3FFFF), rig.buffer, 11).code, 0);
    // The first word takes 1 pulse. The slow word verifies on its third and gets 3 - 2 = 1 more,
    // which makes 5.
    EXPECT_EQ(rig.view->strobes(), 1 + 3 + 1);  // three pulses, then one more
  }
  {
    // The slow bit is in byte 3, the high byte of the second word. The reported address is
    // therefore 3 and not the word's start at 2.
    CardRig rig("card:eprom+size=0x10000+slow=0x3.0");
    rig.load(0, {0x12, 0x34, 0x56, 0x78});
    const CardResult r = rig.engine.program(rig.row(kEpson, 45), zone_of(0, 3, 0, 0xFFFF), rig.buffer, 11);
    EXPECT_EQ(r.code, 1);  // sub-kind 0: one pulse only
    EXPECT_EQ(r.buffer_address, 3u);
    EXPECT_EQ(r.device_address, 3u);
  }
  {
    CardRig rig("card:eprom+size=0x40000+stuck=0x0.1");
    rig.load(0, {0x00, 0x00});
    const CardResult r = rig.engine.program(rig.row(kFujitsu, 18), zone_of(0, 1, 0, 0x3FFFF), rig.buffer, 11);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.device_address, 0u);
    // The stuck bit never reaches 0, so the word uses up the whole bound of 25, and no extra
    // pulses follow a failure.
    EXPECT_EQ(rig.view->strobes(), 25);
  }
}

TEST(MemoryCardEngine, PulseIndexOutsideTheTableIsRefusedBeforeAnyLevel) {
  CardRig rig("card:eprom+size=0x40000");
  // The table's rows are const, so the test changes a copy. Index 9 is one for which pulse_delay
  // gives no value.
  memory_card::CardRow row = rig.row(kFujitsu, 18);
  row.pulse_index = 9;
  const CardResult r = rig.engine.program(row, zone_of(0, 3, 0, 0x3FFFF), rig.buffer, 11);
  EXPECT_EQ(r.code, memory_card::kRefused);
  // The latch still reads 0, so the refusal came before the engine drove this port.
  EXPECT_EQ(rig.programmer.latch(0xE5), 0);
}

TEST(MemoryCardEngine, BulkEraseFlashProgramsErasesAndReportsAStuckErase) {
  CardRig rig("card:pvflash+size=0x100000");
  const auto& row = rig.row(kAmd, 0);
  const auto bytes = eprom32_test::random_bytes(0x1000, 3);
  rig.load(0x100, bytes);
  // An even buffer start meets an odd card start, so this also takes flash programming through the
  // shifted pairing.
  const CardZone z = zone_of(0x100, 0x10FF, 0x101, 0xFFFFF);
  EXPECT_EQ(rig.engine.program(row, z, rig.buffer, 11).code, 0);
  EXPECT_EQ(rig.engine.verify(row, z, rig.buffer).code, 0);
  EXPECT_EQ(rig.engine.erase(row, z, EraseCaller::Menu).code, 0);
  EXPECT_EQ(rig.engine.blank(row, zone_of(0, 0xFFFFF, 0, 0xFFFFF)).code, 0);
  EXPECT_EQ(rig.view->erases(), 2);  // one pulse for each chip
}

TEST(MemoryCardEngine, BulkEraseThatCannotEraseStopsAtThePulseBound) {
  // 11h is an odd address and so belongs to the high chip. The card is 8 KB to match the
  // size_index set below.
  CardRig rig("card:pvflash+size=0x2000+noerase=0x11");
  memory_card::CardRow row = rig.row(kAmd, 0);
  row.size_index = 0;  // 8 KB
  const CardResult r = rig.engine.erase(row, {}, EraseCaller::Auto);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.device_address, 0u);  // the low chip is erased once; the high chip never
}

TEST(MemoryCardEngine, SectorEraseStartsAtCardAddressZeroWhateverTheZone) {
  CardRig rig("card:embflash+size=0x100000");
  const auto& row = rig.row(kAmd, 3);
  rig.load(0, eprom32_test::random_bytes(0x100000, 5));
  const CardZone whole = zone_of(0, 0xFFFFF, 0, 0xFFFFF);
  EXPECT_EQ(rig.engine.program(row, whole, rig.buffer, 11).code, 0);
  // The zone starts in the upper half, while the card was programmed from address 0. If the erase
  // followed the zone, the lower half would keep its data and the blank check of the whole card
  // would fail.
  EXPECT_EQ(rig.engine.erase(row, zone_of(0x80000, 0x80010, 0x80000, 0xFFFFF), EraseCaller::Menu).code, 0);
  EXPECT_EQ(rig.view->erases(), 8);  // four sectors of 256 KB, each chip
  EXPECT_EQ(rig.engine.blank(row, whole).code, 0);
}

TEST(MemoryCardEngine, BlockFlashProgramsWholeWordsAndErasesItsBlocks) {
  CardRig rig("card:srflash+size=0x200000");
  const auto& row = rig.row(kIntel, 3);  // 16 x 128K
  rig.load(0x10, {0xA1, 0xB2, 0xC3, 0xD4});
  // Both starts odd: the word holding the first byte is programmed whole.
  EXPECT_EQ(rig.engine.program(row, zone_of(0x11, 0x13, 0x21, 0x1FFFFF), rig.buffer, 11).code, 0);
  // A1h comes from buffer 10h, one byte before the zone. Both starts are rounded down to their
  // words, 11h to 10h and 21h to 20h, so this byte is written although it was not asked for.
  EXPECT_EQ(rig.view->byte(0x20), 0xA1);
  EXPECT_EQ(rig.view->byte(0x21), 0xB2);
  EXPECT_EQ(rig.view->byte(0x23), 0xD4);
  EXPECT_EQ(rig.engine.erase(row, {}, EraseCaller::Menu).code, 0);
  EXPECT_EQ(rig.view->byte(0x21), 0xFF);
  // The last address shown is the end of the last block: 16 blocks of 20000h end at 1FFFFFh,
  // printed with seven digits.
  EXPECT_EQ(rig.shown.back(), "01FFFFF");
}

TEST(MemoryCardEngine, BlockTablesThatDoNotCoverTheCardAreRefused) {
  CardRig rig("card:srflash+size=0x500000");
  const CardResult none = rig.engine.erase(rig.row(kIntel, 10), {}, EraseCaller::Menu);
  EXPECT_EQ(none.code, memory_card::kRefused);
  memory_card::CardRow past = rig.row(kIntel, 3);
  // Seventeen blocks of 128 KB reach past the 2 MB of this row, so a table that is too long is
  // refused like an empty one. The strobe count below covers both calls.
  past.block_count = 17;
  EXPECT_EQ(rig.engine.erase(past, {}, EraseCaller::Menu).code, memory_card::kRefused);
  EXPECT_EQ(rig.view->strobes(), 0);
}

TEST(MemoryCardEngine, BlockThatWillNotEraseFailsWithItsEndAddress) {
  // 20001h lies in the second block, 20000h-3FFFFh. The error gives that block's last address and
  // not the address of the byte that failed.
  CardRig rig("card:srflash+size=0x200000+noerase=0x20001");
  const CardResult r = rig.engine.erase(rig.row(kIntel, 3), {}, EraseCaller::Menu);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.device_address, 0x3FFFFu);
}

TEST(MemoryCardEngine, ScanEraseErasesOnlyBlocksThatAreNotBlankToTheCardsEnd) {
  CardRig rig("card:srflash+size=0x200000");
  const auto& row = rig.row(kMitsubishi, 68);  // kind 7, 2 MB
  EXPECT_EQ(rig.engine.erase(row, zone_of(0, 0xFF, 0, 0x1FFFFF), EraseCaller::Menu).code, 0);
  EXPECT_EQ(rig.view->erases(), 0);
  // This byte is far outside the zone, which ends at FFh, so it can be erased only if the scan
  // goes on past the zone.
  rig.view->set_byte(0x1E0001, 0x00);
  EXPECT_EQ(rig.engine.erase(row, zone_of(0, 0xFF, 0, 0x1FFFFF), EraseCaller::Menu).code, 0);
  EXPECT_EQ(rig.view->byte(0x1E0001), 0xFF);
}

TEST(MemoryCardEngine, FiveVoltFlashProgramsWithPollingAndChipErases) {
  CardRig rig("card:5vflash+size=0x400000");
  const auto& row = rig.row(kAmd, 6);
  const auto bytes = eprom32_test::random_bytes(0x200, 9);
  rig.load(0, bytes);
  const CardZone z = zone_of(1, 0x100, 0x1001, 0x3FFFFF);
  EXPECT_EQ(rig.engine.program(row, z, rig.buffer, 11).code, 0);
  EXPECT_EQ(rig.view->byte(0x1001), bytes[1]);
  EXPECT_EQ(rig.view->byte(0x1100), bytes[0x100]);
  // 1000h shares a word with the first programmed byte and must stay blank. Unlike the block flash
  // above, this algorithm leaves the other half of an odd start alone.
  EXPECT_EQ(rig.view->byte(0x1000), 0xFF);
  EXPECT_EQ(rig.engine.verify(row, z, rig.buffer).code, 0);
  EXPECT_EQ(rig.engine.erase(row, z, EraseCaller::Menu).code, 0);
  EXPECT_EQ(rig.view->byte(0x1001), 0xFF);
}

TEST(MemoryCardEngine, AttributeMemoryProgramsVerifiesAndReads) {
  CardRig rig("card:sram+size=0x20000+attr=2048");
  const auto& row = rig.row(kEpson, 3);
  const auto bytes = eprom32_test::random_bytes(2048, 11);
  for (std::uint32_t i = 0; i < 2048; ++i) rig.attribute.WriteToBuffer(bytes[i], i);
  EXPECT_EQ(rig.engine.attribute_blank(row).code, 0);
  EXPECT_EQ(rig.engine.attribute_program(row, rig.attribute).code, 0);
  EXPECT_EQ(rig.view->attribute(2047), bytes[2047]);
  EXPECT_EQ(rig.view->byte(0), 0xFF);  // the main memory untouched
  EXPECT_EQ(rig.engine.attribute_verify(row, rig.attribute).code, 0);
  const CardResult blank = rig.engine.attribute_blank(row);
  EXPECT_EQ(blank.code, 1);
  // The target is filled with zeros, so the last check can tell that the read stopped after the
  // row's 2048 bytes: an overrun would have to store something at 2048.
  console::Buffer copy(std::vector<std::uint8_t>(memory_card::kAttributeBufferSize, 0), {0x7000, 0});
  EXPECT_EQ(rig.engine.attribute_read(row, copy).code, 0);
  for (std::uint32_t i = 0; i < 2048; ++i) ASSERT_EQ(copy.ReadBuffer(i), bytes[i]);
  EXPECT_EQ(copy.ReadBuffer(2048), 0);
}

TEST(MemoryCardEngine, CompareListsEveryDifferenceAndSaysWhenEscStoppedIt) {
  CardRig rig("card:sram+size=0x20000");
  const auto& row = rig.row(kEpson, 3);
  rig.view->set_byte(0x13, 0x00);
  rig.view->set_byte(0x20, 0x01);
  std::vector<memory_card::CardDifference> listed;
  // The callback returns true to let the listing go on. The buffer is not loaded, so the two bytes
  // set on the card are the differences expected.
  const auto end = rig.engine.compare(row, zone_of(0x10, 0x2F, 0x10, 0x1FFFF), rig.buffer, [&](const auto& d) {
    listed.push_back(d);
    return true;
  });
  EXPECT_TRUE(end.listed);
  EXPECT_FALSE(end.stopped);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].device_address, 0x13u);
  EXPECT_EQ(listed[0].card_byte, 0x00);
  EXPECT_EQ(listed[1].buffer_address, 0x20u);
  rig.press_esc();
  // This callback also returns true throughout, so the stop reported here comes from the waiting
  // ESC.
  const auto stopped = rig.engine.compare(row, zone_of(0, 0x1FFFF, 0, 0x1FFFF), rig.buffer, [](const auto&) { return true; });
  EXPECT_TRUE(stopped.stopped);
}

TEST(MemoryCardEngine, DisplayMarksBytesPastTheBufferRange) {
  CardRig rig("card:maskrom+size=0x20000");
  std::vector<std::pair<std::uint32_t, std::vector<int>>> lines;
  // Twenty bytes from card address 100h fill one line of 16 and four places of the next. The
  // values are int so that -1 can mark a place past the range without being mistaken for a data
  // byte.
  rig.engine.display(rig.row(kMitsubishi, 29), zone_of(0, 0x13, 0x100, 0x1FFFF), [&](std::uint32_t a, const int(&b)[16]) {
    lines.push_back({a, std::vector<int>(b, b + 16)});
    return true;
  });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].first, 0x110u);
  EXPECT_EQ(lines[0].second[0], sim::chips::MemoryCard::rom_byte(0x100));
  EXPECT_EQ(lines[0].second[1], sim::chips::MemoryCard::rom_byte(0x101));
  EXPECT_EQ(lines[1].second[3], sim::chips::MemoryCard::rom_byte(0x113));
  EXPECT_EQ(lines[1].second[4], -1);
}

// Without a card the data lines float high and the write-protect line is not grounded.
TEST(MemoryCardEngine, AbsentCardReadsBlankAndRefusesWrites) {
  CardRig rig("card:-");
  rig.load(0, {0x00, 0x00});
  // Floating lines read as FFh, so a blank check passes with no card at all and cannot be used to
  // detect one.
  EXPECT_EQ(rig.engine.blank(rig.row(kEpson, 3), zone_of(0, 0xFF, 0, 0x1FFFF)).code, 0);
  EXPECT_EQ(rig.engine.program(rig.row(kEpson, 3), zone_of(0, 1, 0, 0x1FFFF), rig.buffer, 11).code, 5);
  // This row gets past the write-protect check that stopped the previous one with code 5. The
  // failure appears only when the word reads back as FFh and not as the zeros asked for.
  const CardResult r = rig.engine.program(rig.row(kFujitsu, 18), zone_of(0, 1, 0, 0x3FFFF), rig.buffer, 11);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.device_address, 0u);
}

TEST(MemoryCardEngine, AdaptorShowsItsKindOnE0) {
  CardRig rig("card:sram");
  memory_card::CardAdaptor& a = rig.engine.adaptor();
  a.setvcc(125);
  a.envcc();
  a.waitms(200);
  a.e4b2_e3b3_write(8);
  a.set(0xE4, 0x01);
  // Ones are loaded first, so bits 2 and 3 reading low shows that the adaptor holds them down and
  // not the value just written.
  a.load(0xE0, 0xFF);
  EXPECT_EQ(rig.port->io.read_index(0xE0) & 0x0C, 0);
  a.initio();
}

}  // namespace
