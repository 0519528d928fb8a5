// eps464-pld whole on a simulated EPS464: a POF file loaded, programmed, read back and
// saved unchanged; the result lines; the engineering mode's ID lines and Vmarg level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eps464/types.hpp"
#include "frame_fixture.hpp"
#include "socket_run.hpp"
#include "sim/chips/cpld-pof/eps464.hpp"
#include "tag7_cells.hpp"

namespace {


std::string pof_file(unsigned seed) {
  return tag7_cells::pof_file(eps464::packet_layout(eps464::eps464_type()), "EPS464", seed);
}

// Files compared byte for byte, told by their first difference.
void expect_same_file(const std::string& saved, const std::string& file) {
  ASSERT_EQ(saved.size(), file.size());
  const auto diff = std::mismatch(saved.begin(), saved.end(), file.begin());
  EXPECT_TRUE(diff.first == saved.end()) << "first difference at " << (diff.first - saved.begin());
}

struct Eps464Run : frame_test::SocketRun<sim::chips::Eps464Chip> {
  explicit Eps464Run(const char* part) : SocketRun("eps464-pld", part, sim::chips::make_eps464_chip) {}
};

// The load screen's and the panel's end address; program and verify, read back, save: the file comes
// back as it was.
TEST(Eps464Program, PofFileRoundTrip) {
  const std::string file = pof_file(5);
  ASSERT_EQ(file.size(), 13210u);
  Eps464Run load("eps464");
  load.run.dir.write("in.pof", file);
  load.run.keys.text("2in.pof\r");
  load.go();
  EXPECT_EQ(load.at(17, 41, 24), "Ok !   END ADDR. : 03399");
  EXPECT_EQ(load.at(5, 41, 24), "       end   addr.: 3399");

  Eps464Run m("eps464");
  m.run.dir.write("in.pof", file);
  m.run.keys.text("2in.pof\r\rPY");
  m.go();
  frame_test::expect_program_and_verify_passed(m);
  EXPECT_EQ(m.view->cell(0, 0), std::uint8_t(file[64]));
  EXPECT_EQ(m.view->cell(39, 255), std::uint8_t(file[64 + 40 * 256 - 1]));
}

// A programmed part read into the empty image of a fresh start saves as its file.
TEST(Eps464Program, ReadBackSavesTheFile) {
  const std::string file = pof_file(8);
  Eps464Run m("eps464");
  console::Buffer b(std::vector<std::uint8_t>(file.begin(), file.end()), {0x2000, 0});
  max5000::walk_cells(b, [&](const max5000::Cell& c) {
    m.view->set_cell(c.column, c.row, std::uint8_t(max5000::cell_value(b, c)));
    return true;
  });
  m.run.keys.text("RY\r3out.pof\r\r");
  m.go();
  expect_same_file(m.run.dir.read("out.pof").value_or(""), file);
}

// The empty image's DATA sum is the type's offset.
TEST(Eps464Program, EmptyImageDataSum) {
  Eps464Run m("eps464");
  m.go();
  EXPECT_EQ(m.at(7, 41, 34), " DATA  Check Sum  : 0078  (DEVICE)");
}

// A part of another revision, and a cell that never takes, on the result line.
TEST(Eps464Program, ResultLines) {
  Eps464Run wrong("eps464+id=7");
  wrong.run.keys.text("BY");
  wrong.go();
  EXPECT_EQ(wrong.at(13, 41, 15), "ID code ERROR !");
  Eps464Run stuck("eps464+stuck=0.0");
  stuck.run.dir.write("in.pof", pof_file(6).replace(64, 1, 1, char(0x81)));
  stuck.run.keys.text("2in.pof\r\rPY");
  stuck.go();
  EXPECT_EQ(stuck.at(13, 41, 15), "ERROR at 0040 !");
  stuck.run.expect_unpowered();
}

}  // namespace
