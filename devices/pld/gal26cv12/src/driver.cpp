#include "gal26cv12/driver.hpp"

#include <algorithm>

namespace gal26cv12 {

void Driver::set_vop(int code) {
  const int most = 0xFF - pins().profile().voltages.vop_offset;
  pins().setvop(std::uint16_t(std::clamp(code, 0, most)));
}

void Driver::supply_off() {
  pins().disvcc_dac();
  pins().levels_off_to_idle();
}

}  // namespace gal26cv12
