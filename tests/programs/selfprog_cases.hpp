#pragma once
// The failure cases of the self-programming MCU programs: a part, the keys, the text the
// screen shows at (row, 41), whether the part's firmware was started at all.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace selfprog_test {

struct FailureCase {
  const char* chip;
  const char* keys;
  int row;
  const char* text;
  bool started;
};

// Each case in a run of its own (`make` gives the run of a chip), the part left unpowered.
template <class Make>
void expect_failures(std::initializer_list<FailureCase> cases, Make make) {
  for (const FailureCase& c : cases) {
    auto m = make(c.chip);
    m.run_keys(c.keys);
    EXPECT_EQ(m.at(c.row, 41, int(std::string(c.text).size())), c.text) << c.chip << " " << c.keys;
    if (m.part) { EXPECT_EQ(!m.part->runs().empty(), c.started) << c.chip; }
    m.expect_unpowered();
  }
}

}  // namespace selfprog_test
