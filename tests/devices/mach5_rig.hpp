#pragma once
// The MACH 5 operations on the simulated programmer with a MACH 5 part in the socket.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mach5/operations.hpp"
#include "mach5/port_profile.hpp"
#include "mach_rig.hpp"
#include "sim/chips/cpld-jedec/mach5.hpp"

namespace mach5_test {

using Fuses = mach_test::PackedFuses<0x00>;

inline Fuses random_fuses(const mach5::Geometry& g, unsigned seed) { return Fuses::random(g.fuse_total, seed); }

inline std::unique_ptr<sim::chips::Mach5Chip> make(const std::string& description) {
  std::string error;
  auto part = sim::chips::make_mach5(description, error);
  EXPECT_TRUE(part) << error;
  return part;
}

struct Mach5Rig : mach_test::SocketRig<sim::chips::Mach5Chip> {
  Mach5Rig(int type, const std::string& description)
      : SocketRig(make(description), mach5::port_profile()), ops(*port, type), g(mach5::geometry(type)) {}

  mach5::Mach5Operations ops;
  mach5::Geometry g;
};

}  // namespace mach5_test
