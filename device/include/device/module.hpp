#pragma once
// What the frame and the operation screens call in a program's device module.

#include <cstdint>

#include "device/operation.hpp"

namespace device {

class Module {
 public:
  virtual ~Module() = default;

  // Programmer control.
  virtual void initio() = 0;
  virtual void defio() = 0;
  virtual void setvop(int code) = 0;
  virtual void setvhh(int code) = 0;
  virtual void setvcc(int code) = 0;
  virtual void envcc() = 0;
  virtual void disvcc() = 0;
  virtual void check_tm300() = 0;
  // The key wait of an operation prompt: the key read, or the press result of the
  // start button ('y' or 'Y'); 0 when a sampling form found nothing.
  virtual std::uint16_t buttonhit() = 0;
  virtual void ledon() = 0;
  virtual void ledoff() = 0;
  // 0 when the adaptor fits the selected type (eprom-32pin: the adaptor number).
  virtual int check_pac() = 0;

  // A device operation with the argument the screen passes (none for the plain
  // progop, readop, verifyop, blankop and eraseop).
  virtual int operate(Op op, const OpArgument& argument) = 0;
  // The device address at which the last operation failed.
  virtual std::uint32_t resultadr() const { return 0; }
  // The module's own result reporter: the text of a result code at (row, column).
  virtual void report_result(int row, int column, int code) {}

  // The byte-by-byte read of the display and compare screens: power the part into read
  // mode (part: 0 the first memory part, 1 the second), read bytes, power down.
  // read_begin gives 0 or the code that ends the listing; read_byte the byte or kNoAnswer.
  virtual int read_begin(int part) { return kNoAnswer; }
  virtual int read_byte(std::uint32_t address) { return kNoAnswer; }
  virtual void read_end() {}

  // A device-specific main-menu command (security, lock bits, ...); false when the
  // module has none for this key.
  virtual bool device_command(std::uint16_t key) { return false; }
};

}  // namespace device
