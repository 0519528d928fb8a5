#include "upd78p/module.hpp"

namespace programs::upd78p_mcu {

std::unique_ptr<Family> family() {
  return mcu_eprom_family::eprom_style_family("upd78p-mcu", upd78p::tables(), upd78p::make_module, operations::pof_set);
}

}  // namespace programs::upd78p_mcu
