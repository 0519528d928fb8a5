#pragma once
// What the gal26cv12-pld entry points ask of each of its three drivers (the row-serial
// GAL26CV12 driver, the walking-column PALCE26V12 driver, the mode-field PALCE24V10
// driver). Each operation checks the part first (signature or ID), powers it down on
// every path, and returns 1 when the check refused the part, else 0. A read fills the
// work buffer; programming shifts it.

#include <cstdint>
#include <functional>

#include "console/buffer.hpp"
#include "gal26cv12/types.hpp"
#include "port/port.hpp"

namespace gal26cv12 {

struct DriverContext {
  port::Port& port;
  console::Buffer& work;
  SelectedType type;
  // A refused check's text, shown at row 22, column 41 in the error colour.
  std::function<void(const char*)> refuse;
};

class Driver {
 public:
  explicit Driver(DriverContext context) : c_(std::move(context)) {}
  virtual ~Driver() = default;
  virtual int progop() = 0;
  virtual int readop() = 0;
  virtual int secureop() = 0;
  virtual int eraseop() = 0;

 protected:
  const Geometry& geometry() const { return c_.type.geometry; }
  port::LatchLines& lines() { return c_.port.lines; }
  port::Delays& delays() { return c_.port.delays; }
  port::PinDriver& pins() { return c_.port.pins; }
  // A work-buffer fuse: any byte but '0' is a 1 bit.
  bool fuse(int n) const { return c_.work.ReadBuffer(std::uint32_t(n)) != '0'; }
  void store(int n, bool one) { c_.work.WriteToBuffer(std::uint8_t(one ? '1' : '0'), std::uint32_t(n)); }
  void refuse(const char* text) const {
    if (c_.refuse) c_.refuse(text);
  }
  // A level on the Vop DAC, never above what the DAC can hold.
  void set_vop(int code);
  // The supply off and every level down: the DAC's base code, the switches off, the
  // levels to 0, initio.
  void supply_off();

  DriverContext c_;
};

}  // namespace gal26cv12
