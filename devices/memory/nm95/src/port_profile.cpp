#include "nm95/port_profile.hpp"

namespace nm95 {

port::PortProfile port_profile() { return port::edition1_port("V3.01", false); }

}  // namespace nm95
