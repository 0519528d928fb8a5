// The gang report: every socket's texts under its TEXTOOL heading, at the columns the
// gang screens give (socket s at 65 - 17 s).
#include "operations/gang_report.hpp"

#include <gtest/gtest.h>

#include "bench.hpp"

namespace {

using ops_test::Bench;

TEST(GangReport, EachSocketsTextsSitUnderItsHeading) {
  Bench b("gal16v8-pld");
  operations::GangReport report(b.console, 15);
  report.headings(4);
  // Sockets 0 and 2 pass, 1 and 3 are refused or fail.
  for (int s = 0; s < 4; ++s) {
    if (s % 2) {
      report.refused(s, "Device error");
      report.failed(s);
    } else {
      report.accepted(s, "Algo=2");
      report.ok(s);
    }
  }
  struct Text {
    int row, column;  // for socket 0; 17 columns further left each socket
    const char* text;
    std::uint8_t attr;
    bool passes;
  } const texts[] = {
      {12, 65, "TEXTOOL ", 0x3F, true}, {12, 65, "TEXTOOL ", 0x3F, false},
      {13, 66, "Algo=2", 0x3F, true},   {13, 64, "Device error", 0x4F, false},
      {15, 67, " OK ", 0x3F, true},     {15, 65, "failed !", 0x4F, false},
  };
  for (int s = 0; s < 4; ++s)
    for (const Text& t : texts) {
      if (t.passes == (s % 2 == 1)) continue;
      const int column = t.column - 17 * s;
      EXPECT_EQ(b.text(t.row, column, int(std::string(t.text).size())), t.text) << s << " " << t.row;
      EXPECT_EQ(b.attr(t.row, column), t.attr) << s << " " << t.row;
    }
  EXPECT_EQ(b.text(12, 14, 9), "TEXTOOL 4");
  EXPECT_EQ(b.text(13, 1, 11), "Algorithm: ");
}

TEST(GangReport, ErrorBoxIsPaintedFromThreeColumnsLeftOfTheHeading) {
  Bench b("gal16v8-pld");
  operations::GangReport report(b.console, 16);
  report.error_box(1, {13, 2, {" Error at: ", "UES fuse of ", " BIT NO.9 "}});
  const int c = 45;  // TEXTOOL 2
  EXPECT_EQ(b.text(16, c + 2, 11), " Error at: ");
  EXPECT_EQ(b.text(17, c + 2, 12), "UES fuse of ");
  EXPECT_EQ(b.text(18, c + 2, 10), " BIT NO.9 ");
  for (int row = 16; row <= 18; ++row) {
    EXPECT_EQ(b.attr(row, c), 0x4F) << row;
    EXPECT_EQ(b.attr(row, c + 13), 0x4F) << row;
    EXPECT_NE(b.attr(row, c + 14), 0x4F) << row;
    EXPECT_NE(b.attr(row, c - 1), 0x4F) << row;
  }
  EXPECT_NE(b.attr(19, c), 0x4F) << "as many rows as lines";
  report.error_box(3, {});
  EXPECT_NE(b.attr(16, 11), 0x4F) << "an empty box draws nothing";
}

TEST(GangReport, StopMessageOnRow22AndTheReadsHeadingAlone) {
  Bench b("gal16v8-pld");
  operations::GangReport report(b.console, 14);
  report.stopped("Algorithm different ! Can't continue.");
  EXPECT_EQ(b.text(22, 1, 37), "Algorithm different ! Can't continue.");
  EXPECT_EQ(b.attr(22, 1), 0x4F);
  report.headings(1);
  EXPECT_EQ(b.text(12, 65, 9), "TEXTOOL 1");
  EXPECT_EQ(b.text(12, 48, 9), std::string(9, ' '));
}

}  // namespace
