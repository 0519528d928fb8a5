#include "tms370/port_profile.hpp"

namespace tms370 {

port::PortProfile port_profile() { return port::edition1_port("V3.00", true); }

}  // namespace tms370
