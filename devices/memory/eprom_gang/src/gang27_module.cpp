#include "eprom_gang/gang27_module.hpp"

namespace eprom_gang {

int Gang27Module::operate(device::Op op, const device::OpArgument&) {
  if (!inputs_.buffer) return device::kNoOperation;
  const Gang27Setting s = inputs_.setting();
  const GangZone z = inputs_.zone();
  switch (op) {
    case device::Op::Program: return engine_.progop(s, z, *inputs_.buffer);
    case device::Op::Read: return engine_.readop(s, z, *inputs_.buffer, 1);
    case device::Op::Verify: return engine_.verifyop(s, z, *inputs_.buffer);
    case device::Op::Blank: return engine_.blankop(s, z);
    default: return device::kNoOperation;
  }
}

}  // namespace eprom_gang
