#include "shell/target_zone.hpp"

namespace shell {

void getstartadr(const ZoneGlobals& zone, std::uint32_t* address) {
  if (zone.RomType == 1)
    *address = zone.bufstart_E;
  else if (zone.RomType == 0 || zone.RomType == 2)
    *address = zone.bufstart_EE;
}

void getendadr(const ZoneGlobals& zone, std::uint32_t* address) {
  if (zone.RomType == 0)
    *address = zone.bufend_EE;
  else if (zone.RomType == 1 || zone.RomType == 2)
    *address = zone.bufend_E;
}

}  // namespace shell
