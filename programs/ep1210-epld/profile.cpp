#include "epld_family/family.hpp"

namespace programs::ep1210_epld {

shell::ProgramProfile profile() { return epld_family::epld_profile("ep1210-epld"); }

}  // namespace programs::ep1210_epld
