#include "shell/zone_globals.hpp"

namespace shell {

namespace {

void take_area(ZoneGlobals& z, std::uint32_t bufstart, std::uint32_t bufend, std::uint32_t devstart,
               std::uint32_t devend, std::uint32_t size) {
  z.bufstart = bufstart;
  z.bufend = bufend;
  z.devstart = devstart;
  z.devend = devend;
  z.Sizes = size;
}

}  // namespace

std::uint32_t GetMargine(ZoneGlobals& z) {
  if (z.Choice == 0) take_area(z, z.bufstart_EE, z.bufend_EE, z.devstart_EE, z.devend_EE, z.Size_EE);
  if (z.Choice == 1) take_area(z, z.bufstart_E, z.bufend_E, z.devstart_E, z.devend_E, z.Size_E);
  return z.Sizes;
}

void zone_from_type(ZoneGlobals& z, std::uint32_t size) {
  z.bufstart = 0;
  z.devstart = 0;
  z.bufend = size - 1;
  z.devend = size - 1;
}

}  // namespace shell
