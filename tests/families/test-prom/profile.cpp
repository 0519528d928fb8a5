// A program that exists only in the tests: its folder and its family, and nothing in
// the generic code names it.
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::test_prom {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p;
  p.name = "test-prom";
  p.start_up = {StartStep::AllocateBuffer, StartStep::ReadSettings, StartStep::PortAddress, StartStep::OpenPort,
                StartStep::TypeSetup, StartStep::InitIo};
  p.screen.colours = main_screen_colours(3);
  p.menu.lines = {{4, "P. Program"}, {5, "R. Read"}, {6, "Q. Quit"}};
  p.menu.keys = common_keys("PRQ");
  return p;
}

}  // namespace programs::test_prom
