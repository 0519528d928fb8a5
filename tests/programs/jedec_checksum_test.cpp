// The TARGET ZONE's Check Sum of the JEDEC programs that count a type's fuses from its
// section sizes: after key 2 loads a file jedutil made, the panel shows the file's C
// field, and the file key 3 saves carries the same C field.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "epld_fixture.hpp"

namespace {

namespace keys = platform::keys;

// The C field of a JEDEC file (four hex digits and its "*"), "" when it has none.
std::string c_field(const std::string& file) {
  std::smatch m;
  static const std::regex field(R"([\r\n*]\s*C([0-9A-F]{4})\*)");
  return std::regex_search(file, m, field) ? m[1].str() : "";
}

TEST(JedecChecksum, ThePanelShowsTheCFieldOfTheFileLoadedAndOfTheFileSaved) {
  struct Case {
    const char* deliverable;
    const char* select;  // the keys that choose the maker and type
    std::size_t fuses;
  };
  const Case cases[] = {
      {"gal22v10-pld", "", 5892},             // LATTICE, the UES fuses counted
      {"gal22v10-pld", "M1\r\r", 5892},       // NS
      {"gal22v10-pld", "M2\r\r", 5828},       // AMD PALCE22V10H/Q, no UES
      {"gal22v10-pld", "M2\r\rT4\r\r", 5828},  // AMD, its last type
      {"cy7c361-pld", "", 5459},              // the output and architecture fuses counted
  };
  unsigned seed = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.deliverable) + " " + std::to_string(c.fuses) + " after \"" + c.select + "\"");
    file_tools::Scratch made;
    made.write("in.bin", jedutil_files::fuse_binary(jedutil_files::random_fuses(c.fuses, seed++)));
    ASSERT_EQ(epld_test::jedutil(made, "in.bin", "in.jed"), "");
    const std::string file = made.read("in.jed");
    const std::string sum = c_field(file);
    ASSERT_EQ(sum.size(), 4u);

    frame_test::ProgramRun run(c.deliverable);
    frame_test::InDirectory here(run.dir.path());
    run.dir.write("in.jed", file);
    run.keys.text(c.select).text("2in.jed\r").key(keys::Esc).text("3out.jed\r\r");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    EXPECT_EQ(run.row_text(5, 41, 58), "  Check Sum : " + sum);
    EXPECT_EQ(c_field(run.dir.read("out.jed").value_or("")), sum);
  }
}

}  // namespace
