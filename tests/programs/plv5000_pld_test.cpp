// plv5000-pld whole on a simulated ATH 3000/L: a jedutil file programmed, verified, read
// back and saved (no STX: jedutil takes it once one is put in front); the security fuse
// and, with the service flag, the security bit blow and read; a failing word told by its
// fuse address.
#include <gtest/gtest.h>

#include "epld_fixture.hpp"
#include "sim/chips/cpld-jedec/atv5000.hpp"

namespace {

namespace keys = platform::keys;

struct Plv5000Run : epld_test::EpldRun<sim::chips::Atv5000Chip> {
  explicit Plv5000Run(const char* part) : EpldRun("plv5000-pld", 26592 / 8, sim::chips::make_atv5000, part) {}
  // The ATH 3000/L: ATMEL's type 2.
  void ath3000() { run.keys.text("T2\r"); }
};

TEST(Plv5000Program, AJedutilFileIsProgrammedVerifiedReadAndSavedBackEqual) {
  Plv5000Run e("ath3000");
  const std::vector<bool> fuses = jedutil_files::random_fuses(26592, 12);
  file_tools::Scratch made;
  made.write("in.bin", jedutil_files::fuse_binary(fuses));
  ASSERT_EQ(epld_test::jedutil(made, "in.bin", "in.jed"), "");
  e.run.dir.write("in.jed", made.read("in.jed"));
  e.ath3000();
  e.run.keys.text("2in.jed\r").key(keys::Esc).text("PY").key(keys::Esc);
  e.fill_with([](std::size_t) { return '\0'; });
  e.run.keys.text("RY").key(keys::Esc).text("3out.jed\r\rQ");
  e.run.start();
  const std::optional<std::string> saved = e.run.dir.read("out.jed");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->substr(0, 12), "ATH 3000/L\r\n");
  // The transmission sum then covers the STX too.
  std::string with_stx = "\x02" + *saved;
  const std::size_t etx = with_stx.find('\x03');
  ASSERT_NE(etx, std::string::npos);
  unsigned sum = 0;
  for (std::size_t i = 0; i <= etx; ++i) sum += std::uint8_t(with_stx[i]);
  char line[8];
  std::snprintf(line, sizeof line, "%04X\r\n", sum & 0xFFFF);
  with_stx.replace(etx + 1, std::string::npos, line);
  file_tools::Scratch back;
  back.write("out.jed", with_stx);
  ASSERT_EQ(epld_test::jedutil(back, "out.jed", "out.bin"), "");
  EXPECT_EQ(jedutil_files::fuses_of_binary(back.read("out.bin")), fuses);
  e.run.expect_latches_idle();
}

TEST(Plv5000Program, TheSecurityFuseAndWithTheServiceFlagTheSecurityBit) {
  Plv5000Run e("ath3000");
  e.ath3000();
  e.until_keys_run_out("SY");
  EXPECT_EQ(e.at(13, 41, 5), " OK !");

  Plv5000Run bit("ath3000");
  bit.ath3000();
  bit.run.keys.text("UIuIY").key(keys::Esc);
  bit.until_keys_run_out("HY");
  EXPECT_EQ(bit.at(13, 41, 19), "Security bit blow !");
}

// Side 0's array word (position 0, group 0, half 0) bit 0 is fuse 324 + 432 x 2.
TEST(Plv5000Program, AWordThatDoesNotProgramIsToldByItsFuseAddress) {
  const std::string part = "ath3000:blank+stuck=" + std::to_string(sim::chips::atv5000_word(0, 0, 0)) + ".0";
  Plv5000Run e(part.c_str());
  e.ath3000();
  e.fill_with([](std::size_t i) { return i == (324 + 864) / 8 ? char(1 << ((324 + 864) % 8)) : '\0'; });
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(14, 44, 12), "  Error at  ");
  EXPECT_EQ(e.at(17, 41, 24), "   Fuse  address :001188");
  e.run.expect_latches_idle();
}

}  // namespace
