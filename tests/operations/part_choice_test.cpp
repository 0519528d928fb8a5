// The part-choice set (tms370-mcu): the memory part of a type with an EEPROM and an
// EPROM part, the whole-device auto, the listing and the compare of each part.
#include <gtest/gtest.h>

#include "bench.hpp"

namespace {

using namespace ops_test;

struct PartBench : Bench {
  explicit PartBench(int rom_type, std::uint32_t ee = 0x100, std::uint32_t e = 0x200) : Bench("tms370-mcu") {
    desk.parts.RomType = rom_type;
    desk.parts.Size_EE = ee;
    desk.parts.Size_E = e;
    desk.parts.GetMargine = [this] {
      margins.push_back(desk.parts.Choice);
      return desk.parts.Choice ? desk.parts.Size_E : desk.parts.Size_EE;
    };
  }
  std::vector<std::pair<Op, device::OpArgument>> ops() const {
    std::vector<std::pair<Op, device::OpArgument>> out;
    for (const auto& c : device.operations()) out.push_back({c.op, c.argument});
    return out;
  }
  std::vector<int> margins;  // the part of each GetMargine
};

using Ops = std::vector<std::pair<Op, device::OpArgument>>;

TEST(PartChoice, ProgramScreenChoosesThePartAndVerifiesItsWay) {
  {
    PartBench b(2);
    b.keys.text("1y");
    b.run(Screen::Program);
    EXPECT_EQ(b.ops(), (Ops{{Op::Program, {}}, {Op::Verify, device::Level{0}}}));
    EXPECT_EQ(b.desk.parts.Choice, 0);
    EXPECT_EQ(b.text(16, 41, 17), "Verifying now... ");
  }
  {
    PartBench b(2);
    b.keys.text("2y").key(kEsc);
    EXPECT_TRUE(b.run(Screen::Program));
    EXPECT_EQ(b.ops(), (Ops{{Op::Program, {}}, {Op::Verify, device::Level{2}}, {Op::Verify, device::Level{1}}}));
    EXPECT_EQ(b.desk.parts.Choice, 1);  // the chosen part stays in effect
    EXPECT_EQ(b.margins, std::vector<int>{1});
  }
  {
    PartBench b(2);
    b.desk.parts.Choice = 1;
    b.keys.key(kCr).text("y");
    b.run(Screen::Program);
    EXPECT_EQ(b.ops().size(), 3u);  // CR kept the EPROM part
  }
  {
    PartBench b(2);
    b.keys.text("x");
    EXPECT_TRUE(b.run(Screen::Program));  // closed at once
    EXPECT_TRUE(b.device.calls.empty());
    EXPECT_EQ(b.device.buttonhits, 0);
  }
}

TEST(PartChoice, TheChoiceIsAskedOnlyForTypesWithBothParts) {
  PartBench b(2);
  b.keys.text("1");
  try {
    b.run(Screen::Program);
  } catch (...) {
  }
  PartBench shown(2);
  EXPECT_FALSE(shown.run(Screen::Program));
  EXPECT_EQ(shown.text(13, 41, 27), "Choose Rom Type(1/2/<CR>)? ");
  EXPECT_EQ(shown.text(14, 41, 27), std::string(27, '-'));
  EXPECT_EQ(shown.text(17, 41, 12), "<CR>.DEFAULT");
  PartBench eprom(1);
  eprom.keys.text("y");
  eprom.run(Screen::Program);
  EXPECT_EQ(eprom.ops().size(), 3u);  // an EPROM-only type: low and high verify
  EXPECT_EQ(eprom.text(13, 41, 26), "Ready to program (Y/<CR>)?");
}

TEST(PartChoice, VerifyOfBothPartsRestoresTheChoice) {
  PartBench b(2);
  b.desk.parts.Choice = 1;
  b.device.script(Op::Verify, {0, 256});
  b.keys.text("y");
  b.run(Screen::Verify);
  EXPECT_EQ(b.ops(), (Ops{{Op::Verify, device::Level{0}}, {Op::Verify, device::Level{2}}}));
  EXPECT_EQ(b.text(14, 41, 29), "Low voltage verifying now... ");
  EXPECT_EQ(b.text(15, 41, 28), "Error while accessing EPROM!");
  EXPECT_EQ(b.desk.parts.Choice, 1);
  EXPECT_EQ(b.margins, (std::vector<int>{0, 1}));

  PartBench ee(2);
  ee.device.script(Op::Verify, {256});
  ee.keys.text("y");
  ee.run(Screen::Verify);
  EXPECT_EQ(ee.text(14, 41, 24), "EEPROM Verifying now... ");
  EXPECT_EQ(ee.text(15, 41, 29), "Error while accessing EEPROM!");
}

TEST(PartChoice, WholeDeviceAutoRunsEachPartFromRow12EveryTime) {
  PartBench b(2);
  b.keys.text("yy");
  b.run(Screen::Auto);
  const Ops one{{Op::BlankFirst, {}}, {Op::Program, {}}, {Op::Verify, device::Level{0}},
                {Op::BlankSecond, {}}, {Op::Program, {}}, {Op::Verify, device::Level{2}}, {Op::Verify, device::Level{1}}};
  Ops twice = one;
  twice.insert(twice.end(), one.begin(), one.end());
  EXPECT_EQ(b.ops(), twice);
  EXPECT_EQ(b.text(12, 41, 11), "EEPROM part");
  EXPECT_EQ(b.attr(12, 41), 0x1F);
  EXPECT_EQ(b.text(13, 41, 22), "Blank checking now... ");
  EXPECT_EQ(b.text(14, 41, 4), "OK !");
  EXPECT_EQ(b.text(15, 41, 23), "Programming now... OK !");
  EXPECT_EQ(b.text(16, 41, 21), "Verifying now... OK !");
  EXPECT_EQ(b.text(17, 41, 10), "EPROM part");
  EXPECT_EQ(b.text(21, 41, 33), "Low voltage verifying now... OK !");
  EXPECT_EQ(b.text(22, 41, 34), "High voltage verifying now... OK !");
  EXPECT_EQ(b.desk.parts.Choice, 0);
}

TEST(PartChoice, AutoErasesANonBlankEepromPartAndNeverTheEpromPart) {
  PartBench b(2);
  b.device.script(Op::BlankFirst, {1});
  b.device.script(Op::BlankSecond, {1});
  b.keys.text("y");
  b.run(Screen::Auto);
  EXPECT_EQ(b.ops(), (Ops{{Op::BlankFirst, {}}, {Op::Erase, {}}, {Op::Program, {}},
                          {Op::Verify, device::Level{0}}, {Op::BlankSecond, {}}}));
  EXPECT_EQ(b.text(14, 41, 25), "Blank check error at 1234");
  EXPECT_EQ(b.attr(14, 41), 0x3F);  // still readable, no longer red
  EXPECT_EQ(b.text(15, 41, 19), "Erasing now... OK !");
  EXPECT_EQ(b.text(18, 41, 10), "EPROM part");
  EXPECT_EQ(b.text(20, 41, 25), "Blank check error at 1234");
  EXPECT_FALSE(b.programmer.led_on());

  PartBench eprom(1, 0, 0x200);
  eprom.device.script(Op::BlankSecond, {1});
  eprom.keys.text("y");
  eprom.run(Screen::Auto);
  EXPECT_EQ(eprom.text(12, 41, 10), "EPROM part");
  EXPECT_EQ(eprom.ops(), (Ops{{Op::BlankSecond, {}}}));
}

TEST(PartChoice, AFailingEepromStepLeavesItsErrorVisibleAndTheEpromPartRuns) {
  PartBench b(2);
  b.device.script(Op::Program, {2, 0});
  b.keys.text("y");
  b.run(Screen::Auto);
  EXPECT_EQ(b.text(15, 41, 19), "Programming now... ");
  EXPECT_EQ(b.text(16, 41, 22), "Program error at 1234 ");
  EXPECT_EQ(b.text(17, 41, 10), "EPROM part");  // the row after the error
  EXPECT_TRUE(b.programmer.led_on());  // the EPROM part ended well
}

TEST(PartChoice, EraseBlankChecksTheEepromPartAfterAGoodErase) {
  PartBench b(2);
  b.desk.parts.Choice = 1;
  b.device.script(Op::BlankFirst, {1});
  b.keys.text("y");
  b.run(Screen::Erase);
  EXPECT_EQ(b.ops(), (Ops{{Op::Erase, {}}, {Op::BlankFirst, {}}}));
  EXPECT_EQ(b.text(15, 41, 25), "Blank check error at 1234");
  EXPECT_EQ(b.margins, std::vector<int>{0});
  EXPECT_EQ(b.desk.parts.Choice, 1);

  PartBench failed(2);
  failed.device.script(Op::Erase, {2});
  failed.keys.text("y");
  failed.run(Screen::Erase);
  EXPECT_EQ(failed.ops(), (Ops{{Op::Erase, {}}}));
  EXPECT_EQ(failed.text(15, 41, 21), "Program error at 1234");
}

TEST(PartChoice, ReadRefreshesThePanelWhateverTheResultButNotAfterAWrongAdaptor) {
  for (int code : {0, 3}) {
    PartBench b(0);
    b.device.script(Op::Read, {code});
    b.keys.text("y");
    b.run(Screen::Read);
    EXPECT_EQ(b.panel_refreshes, std::vector<int>{1}) << code;
    EXPECT_EQ(b.text(12, 48, 19), "  READ to buffer : ");
  }
  PartBench wrong(0);
  wrong.device.pac = 1;
  wrong.keys.text("y");
  wrong.run(Screen::Read);
  EXPECT_TRUE(wrong.panel_refreshes.empty());
}

TEST(PartChoice, DisplayListsTheEepromPartAndTheEpromPartOnlyAfterAWholeListing) {
  PartBench b(2);
  b.zone = {0x13, 0x2F, 0x100};
  b.device.device_byte = [](std::uint32_t a) { return int(a & 0xFF); };
  b.keys.text("y ");
  EXPECT_TRUE(b.run(Screen::Display));
  EXPECT_EQ(b.device.read_parts, (std::vector<int>{0, 1}));
  EXPECT_EQ(b.device.read_ends, 2);
  ASSERT_EQ(b.device.read_addresses.size(), 64u);
  EXPECT_EQ(b.device.read_addresses.front(), 0x100u);  // the first line starts at the device start
  EXPECT_EQ(b.device.read_addresses[31], 0x11Fu);
  EXPECT_EQ(b.margins, (std::vector<int>{0, 1}));

  PartBench stopped(2);
  stopped.device.device_byte = [&](std::uint32_t a) {
    if (a == 0) stopped.keys.typed_ahead(kEsc);
    return 0x41;
  };
  stopped.keys.text("y");
  stopped.run(Screen::Display);
  EXPECT_EQ(stopped.device.read_parts, std::vector<int>{0});
}

TEST(PartChoice, DisplayLineFormAndTheNoAnswerMessage) {
  PartBench b(0);
  b.zone = {0x00, 0x0F, 0x2000};
  b.device.device_byte = [](std::uint32_t a) { return a == 0x2001 ? 0x41 : 0x00; };
  b.keys.text("y");
  EXPECT_FALSE(b.run(Screen::Display));  // waiting for the key after the listing
  EXPECT_EQ(b.row_text(0, 0, 29), "Press <ESC> to stop displaying");
  EXPECT_EQ(b.text(3, 0, 73), "2000  00 41 00 00 00 00 00 00 --00 00 00 00 00 00 00 00 .A.............. ");
  EXPECT_EQ(b.text(4, 0, 25), "Press any key to continue");

  PartBench silent(2);
  silent.device.read_begin_result = 256;
  silent.keys.text("y");
  silent.run(Screen::Display);
  EXPECT_EQ(silent.text(1, 0, 29), "Error while accessing EEPROM!");
  EXPECT_EQ(silent.device.read_parts, std::vector<int>{0});
}

TEST(PartChoice, CompareListsDifferencesOrShowsOk) {
  PartBench same(0);
  same.zone = {0, 0x1F, 0};
  same.device.device_byte = [](std::uint32_t) { return 0xFF; };
  same.keys.text("y");
  EXPECT_FALSE(same.run(Screen::Compare));  // back at the prompt
  EXPECT_EQ(same.text(12, 41, 16), "Comparing now...");
  EXPECT_EQ(same.text(13, 41, 5), " OK !");
  EXPECT_TRUE(same.programmer.led_on());

  PartBench differs(2);
  differs.zone = {0x10, 0x14, 0x10};
  differs.device.device_byte = [](std::uint32_t a) { return a == 0x11 || a >= 0x12 ? 0x00 : 0xFF; };
  differs.keys.text("y ");
  EXPECT_TRUE(differs.run(Screen::Compare));  // closed after the key
  EXPECT_EQ(differs.row_text(0, 0, 9), "Error at :");
  EXPECT_EQ(differs.row_text(2, 0, 31), std::string(32, '-'));
  EXPECT_EQ(differs.row_text(3, 0, 71),
            "00011:00 - (00011:FF) , 00012:00 - (00012:FF) , 00013:00 - (00013:FF) , ");
  EXPECT_EQ(differs.row_text(4, 0, 23), "00014:00 - (00014:FF) , ");
  EXPECT_EQ(differs.device.read_parts, std::vector<int>{0});  // the EPROM part is not compared
  EXPECT_GE(differs.keys.bells(), 3);

  PartBench silent(0);
  silent.device.device_byte = [](std::uint32_t) { return 256; };
  silent.keys.text("y");
  silent.run(Screen::Compare);
  EXPECT_EQ(silent.text(13, 41, 29), "Error while accessing Device!");
}

}  // namespace
