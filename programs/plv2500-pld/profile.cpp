#include "atv_family/family.hpp"

namespace programs::plv2500_pld {

shell::ProgramProfile profile() { return atv_family::plv2500_profile(); }

}  // namespace programs::plv2500_pld
