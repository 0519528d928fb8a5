#include "atf1500_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::atf1500_cpld {

namespace {

shell::ChecksumOptions packed_masked_by_kind() {
  shell::ChecksumOptions o = shell::checksum_rule(shell::ChecksumRule::FusePackedMasked);
  o.fuses.formula = shell::fuse_formula({{3, 4}, {5, 6}, {7}, {8}, {9}, {10}});
  o.fuses.kind2 = shell::fuse_formula({{3, 4}, {7, 8}, {5, 6}, {9}, {10}, {11}});
  o.kind2_forced = {0x2430, 0x04};  // fuse 74114 is always 1 on the ATF1508 types
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf1500_family::atf1500_profile();
  p.zone_panel = shell::panel_l(false);
  p.checksum = packed_masked_by_kind();
  return p;
}

}  // namespace programs::atf1500_cpld
