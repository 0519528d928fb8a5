#include "eprom_gang/split_module.hpp"

namespace eprom_gang {

int SplitModule::operate(device::Op op, const device::OpArgument&) {
  const std::optional<Mapping> m = inputs_.mapping ? inputs_.mapping() : std::nullopt;
  if (!inputs_.buffer || !m) return device::kNoOperation;
  const Gang27Setting s = inputs_.setting();
  switch (op) {
    case device::Op::Program: return engine_.progop(s, *m, *inputs_.buffer);
    case device::Op::Read: return engine_.readop(s, m->zone, *inputs_.buffer, 1);
    case device::Op::Verify: return engine_.verifyop(s, *m, *inputs_.buffer, 1);
    case device::Op::Blank: return engine_.blankop(s, *m, 1);
    default: return device::kNoOperation;
  }
}

}  // namespace eprom_gang
