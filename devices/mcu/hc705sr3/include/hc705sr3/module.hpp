#pragma once
// The device module of hc705sr3-mcu: the 68HC705SR3 through its bootstrap firmware. The
// loader goes out through the adaptor's USART (hc705_boot, the sr3 wiring); the part
// answers on a parallel path: pins 1-8, the programmer's request on pin 9 and the part's
// strobe on pin 10. The buffer and the device image hold the part's addresses. Results:
// 0; 1 a link failure (a loader byte not taken, no 55h, a strobe that never came); 2 the
// part holds a wrong byte at `fail_address()`. The part is powered down on every path.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "console/buffer.hpp"
#include "hc705_boot/boot_module.hpp"
#include "mcu_eprom_family/family.hpp"

namespace hc705sr3 {

inline constexpr int kLinkFailure = 1, kWrongByte = hc705_boot::kWrongByte;
inline constexpr std::uint32_t kLast = 0x1FFF;

// The MOTOROLA table of the one type, and the module of a run (each address of a
// program stream shown at row 6, column 72).
mcu_eprom_family::McuTables tables();
std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);
// The download of each loader: its table of n bytes (the count n first) and the byte
// after it, n + 1 in all.
std::span<const std::uint8_t> read_download();
std::span<const std::uint8_t> program_download();
// 0000h-0FFFh and 1F00h-1FEFh, outside the part's memory, set to FFh.
void gap_fill(console::Buffer& target);

class Hc705sr3Module final : public hc705_boot::BootModule {
 public:
  Hc705sr3Module(port::Port& port, console::Buffer& buffer, console::Buffer& image,
                 std::function<void(std::uint32_t)> show_address = {})
      : BootModule(port, hc705_boot::kSr3Wiring, buffer, image, std::move(show_address)) {}

  // Read (Image 1: into the buffer, else the device image), then the gap fill; Blank,
  // Verify and Program.
  int operate(device::Op op, const device::OpArgument& argument) override;

  int readop(int target);
  int progop();

 private:
  bool open(std::span<const std::uint8_t> download, std::uint16_t vop);
  void power_down();
  std::optional<std::uint8_t> wait_and_read_pins();
  // The gap fill after every read, whole or not.
  int read_back() override;
  std::uint32_t last_compared() const override { return kLast; }
};

}  // namespace hc705sr3
