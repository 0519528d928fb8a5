// Key 2 of the JEDEC programs: the load screen with the JEDEC reader.

#include <sys/stat.h>

#include <filesystem>
#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

using frame_test::InDirectory;
using frame_test::ProgramRun;

TEST(JedecLoad, TellsEmptyAndDamagedFilesAndLoadsAGoodOne) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"", " EMPTY FILE !"},
      {"\x02comment only*\x03", " EMPTY FILE !"},
      {"\x02*QF2194*L0000 0101", " ERROR FILE !"},  // cut inside the L field
      {"\x02*QF2194*F0*L0000 0101*\x03", " OK !"},
  };
  for (const Case& c : cases) {
    ProgramRun run("gal16v8-pld");
    InDirectory here(run.dir.path());
    run.dir.write("in.jed", c.text);
    run.keys.text("2in.jed\r");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    std::string row;
    for (int r = 10; r <= 22 && row.find(c.shown) == std::string::npos; ++r) row = run.row_text(r, 41, 79);
    EXPECT_NE(row.find(c.shown), std::string::npos) << c.shown;
    if (std::string(c.shown) == " OK !") {
      auto fuses = run.program->buffers().main.bytes(0, 4);
      EXPECT_EQ(std::string(fuses.begin(), fuses.end()), "0101");
    }
  }
}

// A load that is not good leaves the fuse map as the last good one made it; files that
// are no text, no regular file or larger than any fuse map are not read at all.
TEST(JedecLoad, AFailedLoadKeepsTheFuseMap) {
  struct Case {
    const char* name;
    std::string text;  // empty: made below
    const char* shown;
  } cases[] = {
      {"empty.jed", "\x02comment only*\x03", " EMPTY FILE !"},
      {"cut.jed", "\x02*QF2194*F0*L0000 1111*L0004 11", " ERROR FILE !"},
      {"nul.jed", std::string("\x02*QF2194*F0*L0000 1111*\x03").insert(5, 1, '\0'), " ERROR FILE !"},
      {"bell.jed", "\x02*QF2194*F0*L0000 1111\x07*\x03", " ERROR FILE !"},
      {"big.jed", "\x02*QF2194*F0*L0000 1111*" + std::string(3 << 20, ' ') + "\x03", " ERROR FILE !"},
      {"larger.jed", "\x02*QF99999*F0*L0000 1111*\x03", " ERROR FILE !"},  // another part's map
      {"fifo.jed", "", "FILE NOT FOUND !"},  // opened by the screen, refused by type
      {"zero.jed", "", "FILE NOT FOUND !"},
  };
  for (const Case& c : cases) {
    ProgramRun run("gal16v8-pld");
    InDirectory here(run.dir.path());
    run.dir.write("good.jed", "\x02*QF2194*F0*L0000 0101*\x03");
    const std::filesystem::path bad = run.dir.path() / c.name;
    if (std::string_view(c.name) == "fifo.jed") {
      ASSERT_EQ(::mkfifo(bad.c_str(), 0600), 0);
    } else if (std::string_view(c.name) == "zero.jed") {
      std::filesystem::create_symlink("/dev/zero", bad);
    } else {
      run.dir.write(c.name, c.text);
    }
    run.keys.text("2good.jed\r ").text(c.name).text("\r");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    std::string row;
    for (int r = 10; r <= 22 && row.find(c.shown) == std::string::npos; ++r) row = run.row_text(r, 41, 79);
    EXPECT_NE(row.find(c.shown), std::string::npos) << c.name;
    auto fuses = run.program->buffers().main.bytes(0, 8);
    EXPECT_EQ(std::string(fuses.begin(), fuses.end()), "01010000") << c.name;
  }
}

}  // namespace

namespace {

// The browser of the JEDEC programs takes the cursor keys although their getkey gives 0
// for an extended key.
TEST(JedecLoad, BrowserCursorKeysPickTheSecondFile) {
  ProgramRun run("gal16v8-pld");
  InDirectory here(run.dir.path());
  run.dir.write("a.jed", "\x02*QF2194*F0*L0000 0101*\x03");
  run.dir.write("b.jed", "\x02*QF2194*F0*L0000 1100*\x03");
  run.keys.text("2").keys({platform::keys::Tab, platform::keys::Down, platform::keys::Down, platform::keys::Up,
                           platform::keys::Down, platform::keys::Enter});
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  const std::string second = run.row_text(4, 8, 19);
  EXPECT_EQ(run.row_text(13, 52, 63), second);
  auto fuses = run.program->buffers().main.bytes(0, 4);
  EXPECT_EQ(std::string(fuses.begin(), fuses.end()), second.starts_with("a.jed") ? "0101" : "1100");
}

}  // namespace

namespace {

// The programs whose device module reads its JEDEC files itself: a file that is empty,
// cut short, binary or made for a larger part is refused with the reader's text, and
// every buffer and the checksum stay as they were.
TEST(ModuleJedecLoad, ARefusedFileKeepsEveryBufferAndTheChecksum) {
  const char* programs[] = {"mach-cpld",    "lsi1000-cpld", "lsi2000-cpld", "lsi3000-cpld",
                            "plsi-cpld",    "atf1500-cpld", "pz5032-cpld",  "cy7c370-cpld",
                            "cpld-xc9500",  "plv2500-pld",  "plv5000-pld",  "cpld-mach5"};
  struct Case {
    const char* name;
    std::string text;
    const char* shown;
  } cases[] = {
      {"empty.jed", "", " EMPTY FILE !"},
      {"comment.jed", "\x02just a comment*\x03", " EMPTY FILE !"},
      {"cut.jed", "\x02*F0*L0000 0101", " ERROR FILE !"},
      {"nul.jed", std::string("\x02*F0*L0000 01\0 01*\x03", 19), " ERROR FILE !"},
      {"larger.jed", "\x02*QF99999999*F0*L0000 0101*\x03", " ERROR FILE !"},
  };
  for (const char* deliverable : programs) {
    for (const Case& c : cases) {
      ProgramRun run(deliverable);
      InDirectory here(run.dir.path());
      run.dir.write(c.name, c.text);
      // Key 1: the buffer filled with a pattern, then the state as the load finds it.
      frame_test::RunState before;
      frame_test::keep_state_here(run, before, [](shell::Program& p) {
        console::Buffer& main = p.buffers().main;
        for (std::uint32_t a = 0; a < main.BufferLength(); ++a) main.WriteToBuffer(std::uint8_t(a * 37 + 11), a);
      });
      run.keys.text("2").text(c.name).text("\r");
      EXPECT_THROW(run.start(), platform::KeysExhausted) << deliverable;
      EXPECT_TRUE(frame_test::shows_below(run, 10, c.shown)) << deliverable << " " << c.name;
      EXPECT_TRUE(frame_test::state_of(*run.program) == before) << deliverable << " " << c.name;
    }
  }
}

}  // namespace
