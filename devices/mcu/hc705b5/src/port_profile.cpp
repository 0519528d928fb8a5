/*
 * Builds the port profile from the reference port, replacing its button and PAC operator checks.
 */
#include "hc705b5/port_profile.hpp"

namespace hc705b5 {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  p.operator_checks.button = port::key_filtered_button("1234");
  p.operator_checks.pac.form = port::PacForm::AlwaysRead;
  return p;
}

}  // namespace hc705b5
