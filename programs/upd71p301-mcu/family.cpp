#include "upd71p301/module.hpp"

namespace programs::upd71p301_mcu {

std::unique_ptr<Family> family() {
  return mcu_eprom_family::eprom_style_family("upd71p301-mcu", upd71p301::tables(), upd71p301::make_module,
                                              operations::mcu_set);
}

}  // namespace programs::upd71p301_mcu
