#include "ticpal/port_profile.hpp"

namespace ticpal {

port::PortProfile port_profile() { return port::box_table_port(3, "V3.28"); }

}  // namespace ticpal
