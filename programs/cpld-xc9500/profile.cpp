#include "xc9500_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cpld_xc9500 {

namespace {

// The JEDEC fuse checksum of the device image alone.
shell::PanelLayout device_image_panel() {
  return shell::PanelBuilder()
      .window(3, 5)
      .text(3, 53, " TARGET ZONE ")
      .text(4, 50, "Check  Sum : ")
      .wait_compute(4, 63, "WAIT..", 6)
      .sum(4, 63)
      .done();
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc9500_family::xc9500_profile();
  p.zone_panel = device_image_panel();
  p.checksum = shell::checksum_rule(shell::ChecksumRule::DeviceModule);
  return p;
}

}  // namespace programs::cpld_xc9500
