#include "mach/operations.hpp"

namespace mach {

bool operations_built(int type) { return jtag_path_built(type); }

int MachOperations::progop(const FuseBits& buffer) {
  if (!operations_built(type())) return kNotBuilt;
  return paths_.program(buffer);
}

int MachOperations::readop(FuseBits dest) {
  if (!operations_built(type())) return kNotBuilt;
  return paths_.read(dest);
}

int MachOperations::verifyop(const FuseBits& buffer, FuseBits compare_buffer) {
  if (const int r = readop(compare_buffer); r != 0) return r;
  const CompareResult c = compare(type(), compare_buffer, &buffer, false);
  failure_ = c.at;
  return c.code;
}

int MachOperations::blankop(FuseBits compare_buffer, bool after_security) {
  if (const int r = readop(compare_buffer); r != 0) return r;
  const CompareResult c = compare(type(), compare_buffer, nullptr, after_security);
  failure_ = c.at;
  return c.code;
}

int MachOperations::eraseop() {
  if (!operations_built(type())) return kNotBuilt;
  if (port_.mach_powerup()) return kIdError;
  port_.addr_ones();
  port_.mode_erase();
  port_.prog_pulse(type() == 10 ? 297 : 99);
  port_.mach_powerdown();
  return kOk;
}

int MachOperations::securityop() {
  if (!operations_built(type())) return kNotBuilt;
  if (port_.mach_powerup()) return kIdError;
  port_.mode_secure();
  port_.prog_pulse(type() == 7 ? 500 : 50);
  port_.mach_powerdown();
  return kOk;
}

}  // namespace mach
