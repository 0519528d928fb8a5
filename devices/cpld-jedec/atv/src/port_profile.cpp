#include "atv/port_profile.hpp"

namespace atv {

port::PortProfile plv2500_port() { return port::edition2_port("V3.27"); }

port::PortProfile plv5000_port() { return port::edition2_port("V3.17"); }

}  // namespace atv
