// Each set's result texts: where a result code is written, in which colours, and what
// the sequence does next.
#include <gtest/gtest.h>

#include "bench.hpp"

namespace {

using namespace ops_test;

// One run of the screen with the first scripted results; the screen is left at its
// next prompt.
struct Ran : Bench {
  Ran(const char* deliverable, Screen screen, Op op, std::initializer_list<int> codes,
      std::uint32_t address = 0x1234)
      : Bench(deliverable) {
    device.failing_address = address;
    device.script(op, codes);
    keys.text("y");
    run(screen);
  }
  int calls(Op op) const {
    int n = 0;
    for (const auto& c : device.calls) n += c.op == op;
    return n;
  }
};

struct TextCase {
  int code;
  std::string text;  // empty: nothing written
};

TEST(PartChoiceResults, MessageLineTextsAndCodesWithoutText) {
  const TextCase cases[] = {
      {0, "OK !"},
      {10, "OK !"},
      {12, "OK !"},
      {13, "OK !"},
      {14, "OK !"},
      {1, "Blank check error at 12345"},
      {2, "Program error at 12345"},
      {3, "Verify error at 12345"},
      {4, "User interrupts at 12345"},
      {5, "Error while accessing EEPROM!"},
      {6, "Error while accessing EPROM!"},
      {256, "Error while accessing Device!"},
      {7, ""},
      {9, ""},
      {11, ""},
      {15, ""},
      {255, ""},
  };
  for (const TextCase& c : cases) {
    Ran r("tms370-mcu", Screen::Program, Op::Program, {c.code}, 0x12345);
    const std::string shown = r.text(15, 41, 30);
    EXPECT_EQ(shown, c.text + std::string(30 - c.text.size(), ' ')) << c.code;
    const bool ok = c.text == "OK !";
    if (!c.text.empty()) {
      EXPECT_EQ(r.attr(15, 41), ok ? 0x3F : 0x4F) << c.code;
    }
    // An OK lights the LED with one BEL; an error text sounds errbeep; the rest is silent.
    // Only 0 goes on to the verify and its OK: every other code ends the sequence.
    EXPECT_EQ(r.keys.bells(), ok ? (c.code == 0 ? 2 : 1) : c.text.empty() ? 0 : 3) << c.code;
    EXPECT_EQ(r.calls(Op::Verify), c.code == 0 ? 1 : 0) << c.code;
  }
}

TEST(PofResults, RowResultTexts) {
  const TextCase cases[] = {
      {0, " OK ! "}, {1, "ID code ERROR !"}, {3, "Blank check ERROR ! at -2"}, {5, "ERROR at row -2 !"}};
  for (const TextCase& c : cases) {
    Ran r("epm7032-cpld", Screen::Program, Op::Program, {c.code}, 0x1FFFE);
    EXPECT_EQ(r.text(13, 41, int(c.text.size()) + 1), c.text + " ") << c.code;
    EXPECT_EQ(r.calls(Op::Verify), c.code == 0 ? 1 : 0) << c.code;
  }
  Ran r("epm7032-cpld", Screen::Program, Op::Program, {7}, 0x1234);
  EXPECT_EQ(r.text(13, 41, 20), "ERROR at row 4660 ! ");
  EXPECT_EQ(r.attr(13, 59), 0x4F);
  EXPECT_EQ(r.attr(13, 60), 0x3F);
}

TEST(PofResults, AutoWithAnIdMismatchAtTheSecurityBlow) {
  Ran r("epm7032-cpld", Screen::Auto, Op::Security, {1});
  EXPECT_EQ(r.text(18, 41, 27), "Security fuse blow now ... ");
  EXPECT_EQ(r.text(19, 41, 15), "ID code ERROR !");
  EXPECT_FALSE(r.programmer.led_on());
  Ran ok("epm7032-cpld", Screen::Auto, Op::Security, {0});
  EXPECT_EQ(ok.text(19, 41, 5), " OK !");
  EXPECT_TRUE(ok.programmer.led_on());
}

TEST(Max7000EResults, VerifyTextsAndTheDeviceMessagesOnRow22) {
  {
    Ran r("epm7128e-7160e", Screen::Verify, Op::Verify, {0});
    EXPECT_EQ(r.text(14, 41, 11), "Verify ok !");
    EXPECT_TRUE(r.programmer.led_on());
  }
  {
    Ran r("epm7128e-7160e", Screen::Verify, Op::Verify, {1});
    EXPECT_EQ(r.text(14, 41, 23), "Verify error ! at 1234 ");
    EXPECT_EQ(r.attr(14, 63), 0x4F);
    EXPECT_EQ(r.attr(14, 64), 0x3F);
  }
  {
    Ran r("epm7128e-7160e", Screen::Verify, Op::Verify, {2});
    EXPECT_EQ(r.text(22, 41, 18), " incorrect Device ");
    EXPECT_EQ(r.text(14, 41, 10), std::string(10, ' '));
    EXPECT_EQ(r.keys.bells(), 3);
  }
  {
    Ran r("epm7128e-7160e", Screen::Verify, Op::Verify, {3});
    EXPECT_EQ(r.text(22, 41, 28), " The POF file isn't correct.");
    EXPECT_EQ(r.attr(22, 68), 0x4F);
  }
  {
    Ran r("epm7128e-7160e", Screen::Verify, Op::Verify, {4});
    EXPECT_EQ(r.text(22, 41, 34), " Tpg code 0: no programming pulse ");
    EXPECT_EQ(r.attr(22, 74), 0x4F);
    EXPECT_EQ(r.text(14, 41, 10), std::string(10, ' '));
  }
  {
    Ran r("epm7128e-7160e", Screen::Verify, Op::Verify, {5});
    EXPECT_EQ(r.text(14, 41, 20), std::string(20, ' '));
    EXPECT_EQ(r.text(22, 41, 20), std::string(20, ' '));
    EXPECT_EQ(r.keys.bells(), 0);
  }
}

TEST(Max7000EResults, SecurityIdMismatchIsToldOnRow22NotBelowTheStep) {
  Ran r("epm7192e-7256e", Screen::Security, Op::Security, {2});
  EXPECT_EQ(r.text(22, 41, 18), " incorrect Device ");
  EXPECT_EQ(r.text(14, 41, 10), std::string(10, ' '));
  Ran failed("epm7192e-7256e", Screen::Security, Op::Security, {1});
  EXPECT_EQ(failed.text(14, 41, 10), " failed ! ");
  EXPECT_EQ(failed.attr(14, 50), 0x4F);
}

TEST(Max7000EResults, ReadSetsTheZoneEndAndRefreshesThePanelWhateverTheResult) {
  for (int code : {0, 1, 2}) {
    Ran r("epm7128e-7160e", Screen::Read, Op::Read, {code});
    EXPECT_EQ(r.calls(Op::ZoneEnd), 1) << code;
    EXPECT_EQ(r.panel_refreshes, std::vector<int>{1}) << code;
    EXPECT_EQ(r.device.operations().at(0).argument, device::OpArgument{device::Image{1}});  // into the buffer
  }
  Bench wrong("epm7128e-7160e");
  wrong.device.pac = 1;
  wrong.keys.text("y");
  wrong.run(Screen::Read);
  EXPECT_TRUE(wrong.panel_refreshes.empty());
}

TEST(GangResults, ProgramStopsOnlyWhenTheDeviceCheckFailed) {
  Ran check("gal16v8-pld", Screen::Program, Op::Program, {2});
  EXPECT_EQ(check.calls(Op::Verify), 0);
  EXPECT_EQ(check.keys.bells(), 3);
  Ran socket("gal16v8-pld", Screen::Program, Op::Program, {3});
  EXPECT_EQ(socket.calls(Op::Verify), 1);  // the verify reports the sockets
  EXPECT_TRUE(socket.programmer.led_on());
  Ran verify("gal16v8-pld", Screen::Program, Op::Verify, {3});
  EXPECT_EQ(verify.keys.bells(), 3);
  EXPECT_FALSE(verify.programmer.led_on());
  // Each operation is given its row; the buffer's extra rows go to the work buffer
  // before the program and after the verify.
  std::vector<std::pair<Op, device::OpArgument>> calls;
  for (const auto& c : socket.device.calls) calls.push_back({c.op, c.argument});
  const std::vector<std::pair<Op, device::OpArgument>> expected{
      {Op::ToWork, {}}, {Op::Program, device::SocketRow{14}}, {Op::Verify, device::SocketRow{15}}, {Op::ToWork, {}}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(socket.text(13, 1, 11), "Algorithm: ");
  EXPECT_EQ(socket.text(12, 65, 9), "TEXTOOL 1");
  EXPECT_EQ(socket.text(12, 14, 9), "TEXTOOL 4");
  EXPECT_EQ(socket.text(11, 1, 26), "Ready to program (Y/<CR>)?");
}

TEST(GangResults, ReadShowsOkForTheFirstSocketAndRefreshesThePanel) {
  Ran ok("gal16v8-pld", Screen::Read, Op::Read, {0});
  EXPECT_EQ(ok.text(14, 67, 4), " OK ");
  EXPECT_EQ(ok.text(12, 48, 9), std::string(9, ' '));  // only socket 1's header
  EXPECT_EQ(ok.panel_refreshes, std::vector<int>{1});
  EXPECT_TRUE(ok.programmer.led_on());
  Ran failed("gal16v8-pld", Screen::Read, Op::Read, {1});
  EXPECT_TRUE(failed.panel_refreshes.empty());
  EXPECT_EQ(failed.keys.bells(), 3);
}

TEST(FuseMapResults, OpResultMsg) {
  const TextCase cases[] = {{0, "  Ok"}, {1, ""}, {2, ""}, {3, "failed !"}, {4, ""}};
  for (const TextCase& c : cases) {
    Ran r("lsi1000-cpld", Screen::Blank, Op::Blank, {c.code});
    EXPECT_EQ(r.text(13, 41, 9), c.text + std::string(9 - c.text.size(), ' ')) << c.code;
    EXPECT_EQ(r.keys.bells(), c.code == 0 ? 1 : c.code == 2 ? 0 : 3) << c.code;
  }
  Ran r("lsi1000-cpld", Screen::Blank, Op::Blank, {5});
  ASSERT_EQ(r.device.reports.size(), 1u);
  EXPECT_EQ(r.device.reports[0].row, 13);
  EXPECT_EQ(r.device.reports[0].column, 41);
  EXPECT_EQ(r.device.reports[0].code, 5);
}

TEST(FuseMapResults, LsiEraseBlankChecksUnlessTheEraseWasRefused) {
  Ran refused("lsi1000-cpld", Screen::Erase, Op::Erase, {1});
  EXPECT_EQ(refused.calls(Op::Blank), 0);
  EXPECT_EQ(refused.keys.bells(), 3);
  Ran erased("lsi1000-cpld", Screen::Erase, Op::Erase, {0});
  EXPECT_EQ(erased.calls(Op::Blank), 1);
  EXPECT_EQ(erased.text(13, 41, 4), "  Ok");
}

TEST(FuseMapResults, PmlFailuresGoToTheDeviceReporterAndAReadFailureIsNotOk) {
  Ran program("pml2852-pld", Screen::Program, Op::Verify, {6});
  ASSERT_EQ(program.device.reports.size(), 1u);
  EXPECT_EQ(program.device.reports[0].row, 15);
  EXPECT_EQ(program.device.reports[0].code, 6);
  EXPECT_EQ(program.text(13, 41, 4), "  OK");
  EXPECT_FALSE(program.programmer.led_on());

  Ran read("pml2852-pld", Screen::Read, Op::Read, {1});
  EXPECT_EQ(read.text(13, 41, 4), "    ");
  EXPECT_EQ(read.device.reports.size(), 1u);
  EXPECT_TRUE(read.panel_refreshes.empty());
}

TEST(FuseMapResults, PmlAutoGoesOnAfterABadScanAndBlowsOnlyForTheFirstType) {
  for (int type : {0, 1}) {
    Bench b("pml2852-pld");
    b.typno = type;
    b.device.script(Op::Scan, {1});
    b.keys.text("y");
    b.run(Screen::Auto);
    EXPECT_EQ(b.text(15, 41, 19), " This chip is bad. ");
    EXPECT_EQ(b.attr(15, 59), 0x4F);
    std::vector<Op> ops;
    for (const auto& c : b.device.operations()) ops.push_back(c.op);
    std::vector<Op> expected{Op::Blank, Op::Scan, Op::Program, Op::Verify};
    if (type == 0) expected.push_back(Op::Security);
    EXPECT_EQ(ops, expected) << type;
    EXPECT_TRUE(b.programmer.led_on());
  }
}

TEST(FuseMapResults, PmlBlankCheckRunsTheScanTestBelowItsResult) {
  struct Case {
    const char* deliverable;
    int blank_code, scan_row;
  };
  for (const Case& c : {Case{"pml2852-pld", 0, 14}, Case{"pml2552-pld", 0, 14}, Case{"pml2852-pld", 1, 17},
                        Case{"pml2552-pld", 1, 16}}) {
    Ran r(c.deliverable, Screen::Blank, Op::Blank, {c.blank_code});
    EXPECT_EQ(r.calls(Op::Scan), 1) << c.deliverable;
    EXPECT_EQ(r.text(12, 41, 32), "Blank checking all fuses now... ") << c.deliverable;
    if (c.blank_code == 0) EXPECT_EQ(r.text(13, 41, 4), "  OK") << c.deliverable;
    else EXPECT_EQ(r.device.reports.at(0).row, 13) << c.deliverable;
    EXPECT_EQ(r.text(c.scan_row, 41, 26), "Scan checking chip now... ") << c.deliverable;
    EXPECT_EQ(r.text(c.scan_row + 1, 41, 4), "  OK") << c.deliverable;
  }
  Ran bad("pml2852-pld", Screen::Blank, Op::Scan, {1});
  EXPECT_EQ(bad.text(15, 41, 19), " This chip is bad. ");
  EXPECT_EQ(bad.attr(15, 59), 0x4F);
}

TEST(FuseMapResults, LineFeedAsksAgainAtThePml2552Prompt) {
  Bench b("pml2552-pld");
  b.keys.key(kLf);
  EXPECT_FALSE(b.run(Screen::Verify));
  EXPECT_TRUE(b.device.calls.empty());
}

TEST(FuseMapResults, Cy7c330ReadReportsItsRealResult) {
  Ran r("cy7c330-pld", Screen::Read, Op::Read, {3});
  ASSERT_EQ(r.device.reports.size(), 1u);
  EXPECT_EQ(r.device.reports[0].code, 3);
  EXPECT_TRUE(r.panel_refreshes.empty());
  EXPECT_EQ(r.text(11, 41, 25), "Ready to read (Y/<CR>)?  ");
}

TEST(McuResults, Upd71p301TextsAndTheirColouredWidths) {
  Ran ok("upd71p301-mcu", Screen::Program, Op::Program, {0});
  EXPECT_EQ(ok.text(13, 41, 6), " OK ! ");
  EXPECT_EQ(ok.text(15, 41, 6), " OK ! ");
  EXPECT_TRUE(ok.programmer.led_on());
  Ran program("upd71p301-mcu", Screen::Program, Op::Program, {1}, 0x5ABCD);
  EXPECT_EQ(program.text(13, 41, 24), "Program error ! at ABCD ");
  EXPECT_EQ(program.attr(13, 64), 0x4F);
  EXPECT_EQ(program.attr(13, 65), 0x3F);
  Ran verify("upd71p301-mcu", Screen::Program, Op::Verify, {1});
  EXPECT_EQ(verify.text(15, 41, 21), "Verify error at 1234 ");
  EXPECT_EQ(verify.attr(15, 61), 0x4F);
}

TEST(McuResults, Upd71p301ReadFailureIsToldAndLeavesThePanel) {
  Ran failed("upd71p301-mcu", Screen::Read, Op::Read, {1});
  EXPECT_EQ(failed.text(13, 41, 11), "Read error ");
  EXPECT_TRUE(failed.panel_refreshes.empty());
  Ran ok("upd71p301-mcu", Screen::Read, Op::Read, {0});
  EXPECT_EQ(ok.text(13, 41, 6), " OK ! ");
  EXPECT_EQ(ok.panel_refreshes, std::vector<int>{1});
}

TEST(McuResults, Cop87lRedrawsItsPanelsExceptAfterAFailedVerify) {
  Ran ok("cop87l-mcu", Screen::Program, Op::Program, {0});
  EXPECT_EQ(ok.text(15, 41, 10), "Program ok");
  EXPECT_EQ(ok.text(17, 41, 9), "Verify ok");
  EXPECT_EQ(ok.status_redraws, 1);
  EXPECT_EQ(ok.panel_refreshes, std::vector<int>{1});
  Ran program("cop87l-mcu", Screen::Program, Op::Program, {1});
  EXPECT_EQ(program.text(15, 41, 23), "Program error ! at 1234");
  EXPECT_EQ(program.panel_refreshes, std::vector<int>{1});
  Ran verify("cop87l-mcu", Screen::Program, Op::Verify, {1});
  EXPECT_EQ(verify.text(17, 41, 20), "Verify error at 1234");
  EXPECT_TRUE(verify.panel_refreshes.empty());
}

TEST(McuResults, Cop87lSizeReadEndsTheZone) {
  Bench b("cop87l-mcu");
  std::uint32_t end = 0;
  b.desk.set_device_end = [&](std::uint32_t e) { end = e; };
  b.device.script(Op::SizeRead, {4096});
  b.keys.text("y");
  b.run(Screen::Verify);
  EXPECT_EQ(b.text(13, 41, 28), "READ EPROM SIZE : 4 K EPROM ");
  EXPECT_EQ(end, 4095u);
}

TEST(McuResults, Z86e40ReadRefreshesThePanelAfterEitherResult) {
  Ran ok("z86e40-mcu", Screen::Read, Op::Read, {0});
  EXPECT_EQ(ok.text(14, 41, 7), "Read ok");
  EXPECT_EQ(ok.panel_refreshes, std::vector<int>{1});
  Ran failed("z86e40-mcu", Screen::Read, Op::Read, {2});
  EXPECT_EQ(failed.text(14, 41, 11), "Read error ");
  EXPECT_EQ(failed.attr(14, 51), 0x4F);
  EXPECT_EQ(failed.panel_refreshes, std::vector<int>{1});
}

TEST(McuResults, Z86e40LockBitIsProgrammedWithOne) {
  Ran r("z86e40-mcu", Screen::LockBit, Op::Security, {0});
  ASSERT_EQ(r.device.operations().size(), 1u);
  EXPECT_EQ(r.device.operations()[0].argument, device::OpArgument{device::Selector{1}});
  EXPECT_EQ(r.text(13, 41, 18), "Programming now...");
  EXPECT_EQ(r.text(14, 41, 2), "ok");
  EXPECT_TRUE(r.programmer.led_on());
}

// 68hc811-mcu's program screen: a link failure in 4Fh, F0h on a monochrome screen, on the
// program's row and on the verify's.
TEST(Hc811Results, LinkFailureOfTheProgramScreenInItsOwnMonochromeAttribute) {
  for (const bool mono : {false, true}) {
    for (const auto& [op, row] : {std::pair{Op::Program, 13}, std::pair{Op::Verify, 15}}) {
      BenchOptions options;
      options.monochrome = mono;
      Bench b("68hc811-mcu", options);
      b.device.script(op, {2});
      b.keys.text("y");
      b.run(Screen::Program);
      EXPECT_EQ(b.text(row, 41, 25), "ERROR, PLEASE TRY AGAIN. ") << row;
      EXPECT_EQ(b.attr(row, 41), mono ? 0xF0 : 0x4F) << row;
    }
  }
}

}  // namespace
