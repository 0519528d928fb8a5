// The MACH 5 model checked by OpenOCD over remote_bitbang: the chain of one 6-bit
// instruction register holds the part's IDCODE for a 128- and a 3.3 V 512-macrocell
// part, and an SVF file of the IDCODE read checks it. Skipped where openocd is not
// installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mach5_rig.hpp"
#include "openocd_bridge.hpp"

namespace {

using mach5_test::Mach5Rig;

TEST(Mach5OpenOcd, ScansTheChainAndReadsTheIdcodeOfEachKind) {
  if (!openocd_bridge::have_openocd()) GTEST_SKIP() << "openocd is not installed";
  struct Case {
    int type;
    const char* part;
    const char* id;
  };
  for (const Case& c : {Case{0, "mach5-128", "07811003"}, Case{14, "mach5lv-512", "07870003"}}) {
    SCOPED_TRACE(c.part);
    Mach5Rig rig(c.type, c.part);
    rig.ops.port().power_on();
    const std::filesystem::path svf =
        std::filesystem::temp_directory_path() / ("mach5_idcode_" + std::to_string(::getpid()) + ".svf");
    std::ofstream(svf) << "TRST ABSENT;\nENDIR IDLE;\nENDDR IDLE;\nSTATE RESET;\nSTATE IDLE;\n"
                          "SIR 6 TDI (01);\nSDR 32 TDI (00000000) TDO ("
                       << c.id << ") MASK (FFFFFFFF);\n";
    const std::string id = std::string("0x") + c.id;
    const openocd_bridge::OpenOcdRun r = openocd_bridge::run_openocd(
        rig.ops.port().tap(), "-c 'jtag newtap mach5 tap -irlen 6 -expected-id " + id +
                                  "' -c init -c scan_chain -c 'svf -quiet " + svf.string() + "' -c shutdown");
    std::filesystem::remove(svf);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(id), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("UNEXPECTED"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("with 0 errors"), std::string::npos) << r.output;
    rig.ops.port().mach_powerdown();
  }
}

}  // namespace
