#include "pic12c5xx/port_profile.hpp"

namespace pic12c5xx {

port::PortProfile port_profile() { return port::edition1_port("V3.03", false); }

}  // namespace pic12c5xx
