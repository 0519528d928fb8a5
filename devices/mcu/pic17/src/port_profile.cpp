#include "pic17/port_profile.hpp"

namespace pic17 {

port::PortProfile pic17c4x_port() {
  port::PortProfile p = port::box_table_port(3, "V3.14");
  p.pins.initio = port::initio_preset::base()
                      .write(port::latch::kOther1)
                      .clear_bits(0xE3, 0x1F)
                      .clear_bits(0xE2, 0x31)
                      .append(port::initio_preset::kind2_block());
  p.operator_checks.button = {.form = port::ButtonForm::Sampling, .press_result = 1};
  return p;
}

port::PortProfile pic17c75x_port() {
  port::PortProfile p = port::box_table_port(3, "V3.02");
  // The package (40h or 12h) of the selected type sets the socket latches.
  p.pins.initio = port::StepList()
                      .reset_shadows()
                      .groups()
                      .write(0xEC)
                      .write(0xF5)
                      .write(0xED)
                      .write(0xEE)
                      .set_bits(port::latch::kOther1, 0xD0)
                      .append(port::initio_preset::dacs())
                      .append(port::initio_preset::kind2_block())
                      .keep(0xE3, 0x40, port::When::Package40)
                      .write(0xE3, port::When::Package40)
                      .keep(0xE2, 0x0C, port::When::Package40)
                      .write(0xE2, port::When::Package40)
                      .load(0x01, 0x0C, port::When::Package40)
                      .load(0xEF, 0x30, port::When::Package40)
                      .load(0xF6, 0x88, port::When::Package12);
  p.operator_checks.tm300.ext_never_tm300 = true;
  return p;
}

}  // namespace pic17
