#include "cop8/port_profile.hpp"

namespace cop8 {

port::PortProfile cop8sa_port() {
  port::PortProfile p = port::box_table_port(5, "V3.01");
  p.delays.generation = port::Generation::MemoryRead;
  return p;
}

port::PortProfile cop87l_port() {
  port::PortProfile p = port::box_table_port(5, "V3.02");
  p.delays.generation = port::Generation::MemoryRead;
  return p;
}

}  // namespace cop8
