#include "cy7c27x_family/family.hpp"

namespace programs::cy7c27x_prom {

shell::ProgramProfile profile() { return cy7c27x_family::profile(); }

}  // namespace programs::cy7c27x_prom
