#include "atf1500/operations.hpp"

namespace atf1500 {

int AtfOperations::progop(const FuseBits& buffer, FuseBits read_buffer) {
  return test_port() ? jtag_.progop_1508(buffer, read_buffer) : rows_.progop_1500(buffer, read_buffer);
}

int AtfOperations::readop(FuseBits dest) { return test_port() ? jtag_.readop_1508(dest) : rows_.readop_1500(dest); }

int AtfOperations::verifyop(const FuseBits& buffer, FuseBits read_buffer) {
  return test_port() ? jtag_.verifyop_1508(buffer, read_buffer) : rows_.verifyop_1500(buffer, read_buffer);
}

int AtfOperations::blankop(FuseBits read_buffer) {
  return test_port() ? jtag_.blankop_1508(read_buffer) : rows_.blankop_1500(read_buffer);
}

int AtfOperations::securityop() { return test_port() ? jtag_.securityop_1508() : rows_.securityop_1500(); }

int AtfOperations::secure_check() { return test_port() ? jtag_.secure_check_1508() : kOk; }

int AtfOperations::eraseop() { return test_port() ? jtag_.eraseop_1508() : rows_.eraseop_1500(); }

int AtfOperations::idcheck() {
  if (test_port()) return jtag_.idcheck_1508();
  const int code = rows_.idcheck_1500();
  if (code == kOk) power_.power_down_atf();
  return code;
}

}  // namespace atf1500
