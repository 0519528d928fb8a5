#include "mcs48/module.hpp"

namespace mcs48 {

int Mcs48Module::operate(device::Op op, const device::OpArgument&) {
  const std::optional<Selected> t = in_.selected();
  if (op != device::Op::Read || !t) return device::kRefused;
  return gang_.readop(*t, in_.zone(), in_.buffer);
}

int Mcs48Module::read_begin(int part) {
  const std::optional<Selected> t = in_.selected();
  if (part != 0 || !t) return device::kRefused;
  gang_.read_begin(*t);
  reading_ = true;
  return 0;
}

int Mcs48Module::read_byte(std::uint32_t address) {
  const std::optional<Selected> t = in_.selected();
  if (!reading_ || !t || address >= t->row->size) return device::kNoAnswer;
  return gang_.read_byte(address);
}

void Mcs48Module::read_end() {
  if (!reading_) return;
  reading_ = false;
  gang_.read_end();
}

}  // namespace mcs48
