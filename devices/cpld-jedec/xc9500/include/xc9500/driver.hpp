#pragma once
// The XC9500 parallel programming mode through the programmer's latches: the pin
// routines of each device class over the word-bus engine, power-up, mode entry, the end
// sequence and power-down, and the operations with their result codes (0 done, 1 failed
// at resultadr, 2 wrong silicon ID, 3 protected). Every operation leaves the part
// powered down.

#include <cstdint>
#include <functional>
#include <span>

#include "cpld_kit/word_bus.hpp"
#include "port/port.hpp"
#include "xc9500/types.hpp"

namespace xc9500 {

inline constexpr int kDone = 0, kFailed = 1, kWrongId = 2, kProtected = 3;
inline constexpr int kAttempts = 25;

// The lines of a device class.
struct ClassLines {
  cpld_kit::WordBusLines bus;
  port::LatchLine control;
  port::LatchLine vop_pin;     // TTL level of the Vop pin
  port::LatchLine vop_switch;  // Vop onto it
  port::LatchLine supply;      // TTL level of the supply pins
  port::LatchLine supply_switch;
};
ClassLines class_lines(DeviceClass device_class);

// What an operation works on: the device image, the read-back area, the image size.
struct Images {
  std::span<std::uint8_t> image;      // MemoryBuffer
  std::span<std::uint8_t> read_back;  // fusebuf
  std::uint32_t size = 0;
};

enum class Protect : std::uint8_t { Read = 1, Write = 2 };

class Xc9500Driver {
 public:
  Xc9500Driver(port::Port& port, DeviceClass device_class);

  // The class whose lines and tables the next operation uses.
  void select(DeviceClass device_class);
  DeviceClass device_class() const { return class_; }

  int progop(const Images& m);
  // which 0: into the image, 1: into the read-back area.
  int readop(const Images& m, int which);
  int verifyop(const Images& m);
  int blankop(const Images& m);
  int eraseop(const Images& m);
  int rdprotop();
  int wrprotop();

  std::uint32_t resultadr = 0;
  // Polled between attempts of program and erase: true ends them (ESC).
  std::function<bool()> esc_abort = [] { return false; };

  // The routines, for the tests and the benchmark.
  void power_up();
  void power_down();
  int id_check();
  int secure_check(Protect which);  // leaves the part powered in read mode
  void setlevels(int v);
  cpld_kit::WordBus& bus() { return bus_; }

 private:
  void mode_entry(std::uint32_t code, int vop, port::DelayId settle, int levels = 0);
  void end_sequence();
  void supply_off_steps();
  void read_all(std::span<std::uint8_t> into, std::uint32_t size);
  void program_pass(const Images& m);
  int program_verify(const Images& m);
  int blank_read(const Images& m);
  void erase_pulse();
  void protect_pulse(Protect which);
  // An operation's protect checks; a protected part is powered down before the 3 returns.
  int checks(std::initializer_list<Protect> which);
  int first_difference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, std::uint32_t size);

  void ctl(bool high) { lines().drive(lines_.control, high); }
  void vcc_on();
  void vcc_off();
  void vop_on();
  void vop_off();
  void vop_pin_low() { lines().lower(lines_.vop_pin); }
  port::LatchLines& lines() { return port_.lines; }
  port::Delays& delays() { return port_.delays; }

  port::Port& port_;
  DeviceClass class_;
  ClassLines lines_;
  cpld_kit::WordBus bus_;
};

}  // namespace xc9500
