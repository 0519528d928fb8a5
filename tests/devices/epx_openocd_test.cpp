// The simulated FX/EPX part checked by OpenOCD over its remote_bitbang adapter: the
// 5-bit instruction register's capture and the 32-bit identification register, which
// Test-Logic-Reset selects (OpenOCD reads its first bit out as bit 0: C808h 4608h shifted
// out most significant bit first is 10621013h). Skipped where openocd is not installed.
#include <gtest/gtest.h>

#include <string>

#include "epx_rig.hpp"
#include "openocd_bridge.hpp"

namespace {

using epx_test::EpxRig;
using openocd_bridge::have_openocd;

TEST(EpxOpenOcd, ChecksTheInstructionLengthAndReadsTheIdentification) {
  if (!have_openocd()) GTEST_SKIP() << "openocd is not installed";
  EpxRig rig(0, "epx780");
  rig.driver->power_up(125, std::nullopt);
  const openocd_bridge::OpenOcdRun r = openocd_bridge::run_openocd(
      rig.driver->tap(), "-c 'jtag newtap epx tap -irlen 5 -expected-id 0x10621013' -c init -c scan_chain "
                         "-c 'irscan epx.tap 2' -c 'drscan epx.tap 32 0' -c shutdown");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("0x10621013"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("10621013"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("UNEXPECTED"), std::string::npos) << r.output;
  EXPECT_EQ(rig.chip->tap().instruction(), 2u);
  rig.driver->power_down();
}

TEST(EpxOpenOcd, AnotherIdentificationIsUnexpected) {
  if (!have_openocd()) GTEST_SKIP() << "openocd is not installed";
  EpxRig rig(10, "epx880:blank+id=C8084608");
  rig.driver->power_up(125, std::nullopt);
  const openocd_bridge::OpenOcdRun r = openocd_bridge::run_openocd(
      rig.driver->tap(), "-c 'jtag newtap epx tap -irlen 5 -expected-id 0x108800DD' -c init -c shutdown");
  EXPECT_NE(r.output.find("0x10621013"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("UNEXPECTED"), std::string::npos) << r.output;
  rig.driver->power_down();
}

}  // namespace
