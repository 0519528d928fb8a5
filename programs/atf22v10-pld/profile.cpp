#include "atf22v10_family/family.hpp"

namespace programs::atf22v10_pld {

shell::ProgramProfile profile() { return atf22v10_family::atf22v10_profile(); }

}  // namespace programs::atf22v10_pld
