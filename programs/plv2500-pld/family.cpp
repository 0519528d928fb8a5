#include "atv_family/family.hpp"

namespace programs::plv2500_pld {

std::unique_ptr<Family> family() { return atv_family::plv2500_family(); }

}  // namespace programs::plv2500_pld
