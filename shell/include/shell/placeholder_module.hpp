#pragma once
// The device module of a program whose device family is not built yet: the generic
// pin driver and operator checks of the port layer, and operations that answer a
// fixed result without driving the part.

#include "port/port.hpp"
#include "shell/device_module.hpp"

namespace shell {

class PlaceholderModule : public DeviceModule {
 public:
  explicit PlaceholderModule(port::Port& port, int result = 0) : port_(port), result_(result) {}

  void initio() override { port_.pins.initio(); }
  void defio() override { port_.pins.defio(); }
  void setvop(int code) override { port_.pins.setvop(std::uint16_t(code)); }
  void setvhh(int code) override { port_.pins.setvhh(std::uint16_t(code)); }
  void setvcc(int code) override { port_.pins.setvcc(std::uint16_t(code)); }
  void envcc() override { port_.pins.envcc_ramp(); }
  void disvcc() override { port_.pins.disvcc(); }
  void check_tm300() override { port_.checks.check_tm300(); }
  std::uint16_t buttonhit() override {
    return port_.checks.profile().button.has_waitbutton ? port_.checks.waitbutton() : port_.checks.buttonhit();
  }
  void ledon() override { port_.pins.ledon(); }
  void ledoff() override { port_.pins.ledoff(); }
  int check_pac() override { return port_.checks.check_pac(); }

  int progop() override { return result_; }
  int readop() override { return result_; }
  int verifyop() override { return result_; }
  int blankop() override { return result_; }
  int eraseop() override { return result_; }
  int operate(DeviceOp, int) override { return result_; }
  int read_begin(int) override { return result_; }
  int read_byte(std::uint32_t) override { return 0xFF; }  // an erased part

 private:
  port::Port& port_;
  int result_;
};

}  // namespace shell
