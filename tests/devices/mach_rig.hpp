#pragma once
// The MACH routines on the simulated programmer with a JTAG MACH part in the socket; the
// socket rig and packed fuse buffers that the MACH and MACH 5 tests share.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cpld_kit/fuse_bits.hpp"
#include "device_rig.hpp"
#include "mach/jtag_paths.hpp"
#include "mach/port_profile.hpp"
#include "mach/routines.hpp"
#include "sim/chips/cpld-jedec/mach_jtag.hpp"

namespace mach_test {


inline std::unique_ptr<sim::chips::MachJtagChip> make(const std::string& description) {
  std::string error;
  auto part = sim::chips::make_mach_jtag(description, error);
  EXPECT_TRUE(part) << error;
  return part;
}

// A buffer of packed fuses, each byte `Fill` unless told.
template <std::uint8_t Fill>
struct PackedFuses {
  std::vector<std::uint8_t> bytes;
  explicit PackedFuses(std::uint32_t count, std::uint8_t fill = Fill) : bytes((count + 7) / 8, fill) {}
  cpld_kit::FuseBits bits() { return {bytes}; }
  static PackedFuses random(std::uint32_t count, unsigned seed) {
    std::mt19937 gen(seed);
    PackedFuses f(count);
    for (auto& b : f.bytes) b = std::uint8_t(gen());
    return f;
  }
};
using Fuses = PackedFuses<0xFF>;

inline Fuses random_fuses(const mach::Geometry& g, unsigned seed) { return Fuses::random(g.buffer_fuses, seed); }

// The simulated programmer of a program with one part in its socket.
template <class Chip>
struct SocketRig : device_rig::Rig {
  explicit SocketRig(std::unique_ptr<Chip> part, const port::PortProfile& program = mach::port_profile())
      : device_rig::Rig("mach-cpld", {.model = std::move(part), .port_profile = program}) {}

  Chip* chip = part_as<Chip>();
};

struct MachRig : SocketRig<sim::chips::MachJtagChip> {
  MachRig(int type, const std::string& description) : SocketRig(make(description)), routines(*port, type) {}
  mach::MachPort routines;
};

}  // namespace mach_test
