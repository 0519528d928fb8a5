#pragma once
// The device module of hc711g5-mcu: the MC68HC711G5's 16 KB EPROM in the part's
// EPROM-like mode. The programmer drives the 16-bit address (pins 1-16) and the data
// (pins 33-40) and strobes the part: pin 21 its chip enable, pin 22 low for the part's
// outputs and high for a program pulse; VCC on pins 30-32, VCC (read) or Vpp (program)
// on pin 29. Program: up to 25 pulses of 1 ms a byte, each read back. Read into the
// buffer or into the device image (the part from C000h); verify and blank check read
// the image first. Results: 0, 1 (ESC, or the part failed with no address), 2 a byte
// failed at fail_address.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "mcu_eprom/engine.hpp"
#include "mcu_eprom_family/family.hpp"

namespace hc711g5 {

inline constexpr int kTries = 25;
inline constexpr std::uint32_t kImageOrigin = 0xC000;  // image byte 0 is this device address
inline constexpr std::uint8_t kBlankByte = 0xFF;
inline constexpr std::uint16_t kReadVcc = 126, kProgramVcc = 125, kVop = 125;
// Where the program walk shows its address ("%05lX"): the value field of the TARGET ZONE
// panel's COUNTER box; and where a byte that failed is told.
inline constexpr int kCounterRow = 7, kCounterColumn = 72, kFailureRow = 20, kFailureColumn = 56;

// The read targets of readop_711g5.
inline constexpr int kIntoBuffer = 1, kIntoImage = 2;

class Hc711g5Module final : public device::PortControl {
 public:
  Hc711g5Module(port::Port& port, console::Console& console, std::function<mcu_eprom::Zone()> zone,
                console::Buffer& buffer, console::Buffer& image)
      : PortControl(port), console_(console), zone_(std::move(zone)), buffer_(buffer), image_(image) {}

  // Program, Read (Image 1 the buffer, else the device image), Verify, Blank.
  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return fail_address_; }
  // The compare screen: the part read into the device image, then its bytes.
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;

  int readop_711g5(int target);
  int progop_711g5();
  int blankop();
  int verifyop();
  // The image byte of a device address; nothing where the image does not hold it.
  std::optional<std::uint8_t> image_byte(std::uint32_t address) const;

 private:
  void pin(int n, bool high);
  void addr_set_711g5(std::uint32_t address);
  void latch_e4_write(std::uint8_t byte);
  std::uint8_t latch_e4_read();
  void vcc_on_e3b57();
  void vopen_eb4_on();
  void vcc_on_pin29();
  void power_down();
  bool escape_at(std::uint32_t address);
  void show_address(std::uint32_t address);
  void store_image(std::uint32_t address, std::uint8_t byte);
  // Reads the image, then checks each zone address by `good`: 0, the read's failure, or 2.
  int check_image(const std::function<bool(std::uint32_t buffer_address, std::uint8_t image)>& good);

  console::Console& console_;
  std::function<mcu_eprom::Zone()> zone_;
  console::Buffer& buffer_;
  console::Buffer& image_;
  std::uint32_t fail_address_ = 0;
};

// MOTOROLA with its one type, the Vpp label and the blank byte.
mcu_eprom_family::McuTables tables();

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace hc711g5
