#include "gal_v8_family/family.hpp"

namespace programs::gal16v8_pld {

shell::ProgramProfile profile() { return gal_v8_family::v8_profile("gal16v8-pld"); }

}  // namespace programs::gal16v8_pld
