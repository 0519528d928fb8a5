#pragma once
// What the frame and the operation screens call in a program's device module.
// Operations return 0 for success and a small error code that the operation screen reports.

#include <cstdint>
#include <string_view>

namespace shell {

class DeviceModule {
 public:
  virtual ~DeviceModule() = default;

  // Programmer control.
  virtual void initio() = 0;
  virtual void defio() = 0;
  virtual void setvop(int code) = 0;
  virtual void setvhh(int code) = 0;
  virtual void setvcc(int code) = 0;
  virtual void envcc() = 0;
  virtual void disvcc() = 0;
  virtual void check_tm300() = 0;
  // A key, 'y' for a press of the start button, or 0 when nothing was pressed.
  virtual std::uint16_t buttonhit() = 0;
  virtual void ledon() = 0;
  virtual void ledoff() = 0;
  // 0 when the adaptor fits the selected type (eprom-32pin: the adaptor number).
  virtual int check_pac() = 0;

  // Device operations.
  virtual int progop() = 0;
  virtual int readop() = 0;
  virtual int verifyop() = 0;
  virtual int blankop() = 0;
  virtual int eraseop() = 0;

  // A device-specific main-menu command (security, lock bits, ...); false when the
  // module has none for this key.
  virtual bool device_command(std::uint16_t key) { return false; }
};

}  // namespace shell
