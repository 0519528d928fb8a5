// plv2500-pld whole on a simulated ATV 2500: a random map programmed and verified, read
// back and saved in its own file form; a cell that never programs told by column and
// row; the retry statistics after U, I, u.
#include <gtest/gtest.h>

#include <random>

#include "epld_fixture.hpp"
#include "sim/chips/cpld-jedec/atv2500.hpp"

namespace {

struct Plv2500Run : epld_test::EpldRun<sim::chips::Atv2500Chip> {
  explicit Plv2500Run(const char* part) : EpldRun("plv2500-pld", 71648, sim::chips::make_atv2500, part) {}
};

std::vector<char> random_map(unsigned seed) {
  std::mt19937 r(seed);
  std::vector<char> map(71648);
  for (char& c : map) c = r() & 1 ? '1' : '0';
  return map;
}

TEST(Plv2500Program, ARandomMapIsProgrammedVerifiedReadAndSavedEqual) {
  Plv2500Run e("atv2500h");
  const std::vector<char> map = random_map(5);
  e.fill_with([&](std::size_t i) { return map[i]; });
  e.run.keys.text("PY");
  e.run.keys.key(platform::keys::Esc);
  e.run.keys.text("RY");
  e.run.keys.key(platform::keys::Esc);
  e.run.keys.text("3out.jed\r\rQ");
  e.run.start();
  const std::optional<std::string> saved = e.run.dir.read("out.jed");
  ASSERT_TRUE(saved);
  std::string read;
  for (std::size_t at = saved->find("\nL"); at != std::string::npos; at = saved->find("\nL", at + 1)) {
    const std::size_t digits = saved->find(' ', at) + 1;
    read += saved->substr(digits, saved->find('*', digits) - digits);
  }
  EXPECT_EQ(read, std::string(map.begin(), map.end()));
  e.run.expect_latches_idle();
}

TEST(Plv2500Program, ProgramShowsOkBelowEachStep) {
  Plv2500Run e("atv2500h");
  const std::vector<char> map = random_map(6);
  e.fill_with([&](std::size_t i) { return map[i]; });
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(e.at(15, 41, 6), " OK ! ");
}

// Fuse 172 x 52 + 7 is bit 10 of (column 7, block 0, half 1); its word's bit-0 fuse is
// that of line 398.
TEST(Plv2500Program, ACellThatNeverProgramsIsToldByColumnAndRow) {
  const std::string part = "atv2500h:blank+stuck=" + std::to_string(sim::chips::atv2500_word(7, 0, 1)) + ".10";
  Plv2500Run e(part.c_str());
  e.fill_with([](std::size_t i) { return i == 172 * 52 + 7 ? '1' : '0'; });
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(14, 44, 12), "  Error at  ");
  EXPECT_EQ(e.at(16, 41, 20), "   Column number :7 ");
  EXPECT_EQ(e.at(17, 41, 22), "   Row    number :398 ");
  EXPECT_EQ(e.at(19, 41, 23), "   Fuse  address :68463");
  e.run.expect_latches_idle();
}

TEST(Plv2500Program, TheServiceFlagShowsTheRetryStatistics) {
  Plv2500Run e("atv2500h:blank+pulses=3");
  e.fill_with([](std::size_t i) { return i < 172 ? '1' : '0'; });
  e.until_keys_run_out("UIuPY");
  EXPECT_EQ(e.at(20, 41, 36), "Retry times  : 003    Total : 000516");
  EXPECT_EQ(e.at(21, 41, 18), "Max times    : 003");
}

}  // namespace
