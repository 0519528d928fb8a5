#pragma once
// A 22V10 gang driver on its simulated gang adaptor, with the screen its socket results
// go to and the work buffer it programs from (image 0) and reads into (image s).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "console/screen_profile.hpp"
#include "device_rig.hpp"
#include "gal22v10/geometry.hpp"
#include "gal22v10/port_profile.hpp"
#include "operations/gang_report.hpp"

namespace gang22v10_rig {

template <class Gang, class Driver>
struct DriverRig : device_rig::Rig {
  using MakeDriver = std::function<std::unique_ptr<Driver>(port::Port&, console::Buffer&)>;
  DriverRig(std::unique_ptr<Gang> parts, const MakeDriver& make, gal22v10::Geometry g)
      : device_rig::Rig("gal22v10-pld", {.model = present(std::move(parts)),
                                         .port_profile = gal22v10::port_profile(),
                                         .op = {},
                                         .buffer_size = 25600,
                                         .fill = '0',
                                         .buffer_at = {0x3000, 0}}),
        geometry(g) {
    driver = make(*port, work);
  }
  static std::unique_ptr<Gang> present(std::unique_ptr<Gang> parts) {
    EXPECT_TRUE(parts);
    return parts;
  }

  template <class Op>
  int run(int row, Op op) {
    operations::GangReport report(console, row);
    return op(report);
  }
  int program() { return run(14, [this](device::SocketResults& r) { return driver->program(r); }); }
  int read(int last = 3) { return run(15, [&](device::SocketResults& r) { return driver->read(last, r); }); }
  std::string image(int s) const {
    std::string text;
    const int n = geometry.fuse_count();
    for (int i = 0; i < n; ++i) text += char(work.ReadBuffer(std::uint32_t(s * n + i)));
    return text;
  }
  std::string row_text(int row, int first, int last) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }
  void put_image0(const std::string& fuses) {
    for (std::size_t n = 0; n < fuses.size(); ++n) work.WriteToBuffer(std::uint8_t(fuses[n]), std::uint32_t(n));
  }

  console::Buffer& work = buffer;  // image 0 programmed from, image s read into
  gal22v10::Geometry geometry;
  Gang* gang = part_as<Gang>();
  std::unique_ptr<Driver> driver;
};

// n random fuses, the same for a seed.
inline std::string random_fuses(unsigned seed, int n) {
  std::mt19937 random(seed);
  std::string fuses;
  for (int i = 0; i < n; ++i) fuses += random() & 1 ? '1' : '0';
  return fuses;
}

}  // namespace gang22v10_rig
