// The ATF1508 model checked by OpenOCD over remote_bitbang: the chain holds one tap of a
// 10-bit instruction register whose IDCODE is read after reset, by irscan and drscan and
// by an SVF file. Skipped where openocd is not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "atf1500_rig.hpp"
#include "openocd_bridge.hpp"

namespace {

using namespace atf1500_test;

TEST(Atf1508OpenOcd, FindsATenBitInstructionRegisterAndTheIdcode) {
  if (!openocd_bridge::have_openocd()) GTEST_SKIP() << "openocd is not installed";
  PortRig rig(2, port_part("atf1508"));
  rig.ops.jtag().power_up(true);
  const std::filesystem::path svf =
      std::filesystem::temp_directory_path() / ("atf1508_idcode_" + std::to_string(::getpid()) + ".svf");
  std::ofstream(svf) << "TRST ABSENT;\nENDIR IDLE;\nENDDR IDLE;\nSTATE RESET;\nSTATE IDLE;\n"
                        "SIR 10 TDI (059);\nSDR 32 TDI (00000000) TDO (0150803F) MASK (FFFFFFFF);\n";
  const openocd_bridge::OpenOcdRun r = openocd_bridge::run_openocd(
      rig.ops.jtag().tap(), "-c 'jtag newtap atf tap -irlen 10 -expected-id 0x0150803f' -c init -c scan_chain "
                            "-c 'irscan atf.tap 0x059' -c 'drscan atf.tap 32 0' -c 'svf -quiet " +
                                svf.string() + "' -c shutdown");
  std::filesystem::remove(svf);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("0x0150803f"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("0150803f"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("UNEXPECTED"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("IR capture error"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("with 0 errors"), std::string::npos) << r.output;
  rig.ops.power().power_down_atf();
}

}  // namespace
