#include "epx/port_profile.hpp"

namespace epx {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  // The later model's input, let go within 1000 reads after the first.
  p.operator_checks.button.release_reads = 1000;
  p.operator_checks.button.later_model_input = true;
  return p;
}

}  // namespace epx
