#include "peel_family/family.hpp"

namespace programs::peel18cv8 {

shell::ProgramProfile profile() { return peel_family::peel_profile("peel18cv8"); }

}  // namespace programs::peel18cv8
