// The fuse-link programs and atf1500-cpld (ATF1500/L, whose blank signature an empty
// socket answers too) with nothing in the socket: no operation claims "Ok", and R leaves
// the buffer as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "frame_fixture.hpp"

namespace {

std::vector<std::uint8_t> buffer_bytes(shell::Program& p, std::size_t count) {
  std::vector<std::uint8_t> v(count);
  for (std::size_t a = 0; a < count; ++a) v[a] = std::uint8_t(p.buffers().main.ReadBuffer(std::uint32_t(a)));
  return v;
}

struct EmptyCase {
  const char* name;
  std::size_t cells;  // the map's cells in the buffer
  bool bits;          // a bit a fuse (else a '0' or '1' a fuse)
  char key;           // the operation key, answered with Y
};

std::vector<EmptyCase> empty_cases() {
  struct Program {
    const char* name;
    std::size_t cells;
    bool bits;
    const char* keys;
  } programs[] = {
      {"phd48n22-pld", 7008, false, "PRVBSA"},
      {"pal16l8d-pal", 2048, false, "PRVBSA"},
      // A blank TICPAL senses as the empty socket does: its blank check (also AUTO's
      // first step) cannot tell them apart.
      {"ticpal16l8", 2048, false, "PRVS"},
      {"atf1500-cpld", 3125, true, "PRVBESA"},
  };
  std::vector<EmptyCase> cases;
  for (const Program& p : programs)
    for (const char* key = p.keys; *key; ++key) cases.push_back({p.name, p.cells, p.bits, *key});
  return cases;
}

class EmptySocketOperations : public testing::TestWithParam<EmptyCase> {};

TEST_P(EmptySocketOperations, NoOperationClaimsOkAndReadKeepsTheBuffer) {
  const EmptyCase& c = GetParam();
  frame_test::ProgramRun run{std::string(c.name)};
  run.opens_own_bus = true;
  run.environment["DEVPROG_SIM_CHIP"] = "none";
  run.keys.set_idle_polls(10'000'000);
  std::mt19937 random(86);
  std::vector<std::uint8_t> map(c.cells);
  for (std::uint8_t& cell : map) cell = c.bits ? std::uint8_t(random()) : std::uint8_t('0' + random() % 2);
  frame_test::fill_buffer_here(run, [&map](std::size_t i) { return char(map[i]); }, map.size());
  run.keys.text(std::string(1, c.key) + "Y");
  frame_test::InDirectory here(run.dir.path());
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  for (int row = 11; row <= 22; ++row) {
    const std::string line = run.row_text(row, 41, 78);
    EXPECT_EQ(line.find("Ok"), std::string::npos) << row << ": " << line;
    EXPECT_EQ(line.find("OK"), std::string::npos) << row << ": " << line;
  }
  if (c.key == 'R') {
    EXPECT_TRUE(buffer_bytes(*run.program, map.size()) == map) << "the buffer as it was";
  }
}

INSTANTIATE_TEST_SUITE_P(EmptySocket, EmptySocketOperations, testing::ValuesIn(empty_cases()),
                         [](const testing::TestParamInfo<EmptyCase>& info) {
                           std::string name = std::string(info.param.name) + "_" + info.param.key;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
