#pragma once
// The programmer control of every device module: the generic pin driver and operator
// checks of the port layer. A module derives from PortControl and adds its operations.

#include "device/module.hpp"
#include "port/port.hpp"

namespace device {

class PortControl : public Module {
 public:
  explicit PortControl(port::Port& port) : port_(port) {}

  void initio() override;
  void defio() override;
  void setvop(int code) override;
  void setvhh(int code) override;
  void setvcc(int code) override;
  void envcc() override;
  void disvcc() override;
  void check_tm300() override;
  std::uint16_t buttonhit() override;
  void ledon() override;
  void ledoff() override;
  int check_pac() override;

 protected:
  port::Port& port() { return port_; }

 private:
  port::Port& port_;
};

// The module of a program whose device family is not built: the programmer is
// controlled as in every program, and every operation is refused (kRefused) without
// driving the part.
class AbsentModule final : public PortControl {
 public:
  using PortControl::PortControl;

  int operate(Op, const OpArgument&) override { return kRefused; }
  int read_begin(int) override { return kRefused; }
};

}  // namespace device
