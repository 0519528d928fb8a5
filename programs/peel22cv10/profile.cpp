#include "peel_family/family.hpp"

namespace programs::peel22cv10 {

shell::ProgramProfile profile() { return peel_family::peel_profile("peel22cv10"); }

}  // namespace programs::peel22cv10
