#include "upd78p/module.hpp"

namespace programs::upd78p_mcu {

std::unique_ptr<Family> family() {
  const auto screens = [](std::string_view) { return operations::pof_set({operations::pof_members::upd78p}); };
  return mcu_eprom_family::eprom_style_family("upd78p-mcu", upd78p::tables(), upd78p::make_module, screens);
}

}  // namespace programs::upd78p_mcu
