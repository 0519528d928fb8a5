#include "max7000e_family/family.hpp"

namespace programs::epm7128e_7160e {

shell::ProgramProfile profile() { return max7000e_family::max7000e_profile("epm7128e-7160e"); }

}  // namespace programs::epm7128e_7160e
