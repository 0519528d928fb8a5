#include "atv_family/family.hpp"

namespace programs::plv5000_pld {

shell::ProgramProfile profile() { return atv_family::plv5000_profile(); }

}  // namespace programs::plv5000_pld
