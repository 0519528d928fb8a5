// epm7128e-7160e whole on a simulated EPM7160E whose silicon ID gives Tpg code 0: the
// part is refused on row 22 with the code named, before any programming pulse.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

TEST(Max7000eProgram, ATpgCodeOfZeroIsRefusedNamingTheCode) {
  frame_test::ProgramRun run("epm7128e-7160e");
  run.opens_own_bus = true;
  run.environment["DEVPROG_SIM_CHIP"] = "epm7160e+tpg=0";
  run.keys.set_idle_polls(2'000'000);
  run.keys.text("T4\r\rPY");
  frame_test::InDirectory here(run.dir.path());
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(22, 41, 74), " Tpg code 0: no programming pulse ");
  EXPECT_EQ(run.row_text(14, 41, 52), "            ") << "no program result";
}

}  // namespace
