#include "gal_v8_family/family.hpp"

namespace programs::palce16v8_pld {

shell::ProgramProfile profile() { return gal_v8_family::v8_profile("palce16v8-pld"); }

}  // namespace programs::palce16v8_pld
