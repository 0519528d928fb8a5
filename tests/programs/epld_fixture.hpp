#pragma once
// A classic EPLD program's run on one simulated part, with the buffer filled by a key,
// and the jedutil round trip every such program passes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "file_tools.hpp"
#include "frame_fixture.hpp"
#include "jedutil_files.hpp"

namespace epld_test {

namespace keys = platform::keys;

inline std::string jedutil(const file_tools::Scratch& dir, const std::string& from, const std::string& to) {
  const auto run = file_tools::run_tool("jedutil -convert " + file_tools::quoted(dir / from) + " " +
                                        file_tools::quoted(dir / to));
  return run.status == 0 ? "" : run.output + " (install mame-tools, scripts/packages-test.txt)";
}

template <class Chip>
struct EpldRun {
  using Make = std::unique_ptr<Chip> (*)(std::string_view, std::string&);
  // The part a description names; none: an empty socket.
  EpldRun(const char* deliverable, std::size_t total, Make make, const char* part)
      : run(deliverable), here(run.dir.path()), total(total) {
    if (!part) return;
    std::string error;
    auto chip = make(part, error);
    EXPECT_TRUE(chip) << error;
    run.programmer.plug(std::move(chip));
  }
  // M and the maker, T and the type.
  void select(char maker, char type) { run.keys.text(std::string("M") + maker + "\rT" + type + "\r\r"); }
  // The buffer filled when the keys reach this point (the DOS shell key does it).
  void fill_with(std::function<char(std::size_t)> fuse) { frame_test::fill_buffer_here(run, std::move(fuse), total); }
  void until_keys_run_out(std::string_view text) {
    run.keys.text(text);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  std::string at(int row, int column, std::size_t length) const {
    return run.row_text(row, column, column + int(length) - 1);
  }
  Chip& chip() { return *dynamic_cast<Chip*>(run.programmer.chip()); }

  frame_test::ProgramRun run;
  frame_test::InDirectory here;
  std::size_t total;
};

// A random map of the type's total made into a file by jedutil, loaded with key 2,
// programmed and verified with P, the buffer cleared, read back with R and saved with
// key 3: jedutil takes the saved file back to the same fuses.
// `stored`: the fuses the part keeps (the others, carried in the file only, are 0);
// `first_line`: the saved file's STX line as its line ends give it.
template <class Chip>
void jedutil_round_trip(EpldRun<Chip>& e, unsigned seed, std::function<bool(std::size_t)> stored = {},
                        std::string_view first_line = "\x02\r\n") {
  std::vector<bool> fuses = jedutil_files::random_fuses(e.total, seed);
  if (stored)
    for (std::size_t i = 0; i < fuses.size(); ++i) fuses[i] = fuses[i] && stored(i);
  file_tools::Scratch made;
  made.write("in.bin", jedutil_files::fuse_binary(fuses));
  ASSERT_EQ(jedutil(made, "in.bin", "in.jed"), "");
  e.run.dir.write("in.jed", made.read("in.jed"));
  e.run.keys.text("2in.jed\r").key(keys::Esc).text("PY").key(keys::Esc);
  e.fill_with([](std::size_t) { return '0'; });  // the read alone brings the map back
  e.run.keys.text("RY").key(keys::Esc).text("3out.jed\r\rQ");
  e.run.start();
  const std::optional<std::string> saved = e.run.dir.read("out.jed");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->substr(0, first_line.size()), first_line);
  file_tools::Scratch back;
  back.write("out.jed", *saved);
  ASSERT_EQ(jedutil(back, "out.jed", "out.bin"), "") << "jedutil checks both checksums";
  EXPECT_EQ(jedutil_files::fuses_of_binary(back.read("out.bin")), fuses);
  e.run.expect_latches_idle();
}

// After key 2 loads a jedutil file, the TARGET ZONE shows the file's C field.
template <class Chip>
void target_zone_shows_the_files_checksum(EpldRun<Chip>& e, unsigned seed) {
  file_tools::Scratch made;
  made.write("in.bin", jedutil_files::fuse_binary(jedutil_files::random_fuses(e.total, seed)));
  ASSERT_EQ(jedutil(made, "in.bin", "in.jed"), "");
  const std::string file = made.read("in.jed");
  const std::size_t c = file.find("\nC");
  ASSERT_NE(c, std::string::npos);
  e.run.dir.write("in.jed", file);
  e.until_keys_run_out("2in.jed\r");
  EXPECT_NE(e.run.row_text(5).find("Check Sum : " + file.substr(c + 2, 4)), std::string::npos) << e.run.row_text(5);
}

}  // namespace epld_test
