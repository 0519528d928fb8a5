// gal16v8-pld keeps its tables with its device module; the frame reads the names.

#include "types.hpp"

#include "gal16v8/types.hpp"

namespace programs {

std::unique_ptr<shell::TypeSetup> gal16v8_type_setup() {
  return std::make_unique<shell::NamesOnlySetup<gal16v8::V8TypeRow>>(*gal16v8::type_tables("gal16v8-pld"));
}

}  // namespace programs
