#include "scatter/family.hpp"
#include "scatter/h8.hpp"
#include "scatter/screens.hpp"

namespace programs::h8_otp_mcu {

std::unique_ptr<Family> family() {
  return scatter::scatter_family("h8-otp-mcu", h8::tables(), h8::make_module, scatter::h8_screens);
}

}  // namespace programs::h8_otp_mcu
