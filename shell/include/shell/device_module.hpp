#pragma once
// What the frame and the operation screens call in a program's device module.
// Operations return 0 for success and a small error code that the operation screen reports.

#include <cstdint>
#include <string_view>

namespace shell {

// The device-module routines an operation screen calls, besides the five operations.
enum class DeviceOp : std::uint8_t {
  Program,
  Read,
  Verify,
  Blank,
  Erase,
  Security,     // security fuse, lock bit, protect bit
  BlankFirst,   // blankop1: the first memory part alone
  BlankSecond,  // blankop2: the second memory part alone
  Scan,         // the scan test of the part before programming
  JumperCheck,  // the adaptor's jumper setting (-2: wrong)
  SizeRead,     // the memory size the part reports, in bytes
  ZoneEnd,      // the end of the fuse data in the zone, from the device state
  ImageClear,   // the display-image area of the buffer to its erased value
  ToWork,       // the buffer's fuse map into the work buffer
  FromWork,     // the work buffer's fuse map back into the buffer
};

// The answer of a routine the module does not have.
inline constexpr int kNoOperation = -1;
// The answer of a read step when the part does not answer.
inline constexpr int kNoAnswer = 256;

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
  // The key wait of an operation prompt: the key read, or the press result of the
  // start button ('y' or 'Y'); 0 when a sampling form found nothing.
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

  // A routine with the argument the screen passes: a screen row (gang sockets), a supply
  // level (margin verify), a key ('Y', 'E', 'O'), an image number. The five operations
  // ignore the argument unless the module overrides this.
  virtual int operate(DeviceOp op, int argument) {
    switch (op) {
      case DeviceOp::Program: return progop();
      case DeviceOp::Read: return readop();
      case DeviceOp::Verify: return verifyop();
      case DeviceOp::Blank: return blankop();
      case DeviceOp::Erase: return eraseop();
      default: return kNoOperation;
    }
  }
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

}  // namespace shell
