#pragma once
// The serial lines of a walking-column PALCE part: a shift clock and serial data common
// to every socket, two mode lines (address loading, data shifting, idle), the strobe of
// the program and erase pulses and the Vhh pin. A row is addressed with six bits, least
// significant first, in address mode and then shifted bit by bit in data mode.

#include <cstdint>

#include "palce_walk/layout.hpp"
#include "port/port.hpp"

namespace palce_walk {

struct SerialLines {
  port::LatchLine sclk, sdata;
  port::LatchLine mode_address, mode_data;  // high: that mode
  port::LatchLine stb;                      // active high
  port::LatchLine vhh;                      // the Vhh pin's TTL line; its VHH switch beside it
};

class Serial {
 public:
  // settle: 0.1 ms after the first line of each mode change (a part that needs it).
  Serial(port::Port& port, const SerialLines& lines, bool settle) : port_(port), l_(lines), settle_(settle) {}

  void clock();
  void data_low();
  void shift_bit(bool one);
  // Every bit, then serial data low and 0.1 ms.
  void shift(const Bits& bits);
  void address_mode();
  void data_mode();
  void idle_mode();
  // The six address bits of row in address mode, then data low and 0.1 ms.
  void shift_address(int row);

  // Vhh on the pin (its TTL line, then its switch) and the level stepped from..to
  // without delay (pause: 0.1 ms between line and switch); off: the switch, then the line.
  void vhh_on(int from, int to, bool pause = false);
  void vhh_off();
  // A level on the Vhh DAC, never above what the DAC can hold.
  void set_vhh(int code);
  void set_vop(int code);
  // The strobe high for ms.
  void strobe(int ms);

  port::LatchLines& lines() { return port_.lines; }
  port::Delays& delays() { return port_.delays; }
  port::PinDriver& pins() { return port_.pins; }

 private:
  void mode(bool address, bool data);

  port::Port& port_;
  SerialLines l_;
  bool settle_;
};

}  // namespace palce_walk
