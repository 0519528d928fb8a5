#include "fuse_prom/port_profile.hpp"

namespace fuse_prom {

port::PortProfile prom82hs_port() {
  port::PortProfile p = port::box_table_port(3, "V3.08");
  p.pins.initio = port::StepList()
                      .reset_all()
                      .append(port::initio_preset::base())
                      .append(port::initio_preset::kind2_block());
  p.pins.defio_wait_ms = 500;
  return p;
}

port::PortProfile mb7100_port() {
  port::PortProfile p = port::box_table_port(3, "V3.18");
  p.pins.defio_wait_ms = 500;
  return p;
}

}  // namespace fuse_prom
