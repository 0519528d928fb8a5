// Key 2 of the POF programs that read the file raw into their image: a file that is no
// POF image of the selected type leaves the buffer and its checksum as the last good
// load made them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "eps464/types.hpp"
#include "frame_fixture.hpp"
#include "max5000/image.hpp"
#include "max5000/types.hpp"
#include "max7000/module.hpp"
#include "memory_limit.hpp"
#include "tag7_cells.hpp"

namespace {

using frame_test::InDirectory;
using frame_test::ProgramRun;

// The file of type 0's image with random fuse bytes, its CRC in place.
std::string max7000_file(max7000::Program p, std::uint32_t buffer_length, unsigned seed) {
  console::Buffer b(std::vector<std::uint8_t>(buffer_length, 0), {0x2000, 0});
  max7000::lay_empty_image(p, 0, b);
  const max7000::TypeRow* row = max7000::type_row(p, 0);
  std::mt19937 gen(seed);
  for (std::uint32_t i = 0; i < (row->size + 7) / 8; ++i) b.WriteToBuffer(std::uint8_t(gen()), pof_image::kFuseData + i);
  const auto sums = pof_image::pof_checksums(b, max7000::image_form(p), row->name);
  const auto bytes = b.bytes(0, sums.end + 1);
  return std::string(bytes.begin(), bytes.end());
}

struct PofProgram {
  const char* deliverable;
  std::string good;
  std::uint8_t data_tag;
  std::uint32_t buffer_length;
};

std::vector<PofProgram> pof_programs() {
  const auto max5000_type = *max5000::device_type(max5000::Maker::Altera, 0);
  return {
      {"epm7032-cpld", max7000_file(max7000::Program::Epm7032, 65536, 3), 17, 65536},
      {"epm7000-cpld", max7000_file(max7000::Program::Epm7000, 8192, 4), 17, 8192},
      {"max5000-cpld",
       tag7_cells::pof_file(max5000::packet_layout(max5000_type), max5000::pof_name(max5000::Maker::Altera, max5000_type),
                            5, max5000::kBufferLength, true),
       7, max5000::kBufferLength},
      {"eps464-pld", tag7_cells::pof_file(eps464::packet_layout(eps464::eps464_type()), "EPS464", 6), 7, 65536},
  };
}

// The good file with one more data packet in front of its terminator, of this length.
std::string with_packet_of_length(const std::string& good, std::uint8_t tag, std::uint32_t length) {
  std::string head{char(tag), 0};
  for (int i = 0; i < 4; ++i) head += char(length >> (8 * i));
  return good.substr(0, good.size() - 8) + head + good.substr(good.size() - 8);
}

TEST(PofLoad, ARefusedFileKeepsTheImageAndItsChecksum) {
  for (const PofProgram& p : pof_programs()) {
    std::mt19937 gen(7);
    std::string noise(1900, '\0');
    for (char& c : noise) c = char(gen());
    std::string long_file = p.good;
    long_file.resize(p.buffer_length + 1, '\0');
    const struct {
      const char* name;
      std::string text;
    } cases[] = {
        {"empty.pof", ""},
        {"cut.pof", p.good.substr(0, p.good.size() / 2)},
        {"noise.pof", noise},
        {"noise-after-magic.pof", "POF" + noise},
        {"long.pof", long_file},
        // A packet past the end of a file of a few kB, and one past any buffer.
        {"past-the-file.pof", with_packet_of_length(p.good, p.data_tag, 0x3FFFFFF0)},
        {"past-any-buffer.pof", with_packet_of_length(p.good, p.data_tag, 0xFFFFFFF0)},
    };
    for (const auto& c : cases) {
      ProgramRun run(p.deliverable);
      InDirectory here(run.dir.path());
      run.dir.write("good.pof", p.good);
      run.dir.write(c.name, c.text);
      run.keys.text("2good.pof\r\r");
      frame_test::RunState before;
      frame_test::keep_state_here(run, before);
      run.keys.text("2").text(c.name).text("\r");
      EXPECT_THROW(run.start(), platform::KeysExhausted) << p.deliverable;
      EXPECT_TRUE(frame_test::shows(run, 17, "The FILE isn't POF format !")) << p.deliverable << " " << c.name;
      const frame_test::RunState after = frame_test::state_of(*run.program);
      EXPECT_TRUE(after == before) << p.deliverable << " " << c.name;
      // The image is the good file's.
      const std::vector<std::uint8_t> good(p.good.begin(), p.good.end());
      EXPECT_TRUE(std::equal(good.begin(), good.end(), after.buffers[0].begin())) << p.deliverable << " " << c.name;
    }
  }
}

// The hostile lengths load, and are refused, within what a reader may have under
// "ulimit -v 200000".
TEST(PofLoadDeathTest, HostileLengthsAreRefusedInBoundedMemory) {
  const std::vector<PofProgram> programs = pof_programs();
  EXPECT_EXIT(
      {
        if (!memory_limit::grow_at_most(memory_limit::kReaderBytes)) std::exit(2);
        for (const PofProgram& p : programs) {
          ProgramRun run(p.deliverable);
          InDirectory here(run.dir.path());
          run.dir.write("a.pof", with_packet_of_length(p.good, p.data_tag, 0x3FFFFFF0));
          run.dir.write("b.pof", with_packet_of_length(p.good, p.data_tag, 0xFFFFFFF0));
          run.keys.text("2a.pof\r b.pof\r");
          try {
            run.start();
          } catch (const platform::KeysExhausted&) {
          }
          if (!frame_test::shows(run, 17, "The FILE isn't POF format !")) std::exit(3);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
