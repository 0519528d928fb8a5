#include "epld_family/family.hpp"

namespace programs::ep1810_epld {

shell::ProgramProfile profile() { return epld_family::epld_profile("ep1810-epld"); }

}  // namespace programs::ep1810_epld
