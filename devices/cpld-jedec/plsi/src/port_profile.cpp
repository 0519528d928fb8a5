#include "plsi/port_profile.hpp"

namespace plsi {

port::PortProfile port_profile() {
  port::PortProfile p = port::reference_port();
  // The extended kind is the one whose Computer word is 3.
  p.ext_kind = {port::KindWord::Computer, 3};
  p.pins.initio = port::initio_preset::registers_kind2();
  p.pins.voltages = port::clamped_voltages();
  p.operator_checks.pac.form = port::PacForm::ExtKindRead;
  return p;
}

}  // namespace plsi
