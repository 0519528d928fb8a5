#include "pz/port_profile.hpp"

namespace pz {

port::PortProfile port_profile() {
  port::PortProfile p =
      port::recalibrating_port(port::initio_preset::base()
                                   .load(port::latch::kOther1, 0)
                                   .raw(0xF6, 0x80, port::When::ExtKind)
                                   .append(port::initio_preset::register_block(port::When::PacWrongAtStart))
                                   .append(port::initio_preset::registers_zero(port::When::ExtKind)),
                               port::key_any_button());
  p.words = port::edition_words(4, "V3.02");
  // The extended kind is the printer-port attachment (mach_kind 0).
  p.ext_kind = {port::KindWord::mach_kind, 0};
  p.pins.voltages = port::clamped_voltages();
  p.operator_checks.pac = {.form = port::PacForm::ExtKindRead, .keep_start_result = true};
  return p;
}

}  // namespace pz
