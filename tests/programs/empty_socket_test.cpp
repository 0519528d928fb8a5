// Every program's blank check of an empty socket, at the row and column of its result.
// A program that tells the socket is empty (by the part's identity, an answer it never
// gets or an erased value an absent part cannot show) refuses it with its own text; one
// that cannot reads the absent part as blank, and the README's "What it does not do"
// says so.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame_fixture.hpp"

namespace {

// The bullets of the README's "What it does not do".
std::vector<std::string> limits() {
  std::vector<std::string> bullets;
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  if (!source) return bullets;
  std::ifstream in(std::string(source) + "/README.md");
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  const std::size_t from = text.find("## What it does not do");
  if (from == std::string::npos) return bullets;
  const std::size_t to = text.find("\n## ", from + 1);
  std::istringstream section(text.substr(from, to - from));
  for (std::string line; std::getline(section, line);) {
    if (line.rfind("- ", 0) == 0)
      bullets.push_back(line);
    else if (!bullets.empty())
      bullets.back() += " " + line;
  }
  return bullets;
}

bool told_empty(const std::vector<std::string>& bullets, const std::string& program) {
  for (const std::string& b : bullets) {
    // The words of a bullet run over its lines.
    std::string flat;
    for (char c : b) {
      if (c == ' ' && !flat.empty() && flat.back() == ' ') continue;
      flat += c;
    }
    if (flat.find("`" + program + "`") != std::string::npos &&
        (flat.find("empty socket") != std::string::npos || flat.find("socket may be empty") != std::string::npos))
      return true;
  }
  return false;
}

TEST(EmptySocket, BlankCheckRefusesItOrTheReadmeSaysItReadsBlank) {
  struct Case {
    const char* program;
    int row, column;
    const char* text;
    bool reads_blank;
    const char* chip = "none";  // the socket as DEVPROG_SIM_CHIP describes it
    const char* keys = "BY";
  } cases[] = {
      {"27c160-eprom", 13, 41, "Blank check OK!", true},
      {"27c512-gang", 14, 41, " # 1  OK", true},
      {"27c800-eprom", 13, 41, " No1: Blank check OK !", true},
      {"68hc811-mcu", 13, 41, "ERROR, PLEASE TRY AGAIN.", false},
      {"82hs-prom", 13, 41, "Blank check ok", true},
      {"8748-mcu", 15, 41, "Socket1: Blank check error at 0000", false},
      {"87c196-mcu", 14, 41, "Blank check ok", true},
      {"87c51-mcu", 14, 41, " 1 -- Blank check ok", true},
      {"87c751-mcu", 14, 41, "Blank check ok", true},
      {"97c100-mcu", 22, 41, " incorrect Device", false},
      {"atf1500-cpld", 13, 41, "Signature FFFFh: socket may be empty", false},
      {"atf22v10-pld", 13, 41, "Electronic ID error!", false},
      {"cdp18u42-prom", 13, 41, "Blank check error at 0000", false},
      {"cop87l-mcu", 15, 41, "Blank check ok", true},
      {"cop8sa-mcu", 15, 41, "  ID CODE ERROR", false},
      {"cpld-mach5", 13, 41, "ID Error !", false},
      {"cpld-xc9500", 22, 41, "incorrect Device !", false},
      {"cy7c27x-prom", 13, 41, "Blank check error at 0000", false},
      {"cy7c330-pld", 13, 41, "Ok", true},
      {"cy7c361-pld", 13, 41, "Security fuse has been programmed !", false},
      {"cy7c370-cpld", 13, 41, "ID error", false},
      {"eeprom-28c256", 14, 41, "#1       OK", true},
      {"ep1210-epld", 13, 41, "  Error at", false},
      {"ep1810-epld", 13, 41, "  Error at", false},
      {"ep324-epld", 22, 41, " incorrect Device", false},
      {"epm7000-cpld", 13, 41, "ID code ERROR !", false},
      {"epm7032-cpld", 13, 41, "ID code ERROR !", false},
      {"epm7128e-7160e", 22, 41, " incorrect Device", false},
      {"epm7192e-7256e", 22, 41, " incorrect Device", false},
      {"eprom-27c512", 13, 41, "#1 Blank check OK !", true},
      {"eprom-32pin", 13, 41, "#1 OK", true},
      {"eprom-emulator", 13, 41, " OK !", true},
      {"eprom16-40pin", 14, 41, " No1: Blank check OK !", true},
      {"eps464-pld", 13, 41, "ID code ERROR !", false},
      {"epx780-cpld", 22, 41, " incorrect Device", false},
      {"flash-28f400", 13, 41, " OK !", true},
      {"flash-29f1610", 13, 41, " OK !", true},
      {"gal16v8-pld", 13, 1, "Algorithm:  Device error", false},
      {"gal20v8-pld", 13, 1, "Algorithm:  Device error", false},
      {"gal22v10-pld", 13, 1, "Algorithm:    ID error", false},
      {"gal26cv12-pld", 22, 41, "Manufacturer's ID & Device error", false},
      {"h8-otp-mcu", 13, 41, " OK !", true},
      {"hc705b5-mcu", 14, 41, "Load data error ! at 0000", false},
      {"hc705bd3-mcu", 14, 41, "Load data error ! at 4000", false},
      {"hc705c-mcu", 14, 41, "SEC bit maybe set already !", false},
      {"hc705k1-mcu", 14, 41, "Load data error ! at 0100", false},
      {"hc705l-mcu", 14, 41, "Blank error !", false},
      {"hc705sr3-mcu", 14, 41, "Blank error !", false},
      {"hc711-mcu", 13, 41, "ERROR, PLEASE TRY AGAIN.", false},
      {"hc711g5-mcu", 14, 41, "Blank check ok !", true},
      {"hd4074-mcu", 13, 41, " OK !", true},
      {"hd4074418-mcu", 13, 41, " OK !", true},
      {"hd63701-mcu", 14, 41, "Blank check ok", true},
      {"hd647180-mcu", 13, 41, " OK !", true},
      {"hd6475208-mcu", 13, 41, " OK !", true},
      {"lsi1000-cpld", 22, 41, "Algorithm code Error", false},
      {"lsi2000-cpld", 22, 41, "Algorithm code Error", false},
      {"lsi3000-cpld", 22, 41, "Algorithm code Error", false},
      {"m34250-mcu", 14, 41, "Blank check ok", true},
      {"mach-cpld", 13, 41, "ID Error !", false},
      {"mapl-pld", 22, 41, "Manufacturer's ID & Device error", false},
      {"max5000-cpld", 13, 41, "ID code ERROR !", false},
      {"mb7100-prom", 13, 41, "Blank check error at 0000", false},
      {"mc68701-mcu", 14, 41, "Device error", false},
      {"mc68705-mcu", 14, 41, "Blank check error !", false},
      {"mcu-87c552", 14, 41, "Blank check ok", true},
      {"memory-card", 14, 40, "Blank check ok", true, "card:-"},
      {"memory-card", 14, 40, "Device Write protected !", true, "card:-", "PY"},
      {"pal16l8d-pal", 13, 41, "  Error at", false},
      {"palce16v8-pld", 13, 1, "Algorithm:  Device error", false},
      {"palce20v8-pld", 13, 1, "Algorithm:  Device error", false},
      {"peel18cv8", 16, 3, "OK !", true},
      {"peel22cv10", 16, 3, "Blank OK .", true},
      {"phd48n22-pld", 13, 41, "  Error at", false},
      {"pic-17c75x", 14, 41, "Blank check ok", true},
      {"pic12c5xx-mcu", 15, 41, "OK !", true},
      {"pic16-mcu", 14, 41, "Blank check ok", true},
      {"pic17c4x-mcu", 14, 41, "Blank check ok !", true},
      {"plhs473-pla", 13, 41, "  Ok", true},
      {"pls100-fpla", 13, 41, "  Error at polarity fuse of", false},
      {"pls105-fpls", 13, 41, " Error at", false},
      {"plsi-cpld", 13, 41, "Device ID or Insertion Error!", false},
      {"plv2500-pld", 13, 41, " OK !", true},
      {"plv5000-pld", 13, 41, " OK !", true},
      {"pml2552-pld", 15, 41, " This chip is bad.", false},
      {"pml2852-pld", 15, 41, " This chip is bad.", false},
      {"psd3xx-periph", 14, 41, "EPROM Blank check.............. [ OK ]", true},
      {"psd4xx-periph", 14, 41, "Device Failed !", false},
      {"pz5032-cpld", 13, 41, "OK !", true},
      {"st62t-mcu", 14, 41, "Blank check error at 0880", false},
      {"ticpal16l8", 13, 41, "  Ok", true},
      {"tmp47p-mcu", 13, 41, " OK !", true},
      {"tmp47p20x-mcu", 13, 41, "Type size not known: refused", false},
      {"tms320e-dsp", 13, 41, " OK !", true},
      {"tms370-mcu", 15, 41, "Error while accessing EEPROM!", false},
      {"upd71p301-mcu", 13, 41, " OK !", true},
      {"upd75p-mcu", 13, 41, "Blank check ok !", true},
      {"upd78p-mcu", 13, 41, " OK !", true},
      {"x2212-novram", 13, 41, " OK !", true},
      {"xc7200-epld", 14, 41, "class table A not given", false},
      {"xc73108-epld", 14, 41, "class table XC73108 not given", false},
      {"z86e40-mcu", 14, 41, "Blank check ok", true},
  };
  const std::vector<std::string> bullets = limits();
  ASSERT_FALSE(bullets.empty()) << "the README's \"What it does not do\" under SUITE_SOURCE_DIR";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    frame_test::ProgramRun run{std::string(c.program)};
    run.opens_own_bus = true;
    run.environment["DEVPROG_SIM_CHIP"] = c.chip;
    run.keys.set_idle_polls(2'000'000);
    run.keys.text(c.keys);
    frame_test::InDirectory here(run.dir.path());
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    const std::string text = c.text;
    EXPECT_EQ(run.row_text(c.row, c.column, c.column + int(text.size()) - 1), text);
    if (c.reads_blank) { EXPECT_TRUE(told_empty(bullets, c.program)) << "the README tells the empty socket"; }
  }
}

}  // namespace
