#include "epld_family/family.hpp"

namespace programs::ep324_epld {

shell::ProgramProfile profile() { return epld_family::epld_profile("ep324-epld"); }

}  // namespace programs::ep324_epld
