#include "atv_family/family.hpp"

namespace programs::plv5000_pld {

std::unique_ptr<Family> family() { return atv_family::plv5000_family(); }

}  // namespace programs::plv5000_pld
