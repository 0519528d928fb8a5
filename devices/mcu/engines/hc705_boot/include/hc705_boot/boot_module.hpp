#pragma once
// What the 68HC705 bootstrap modules share: the link on their adaptor's wiring, the
// buffer and the device image (both holding the part's addresses), the shower of each
// address of a program stream, the failing address; and the blank check and verify as
// compares of the device image read back.

#include <cstdint>
#include <functional>
#include <utility>

#include "console/buffer.hpp"
#include "device/port_control.hpp"
#include "hc705_boot/image_compare.hpp"
#include "hc705_boot/link.hpp"

namespace hc705_boot {

inline constexpr int kWrongByte = 2;  // a compare's result: the image differs at fail_address()

class BootModule : public device::PortControl {
 public:
  std::uint32_t resultadr() const override { return fail_address_; }
  std::uint32_t fail_address() const { return fail_address_; }
  Link& link() { return link_; }

  // The device image read back, then compared with the blank byte or with the buffer.
  int blankop() {
    return compare_image([this](std::uint32_t) { return blank_byte(); });
  }
  int verifyop() {
    return compare_image([this](std::uint32_t a) { return std::uint8_t(buffer_.ReadBuffer(a)); });
  }

 protected:
  BootModule(port::Port& port, const Wiring& wiring, console::Buffer& buffer, console::Buffer& image,
             std::function<void(std::uint32_t)> show_address)
      : PortControl(port), link_(port, wiring), buffer_(buffer), image_(image), show_(std::move(show_address)) {}

  // The part read into the device image as the compare takes it: 0, or the read's result.
  virtual int read_back() = 0;
  // The image compared is [0, last_compared()] but for the addresses skipped.
  virtual std::uint32_t last_compared() const = 0;
  virtual bool skipped(std::uint32_t address) const { return false; }
  virtual std::uint8_t blank_byte() const { return 0xFF; }

  Link link_;
  console::Buffer& buffer_;
  console::Buffer& image_;
  std::function<void(std::uint32_t)> show_;
  std::uint32_t fail_address_ = 0;

 private:
  int compare_image(const ExpectedByte& expected) {
    const int read = read_back();
    if (read != 0) return read;
    const auto differs =
        first_difference(image_, last_compared(), expected, [this](std::uint32_t a) { return skipped(a); });
    if (!differs) return 0;
    fail_address_ = *differs;
    return kWrongByte;
  }
};

}  // namespace hc705_boot
