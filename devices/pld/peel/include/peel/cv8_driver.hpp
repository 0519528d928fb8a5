#pragma once
// The peel18cv8 gang driver: each socket's Vpp (pins 14, 1, 5, 7: TTL high, then Vop
// switched on and ramped to its level), VHH on pin 11, the mode on pins 12-13, the row
// code on pins 15-18, the column code clocked in from the data pins 22-29 on the clock
// (pin 21), the erase level on pin 21 and the security level on pin 19. Programming,
// erase and security pulses go to all four sockets; reads, blank checks and verifies
// take one socket at a time into its result record.

#include "console/buffer.hpp"
#include "peel/fuse_bus.hpp"
#include "peel/layout.hpp"

namespace peel {

class Cv8Driver {
 public:
  Cv8Driver(port::Port& port, const console::Buffer& map, console::Buffer& work);

  void readop(const Layout& l, int socket);  // socket 1-4
  void progop(const Layout& l);
  void eraseop(const Layout& l);
  void secureop(const Layout& l);
  void blankop(const Layout& l);
  void verifyop(const Layout& l);

  const SocketRecords& records() const { return bus_.records(); }

  // --- signals
  enum Mode { kErase, kRead, kProgram };
  enum class HighVoltage { Erase, Security };
  void vcc_on();
  void vcc_off();
  void vhh_on();
  void vhh_off();
  void mode(Mode m);
  void set_row(int code);
  void set_column(int column);
  void put_data(std::uint8_t b);
  std::uint8_t get_data();
  void vpp_on(int socket, int code);  // 1-4, or 5: all four
  void vpp_off();
  void vpp_ramp_off(int code);
  void hv_on(HighVoltage pin);
  void hv_off(HighVoltage pin);

 private:
  void power_up(int vcc_code, int vhh_code);
  void end_operation();
  void clock(bool high);
  // The first fuse where the work image differs from `want` ('1' everywhere when
  // null), array first, into socket s's record.
  void compare(const Layout& l, int s, const console::Buffer* want);

  port::Port& port_;
  const console::Buffer& map_;
  console::Buffer& work_;
  FuseBus bus_;
  int vop_code_ = 0;  // the Vop level set last
};

}  // namespace peel
