#include "word_eprom42/module.hpp"

namespace word_eprom42 {

int Eprom42Module::operate(device::Op op, const device::OpArgument&) {
  const std::optional<Eprom42Setting> s = inputs_.setting();
  if (!inputs_.buffer || !s) return device::kNoOperation;
  const GangZone z = inputs_.zone();
  switch (op) {
    case device::Op::Program: return engine_.progop(*s, z, *inputs_.buffer);
    case device::Op::Read: return engine_.readop(*s, z, *inputs_.buffer);
    case device::Op::Verify: return engine_.verifyop(*s, z, *inputs_.buffer);
    case device::Op::Blank: return engine_.blankop(*s, z);
    default: return device::kNoOperation;
  }
}

}  // namespace word_eprom42
