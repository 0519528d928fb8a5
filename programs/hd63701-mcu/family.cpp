#include "hd63701/module.hpp"

namespace programs::hd63701_mcu {

std::unique_ptr<Family> family() {
  return mcu_eprom_family::eprom_style_family("hd63701-mcu", hd63701::tables(), hd63701::make_module,
                                              operations::mcu_set);
}

}  // namespace programs::hd63701_mcu
