// The MACH 5 JEDEC file: the rows of each size class, the E field, the C field of the
// fuse checksum, the reader's fields and bounds, and a file through jedutil and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "jedutil_files.hpp"
#include "mach5/jedec.hpp"
#include "mach5_rig.hpp"

namespace {

using mach5_test::Fuses;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::vector<std::string> l_rows_from(const std::vector<std::string>& lines, const std::string& first) {
  std::vector<std::string> rows;
  bool on = false;
  for (const std::string& l : lines) {
    if (l.rfind(first, 0) == 0) on = true;
    if (on && l.rfind("L", 0) == 0) rows.push_back(l);
  }
  return rows;
}

TEST(Mach5Jedec, TheFileHasTheRowsOfItsSizeClass) {
  const mach5::Geometry g = mach5::geometry(0);
  Fuses f(g.fuse_total);
  f.bits().set(0, true);
  f.bits().set(g.electrical(1), true);
  const std::string text = mach5::jedec_text(0, f.bits());
  EXPECT_EQ(text.find("\x02\nMACH5-128/68\nFuse map produced by universal device programmer*\nQF41328*\nL00000 1000"), 0u);
  EXPECT_EQ(text.find('\r'), text.size() - 2);
  const std::vector<std::string> lines = lines_of(text);
  const std::vector<std::string> l3 = l_rows_from(lines, "L40552 ");
  ASSERT_EQ(l3.size(), 13u);
  EXPECT_EQ(l3[0], "L40552 00000000*");
  EXPECT_EQ(l3[1].substr(0, 7), "L40560 ");
  EXPECT_EQ(l3[1].size(), 7u + 64 + 1);
  EXPECT_EQ(l3[12].substr(0, 7), "L41264 ");
  // The E field: 2 and 16 in each of the 8 groups of 18, then the last fuse.
  const std::size_t e = text.find("\nE");
  ASSERT_NE(e, std::string::npos);
  const std::string field = text.substr(e + 1, text.find('*', e) - e);
  EXPECT_EQ(field.substr(0, 22), "E01\n 0000000000000000\n");
  EXPECT_EQ(std::count(field.begin(), field.end(), '\n'), 16);
  EXPECT_EQ(field.substr(field.size() - 4), "\n 0*");
  char c[16];
  std::snprintf(c, sizeof c, "\nC%04X*\n", unsigned(mach5::fuse_checksum(g, f.bits()) & 0xFFFF));
  EXPECT_NE(text.find(c), std::string::npos);

  const mach5::Geometry g320 = mach5::geometry(17);
  Fuses f320(g320.fuse_total);
  const std::vector<std::string> l320 = l_rows_from(lines_of(mach5::jedec_text(17, f320.bits())), "L101380 ");
  ASSERT_EQ(l320.size(), 37u);
  EXPECT_EQ(l320[0], "L101380 00000000*");
  EXPECT_EQ(l320[1].substr(0, 8), "L101388 ");
  EXPECT_EQ(l320[36], "L103628 " + std::string(40, '0') + "*");
  EXPECT_NE(mach5::jedec_text(17, f320.bits()).find("QF103668*"), std::string::npos);
}

TEST(Mach5Jedec, TheReaderTakesItsFieldsAndStoresNothingOutsideTheMap) {
  const mach5::Geometry g = mach5::geometry(0);
  struct Case {
    const char* text;
    std::vector<std::uint32_t> ones;
  };
  const std::uint32_t e0 = g.electrical_first();
  const std::vector<Case> cases{
      {"x*L1 0*L0003 1*", {3}},
      {"*E1\n 01*", {e0, e0 + 2}},
      {"*EH5A*", {e0 + 1, e0 + 3, e0 + 4, e0 + 6}},
      {"*L41472 11111*", {41472}},                 // fuses past the map are not stored
      {"*U11111111*L2 1*", {2}},                   // U read, no fuse changed
      {"L5 1*", {}},                               // before the first "*"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Fuses f(g.fuse_total + 64, 0xFF);
    mach5::read_jedec(0, c.text, f.bits());
    std::vector<std::uint32_t> ones;
    for (std::uint32_t n = 0; n < g.fuse_total; ++n)
      if (f.bits().get(n)) ones.push_back(n);
    EXPECT_EQ(ones, c.ones);
    for (std::uint32_t n = g.fuse_total; n < g.fuse_total + 64; ++n) ASSERT_TRUE(f.bits().get(n));
  }
  // F1 sets the fuses below QF; the electrical fuses keep their value; an E field longer
  // than the electrical fuses stores no bit past them.
  Fuses f(g.fuse_total + 8);
  mach5::read_jedec(0, "*F1*E" + std::string(g.efuses, '0') + "1111111*", f.bits());
  for (std::uint32_t n = 0; n < g.fuse_total + 8; ++n) ASSERT_EQ(f.bits().get(n), n < g.qf()) << n;
}

TEST(Mach5Jedec, ASavedFileLoadsBackToTheSameMap) {
  for (int type : {2, 12, 25}) {
    const mach5::Geometry g = mach5::geometry(type);
    Fuses f = mach5_test::random_fuses(g, unsigned(type));
    const std::string text = mach5::jedec_text(type, f.bits());
    Fuses back(g.fuse_total);
    mach5::read_jedec(type, text, back.bits());
    for (std::uint32_t n = 0; n < g.fuse_total; ++n) ASSERT_EQ(back.bits().get(n), f.bits().get(n)) << type << " " << n;
    EXPECT_EQ(mach5::jedec_text(type, back.bits()), text);
  }
}

// jedutil converts a random 41328-fuse binary to JEDEC; loaded, saved and converted back
// it gives the same fuses, and our checksum is jedutil's C.
TEST(Mach5Jedec, AFileJedutilMadeGoesThroughAndBack) {
  if (std::system("command -v jedutil >/dev/null 2>&1") != 0) GTEST_SKIP() << "jedutil is not installed";
  const mach5::Geometry g = mach5::geometry(0);
  std::vector<bool> fuses = jedutil_files::random_fuses(g.qf(), 7);
  for (std::uint32_t n = 0; n < g.qf(); ++n)
    if (mach5::excluded(g, n)) fuses[n] = false;
  const auto dir = std::filesystem::temp_directory_path() / ("mach5_jedutil_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "in.bin", std::ios::binary) << jedutil_files::fuse_binary(fuses);
  ASSERT_EQ(std::system(("jedutil -convert " + (dir / "in.bin").string() + " " + (dir / "in.jed").string() +
                         " >/dev/null 2>&1").c_str()), 0);
  std::ifstream in(dir / "in.jed", std::ios::binary);
  const std::string jed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Fuses f(g.fuse_total);
  mach5::read_jedec(0, jed, f.bits());
  char c[16];
  std::snprintf(c, sizeof c, "C%04X*", unsigned(mach5::fuse_checksum(g, f.bits()) & 0xFFFF));
  EXPECT_NE(jed.find(c), std::string::npos) << c;
  std::ofstream(dir / "out.jed", std::ios::binary) << mach5::jedec_text(0, f.bits());
  ASSERT_EQ(std::system(("jedutil -convert " + (dir / "out.jed").string() + " " + (dir / "out.bin").string() +
                         " >/dev/null 2>&1").c_str()), 0);
  std::ifstream out(dir / "out.bin", std::ios::binary);
  const std::string bin((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  EXPECT_EQ(jedutil_files::fuses_of_binary(bin), fuses);
  std::filesystem::remove_all(dir);
}

}  // namespace
