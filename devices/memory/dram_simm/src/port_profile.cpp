#include "dram_simm/port_profile.hpp"

namespace dram_simm {

port::PortProfile port_profile() {
  port::PortProfile p = port::box_table_port(3, "V3.25");
  // The supply switches written before the DACs; F5h and F6h set by the programmer kind.
  p.pins.initio = port::StepList()
                      .reset_shadows()
                      .groups()
                      .write(0xED)
                      .write(0xEE)
                      .append(port::initio_preset::dacs())
                      .load(0xF5, 1, port::When::ExtKind)
                      .load(0xF5, 0, port::When::NotExtKind)
                      .write(0xEF)
                      .append(port::initio_preset::keep_led())
                      .append(port::initio_preset::kind2_block())
                      .load(0xF6, 0, port::When::NotExtKind);
  p.operator_checks.tm300.pins_high_first = true;
  return p;
}

}  // namespace dram_simm
