#pragma once
// The XC9500 driver on the simulated programmer with a part in the socket.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "device_rig.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/cpld-jedec/xc9500.hpp"
#include "xc9500/driver.hpp"
#include "xc9500/image.hpp"
#include "xc9500/port_profile.hpp"

namespace xc9500_test {

struct Xc9500Rig : device_rig::Rig {
  Xc9500Rig(int type, std::unique_ptr<sim::chips::Xc9500Chip> part)
      : device_rig::Rig("cpld-xc9500",
                        {.model = std::move(part), .port_profile = xc9500::port_profile(), .record = true}),
        row(*xc9500::type_tables().row(0, type)),
        device_class(xc9500::class_of(type)),
        driver(*port, device_class),
        image(xc9500::kBufferBytes, 0xFF),
        read_back(xc9500::kBufferBytes, 0x00) {}
  Xc9500Rig(int type, const char* description) : Xc9500Rig(type, make(description)) {}

  static std::unique_ptr<sim::chips::Xc9500Chip> make(const char* description) {
    std::string error;
    auto part = sim::chips::make_xc9500(description, error);
    EXPECT_TRUE(part) << error;
    return part;
  }

  xc9500::Images images() { return {image, read_back, row.size}; }
  // A random fuse map unpacked into the image, with its fixed and protect bits.
  void random_image(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> map(xc9500::fuse_bytes(row.fuses));
    for (auto& b : map) b = std::uint8_t(random());
    std::fill(image.begin(), image.end(), 0x00);
    xc9500::unpack_fuses(map, row.size, device_class, image);
    xc9500::set_fixed_fuses(image, row.size, device_class);
  }
  // No supply and no programming level switched onto the socket.
  void expect_powered_down() const {
    EXPECT_EQ(programmer.latch(0xEB), 0x00);
    EXPECT_EQ(programmer.latch(0xF3), 0x00);
    EXPECT_FALSE(chip->powered());
  }

  const xc9500::Xc9500TypeRow& row;
  xc9500::DeviceClass device_class;
  xc9500::Xc9500Driver driver;
  std::vector<std::uint8_t> image, read_back;
  sim::chips::Xc9500Chip* chip = part_as<sim::chips::Xc9500Chip>();
};

}  // namespace xc9500_test
