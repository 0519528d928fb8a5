#pragma once
// The device module of hc705l-mcu: the 68HC705L5 and L16 through their bootstrap
// firmware. A read is the firmware's dump through the part's SCI to the adaptor's USART
// (hc705_boot, the l wiring: its data bus bit-reversed on pins 33-40); programming first
// downloads the type's 256-byte loader through the USART, then offers the loader one
// byte an address on pins 33-40 with a strobe on pin 9, the part answering on pin 25
// with the byte it then holds on pins 1-8, and AAh after the last. The buffer and the
// device image hold the part's addresses. Results: 0; 1 a link failure (a wait that ran
// out, no AAh); 2 a wrong byte at `fail_address()`. The part is powered down on every
// path but a loader download that succeeded, which leaves it running its loader for the
// program stream.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "console/buffer.hpp"
#include "hc705_boot/boot_module.hpp"
#include "mcu_eprom_family/family.hpp"

namespace hc705l {

inline constexpr int kLinkFailure = 1, kWrongByte = hc705_boot::kWrongByte;
inline constexpr int kTypeCount = 2;

struct Range {
  std::uint32_t first, last;  // inclusive
};

struct TypeRow {
  const char* name;
  std::uint32_t size;
  std::array<Range, 2> dumped;          // the EPROM, then the vectors: what a dump sends
  std::array<Range, 2> programmed;      // the addresses the loader takes, in order
  int byte_wait_ms;                     // after a byte that is not FFh
  std::span<const std::uint8_t> loader;
};

const TypeRow& type_row(int type);
// The MOTOROLA table of the two types, and the module of a run (each address of a
// program stream shown at row 6, column 72).
mcu_eprom_family::McuTables tables();
std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);
// The addresses outside the part's memory (0000h-0FFFh and the gap before the vectors)
// set to FFh.
void gap_fill(console::Buffer& target, int type);

class Hc705lModule final : public hc705_boot::BootModule {
 public:
  Hc705lModule(port::Port& port, std::function<int()> type, console::Buffer& buffer, console::Buffer& image,
               std::function<void(std::uint32_t)> show_address = {})
      : BootModule(port, hc705_boot::kLWiring, buffer, image, std::move(show_address)), type_(std::move(type)) {}

  // Read (Image 1: into the buffer, else the device image), then the gap fill;
  // DeviceCheck: the loader download; Program: the program stream (after a download of
  // its own unless DeviceCheck just made one); Blank and Verify.
  int operate(device::Op op, const device::OpArgument& argument) override;

  // The dump into the buffer (1) or the device image (2). Into the buffer only once
  // the whole dump came: a failed read leaves the buffer as it was.
  int readop(int target);
  int loaderload();
  int progop();

 private:
  enum class Mode : std::uint8_t { Download = 0xF0, Dump = 0xC0, Program = 0x80 };
  void power_up(Mode mode);
  void power_down();
  void set_mode(Mode mode);
  int read_back() override;
  std::uint32_t last_compared() const override { return row().size - 1; }
  const TypeRow& row() const { return type_row(type_ ? type_() : 0); }

  std::function<int()> type_;
  bool loaded_ = false;  // the part runs its loader, supplies on
};

}  // namespace hc705l
