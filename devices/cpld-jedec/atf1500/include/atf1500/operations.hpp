#pragma once
// The operations the frame's screens call, each sent by the selected type's class to
// the row protocol (classes 0 and 1) or the test port (class 2), over one working state.

#include "atf1500/power.hpp"
#include "atf1500/row_protocol.hpp"
#include "atf1500/test_port.hpp"

namespace atf1500 {

class AtfOperations {
 public:
  AtfOperations(port::Port& port, int type) : power_(port, type), rows_(power_, state_), jtag_(power_, state_) {}
  void select(int type) { power_.select(type); }
  int type() const { return power_.type(); }
  bool test_port() const { return power_.test_port(); }

  int progop(const FuseBits& buffer, FuseBits read_buffer);
  int readop(FuseBits dest);
  int verifyop(const FuseBits& buffer, FuseBits read_buffer);
  int blankop(FuseBits read_buffer);
  int securityop();
  // The ATF1508's check after a securityop of 0; 0 on the other classes.
  int secure_check();
  int eraseop();
  int idcheck();

  AtfState& state() { return state_; }
  RowProtocol& rows() { return rows_; }
  TestPort& jtag() { return jtag_; }
  AtfPower& power() { return power_; }

 private:
  AtfState state_;
  AtfPower power_;
  RowProtocol rows_;
  TestPort jtag_;
};

}  // namespace atf1500
