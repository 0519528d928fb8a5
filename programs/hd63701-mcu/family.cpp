#include "hd63701/module.hpp"

namespace programs::hd63701_mcu {

std::unique_ptr<Family> family() {
  const auto screens = [](std::string_view) { return operations::mcu_set({operations::mcu_members::hd63701}); };
  return mcu_eprom_family::eprom_style_family("hd63701-mcu", hd63701::tables(), hd63701::make_module, screens);
}

}  // namespace programs::hd63701_mcu
