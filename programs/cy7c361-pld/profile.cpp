#include "cy7c361_family/family.hpp"
#include "shell/status_zone.hpp"

namespace programs::cy7c361_pld {

namespace {

shell::StatusZoneLayout status_zone() {
  using namespace shell;
  StatusZoneLayout z = maker_type_layout("* Mfr.: CYPRESS", "* TYPE: CY7C361");
  z.clears = false;
  return z;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c361_family::cy7c361_profile();
  p.selection.status = status_zone();
  return p;
}

}  // namespace programs::cy7c361_pld
