#include "mapl_family/family.hpp"

namespace programs::mapl_pld {

shell::ProgramProfile profile() { return mapl_family::mapl_profile(); }

}  // namespace programs::mapl_pld
