#pragma once
// The peel22cv10 gang driver: four sockets' program enables on pins 12, 1, 5 and 7, the
// mode on pins 10-11, the strobe on pin 14, the row code on pins 15-19, the column and
// the data byte on pins 24-31, the programming level (Vop) on pin 9. Programming and
// erase pulses go to all four sockets at once; read, blank check and verify take one
// socket at a time and leave a result record a socket. Every operation starts from the
// idle latches and ends in them.

#include "console/buffer.hpp"
#include "peel/fuse_bus.hpp"
#include "peel/layout.hpp"

namespace peel {

class Cv10Driver {
 public:
  // `map` is the fuse map the expectations come from, `work` the image a read fills.
  Cv10Driver(port::Port& port, const console::Buffer& map, console::Buffer& work);

  void eraseop(const Layout& l);
  void progop(const Layout& l);
  void readop(const Layout& l, int socket);  // socket 1-4
  void verifyop(const Layout& l);
  void blankop(const Layout& l, bool skip);
  void secureop(const Layout& l);

  const SocketRecords& records() const { return bus_.records(); }

  // --- signals
  enum Mode { kErase = 0, kRead = 1, kProgram = 3 };
  void mode_pins();
  void set_mode(int m);
  void set_address(int row_code, int column);
  void strobe_on();
  void strobe_off();
  void socket_on(int s);  // 1-4, or 5: all four
  void socket_off();
  void write_data(std::uint8_t b) { bus_.put_data(b); }
  std::uint8_t read_data() { return bus_.read_data(); }

 private:
  void power_up(const Layout& l, int mode, int vcc_code, bool wait_only = false);
  void power_down();
  void program_cycle(int row_code, int column, std::uint8_t byte, int pulse_ms = 10);
  std::uint8_t read_cycle(int socket, int row_code, int column, bool write_first = true);
  void check_array(const Layout& l, int s, bool blank);
  void check_cells(const Layout& l, int s, bool blank, bool skip);

  port::Port& port_;
  const console::Buffer& map_;
  console::Buffer& work_;
  FuseBus bus_;
};

}  // namespace peel
