// The JTAG MACH model checked by OpenOCD: its remote_bitbang adapter talks over a
// loopback port to a bridge that moves TCK, TMS and TDI through the programmer's latches
// and reads TDO back, so OpenOCD scans the chain, reads the IDCODE with irscan and drscan
// and plays an SVF file of the IDCODE read. Skipped where openocd is not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mach_rig.hpp"
#include "openocd_bridge.hpp"

namespace {

using mach_test::MachRig;
using openocd_bridge::have_openocd;

openocd_bridge::OpenOcdRun run_openocd(MachRig& rig, const std::string& commands) {
  return openocd_bridge::run_openocd(rig.routines.tap(), commands);
}

std::string write_svf(const std::string& name, const std::string& tdo) {
  const std::filesystem::path p = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".svf");
  std::ofstream(p) << "! The IDCODE read: instruction 1, 32 bits of TDO.\n"
                      "TRST ABSENT;\nENDIR IDLE;\nENDDR IDLE;\nSTATE RESET;\nSTATE IDLE;\n"
                      "SIR 6 TDI (01);\n"
                      "SDR 32 TDI (00000000) TDO ("
                   << tdo << ") MASK (FFFFFFFF);\n";
  return p.string();
}

TEST(MachOpenOcd, ScansTheChainAndReadsTheIdcodeThroughTheModelsPins) {
  if (!have_openocd()) GTEST_SKIP() << "openocd is not installed";
  MachRig rig(5, "mach445");
  rig.routines.supply_on(mach::kVccNormal);
  const std::string good = write_svf("mach_idcode_", "07568003");
  const openocd_bridge::OpenOcdRun r = run_openocd(rig, "-c 'jtag newtap mach tap -irlen 6 -expected-id 0x07568003' -c init "
                                        "-c scan_chain -c 'irscan mach.tap 1' -c 'drscan mach.tap 32 0' "
                                        "-c 'svf -quiet " + good + "' -c shutdown");
  std::filesystem::remove(good);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("0x07568003"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("07568003"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("UNEXPECTED"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("programmed successfully for 7 commands with 0 errors"), std::string::npos) << r.output;
  EXPECT_EQ(rig.chip->tap().instruction(), 1u);
  rig.routines.mach_powerdown();
}

TEST(MachOpenOcd, FindsAnotherIdcodeUnexpectedAndTheSvfCheckFails) {
  if (!have_openocd()) GTEST_SKIP() << "openocd is not installed";
  MachRig rig(5, "mach445:blank+id=0756A003");
  rig.routines.supply_on(mach::kVccNormal);
  const std::string svf = write_svf("mach_wrong_", "07568003");
  const openocd_bridge::OpenOcdRun r = run_openocd(rig, "-c 'jtag newtap mach tap -irlen 6 -expected-id 0x07568003' "
                                        "-c 'jtag init' -c 'svf -quiet " + svf + "' -c shutdown");
  std::filesystem::remove(svf);
  EXPECT_NE(r.output.find("0x0756a003"), std::string::npos) << r.output;
  EXPECT_NE(r.status, 0) << r.output;
  rig.routines.mach_powerdown();
}

}  // namespace
