#include "eprom_gang/eprom16_module.hpp"

namespace eprom_gang {

int Eprom16Module::operate(device::Op op, const device::OpArgument& argument) {
  const std::optional<Eprom16Setting> s = inputs_.setting();
  if (!inputs_.buffer || !s) return kOutOfTable;
  const int choice = device::argument_value<device::Key>(argument, 'Y');
  const GangZone z = inputs_.zone();
  switch (op) {
    case device::Op::Program: return engine_.progop(choice, *s, z, *inputs_.buffer);
    case device::Op::Read: return engine_.readop(choice, *s, z, *inputs_.buffer);
    case device::Op::Verify: return engine_.verifyop(choice, *s, z, *inputs_.buffer);
    case device::Op::Blank: return engine_.blankop(choice, *s, z);
    default: return device::kNoOperation;
  }
}

}  // namespace eprom_gang
