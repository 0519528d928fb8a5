// cy7c27x-prom: CYPRESS with the CY7C270/276, a blank part of the selected type in the
// simulated socket unless DEVPROG_SIM_CHIP describes one.
#include "cy7c27x_family/family.hpp"

namespace programs::cy7c27x_prom {

std::unique_ptr<Family> family() { return cy7c27x_family::family(); }

}  // namespace programs::cy7c27x_prom
