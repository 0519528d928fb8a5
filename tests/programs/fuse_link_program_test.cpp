// The fuse-link programs whole on their simulated parts: the TICPAL device display asks
// for the adaptor before it powers or senses the part.

#include <gtest/gtest.h>

#include <sstream>

#include "frame_fixture.hpp"
#include "printer_port_family.hpp"
#include "sim/chips/pld/fuse_link.hpp"

namespace {

// Whether the trace shows the switch latch `code` loaded with a bit set.
bool switched_on(const std::string& trace, const std::string& code) {
  bool selected = false;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (selected && line.rfind("out 2E2 ", 0) == 0 && line.rfind("out 2E2 00 ", 0) != 0) return true;
    if (line.rfind("out 2E0 ", 0) == 0) selected = line.rfind("out 2E0 " + code + " ", 0) == 0;
  }
  return false;
}

TEST(FuseLinkProgram, TicpalDeviceDisplayChecksTheAdaptorBeforeItSensesThePart) {
  struct Case {
    const char* adaptor;
    bool fits;
  } cases[] = {{"7", false}, {"1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adaptor);
    frame_test::ProgramRun run("ticpal16l8");
    run.family = [] { return std::make_unique<frame_test::OnPrinterPortProgrammer>("ticpal16l8"); };
    run.opens_own_bus = true;
    const std::string trace = (run.dir.path() / "trace.txt").string();
    run.environment = {{"DEVPROG_SIM_ADAPTOR", c.adaptor}, {"DEVPROG_PORT_TRACE", trace}};
    run.keys.text("D");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    const std::optional<std::string> lines = run.dir.read("trace.txt");
    ASSERT_TRUE(lines);
    if (c.fits)
      EXPECT_EQ(run.row_text(23, 7, 38), "00000000000000000000000000000000");
    else
      EXPECT_EQ(run.row_text(1, 0, 32), "The PAC inserted is not correct !");
    // The sense: Vop onto pin 11 (E9h bit 2).
    EXPECT_EQ(switched_on(*lines, "E9"), c.fits);
  }
}

}  // namespace

// Security proves itself only on a part that matches the buffer first: a blank part
// under a map says so and keeps its security link; the part programmed with the map
// takes the link and then no longer verifies.
TEST(FuseLinkProgram, SecurityIsCheckedOnlyOnAPartThatMatchesTheBuffer) {
  struct Case {
    const char* program;
    const char* model;
    std::size_t fuses;
  } cases[] = {{"phd48n22-pld", "phd48n22", 7008}, {"pal16l8d-pal", "pal16l8d", 2048}, {"ticpal16l8", "ticpal16l8", 2048}};
  for (const Case& c : cases) {
    for (const bool programmed_first : {false, true}) {
      SCOPED_TRACE(std::string(c.program) + (programmed_first ? " programmed" : " blank"));
      frame_test::ProgramRun run(c.program);
      auto part = sim::chips::blank_fuse_link_part(c.model);
      sim::chips::FuseLinkPart* raw = part.get();
      run.programmer.plug(std::move(part));
      run.keys.set_idle_polls(10'000'000);
      frame_test::fill_buffer_here(run, [](std::size_t i) { return i % 37 == 5 ? '1' : '0'; }, c.fuses);
      if (programmed_first) run.keys.text("PY\r");
      run.keys.text("SY");
      EXPECT_THROW(run.start(), platform::KeysExhausted);
      EXPECT_EQ(raw->secured(), programmed_first);
      EXPECT_EQ(run.row_text(13, 41, 77), programmed_first ? "  Ok" + std::string(33, ' ')
                                                           : std::string("Can't check: part differs from buffer"));
    }
  }
}
