#include "hd647180/module.hpp"

namespace programs::hd647180_mcu {

std::unique_ptr<Family> family() {
  return mcu_eprom_family::eprom_style_family("hd647180-mcu", hd647180::tables(), hd647180::make_module,
                                              operations::mcu_set);
}

}  // namespace programs::hd647180_mcu
