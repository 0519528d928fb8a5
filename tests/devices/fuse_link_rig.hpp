/*
 * Builds a simulated fuse-link part from its description string, puts it in the device rig and
 * keeps fuse maps as one '0' or '1' character per fuse. A test constructs a rig, writes a map with
 * load, runs its driver on work, then compares image or the chip's own state with the map. The
 * part class given to BasicRig decides which factory is called.
 */
#pragma once
// A fuse-link part on the simulated programmer with a program's port layer: the buffer
// and the work image, the part in the socket.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/buffer.hpp"
#include "device_rig.hpp"
#include "sim/chips/pld/addressed_fuse.hpp"
#include "sim/chips/pld/fuse_link.hpp"
#include "sim/chips/pld/pml.hpp"

namespace fuse_link_test {

// The unnamed pointer is never read; its type alone selects the overload, since C++ cannot
// overload on the return type.
inline std::unique_ptr<sim::chips::FuseLinkPart> make_part(const std::string& d, std::string& error,
                                                           sim::chips::FuseLinkPart*) {
  return sim::chips::make_fuse_link_part(d, error);
}
inline std::unique_ptr<sim::chips::AddressedFusePart> make_part(const std::string& d, std::string& error,
                                                                sim::chips::AddressedFusePart*) {
  return sim::chips::make_addressed_fuse_part(d, error);
}

inline std::unique_ptr<sim::chips::PmlPart> make_part(const std::string& d, std::string& error, sim::chips::PmlPart*) {
  return sim::chips::make_pml_part(d, error);
}

template <class Part>
struct BasicRig : device_rig::Rig {
  BasicRig(const char* program, const port::PortProfile& profile, const std::string& part, std::uint32_t bytes = 16384)
      : device_rig::Rig(program, {.model = made(part),
                                  .port_profile = profile,
                                  .op = {},
                                  .buffer_size = bytes,
                                  .fill = '0'}),
        work(std::vector<std::uint8_t>(bytes, '0'), {0x3000, 0}) {}
  // Static because it runs before the base class is constructed. A rejected description records a
  // test failure, but EXPECT does not stop, so the null pointer is still returned.
  static std::unique_ptr<Part> made(const std::string& part) {
    std::string error;
    auto made = make_part(part, error, static_cast<Part*>(nullptr));
    EXPECT_TRUE(made) << error;
    return made;
  }
  // Every fuse of the first `count` set from the text ('0'/'1'), into the buffer and work image.
  void load(const std::string& fuses) {
    for (std::size_t i = 0; i < fuses.size(); ++i) {
      buffer.WriteToBuffer(std::uint8_t(fuses[i]), std::uint32_t(i));
      work.WriteToBuffer(std::uint8_t(fuses[i]), std::uint32_t(i));
    }
  }
  std::string image(const console::Buffer& b, std::uint32_t count) const {
    std::string text;
    for (std::uint32_t n = 0; n < count; ++n) text += char(b.ReadBuffer(n));
    return text;
  }
  double ms() { return double(programmer.clock().peek_ns()) / 1e6; }

  console::Buffer work;
  Part* chip = part_as<Part>();
};

using Rig = BasicRig<sim::chips::FuseLinkPart>;
using AddressedRig = BasicRig<sim::chips::AddressedFusePart>;
using PmlRig = BasicRig<sim::chips::PmlPart>;

// Fuses from a seed: about half of them "1".
inline std::string half_blown(std::uint32_t count, unsigned seed = 7) {
  std::string s;
  for (std::uint32_t i = 0; i < count; ++i) {
    // The product wraps at 32 bits, so a seed always gives the same map. Seed 7 becomes
    // 3429651764; shifted right by 16 that is 52332, an even number, so fuse 0 is '0'.
    seed = seed * 1103515245u + 12345u;
    s += (seed >> 16) & 1 ? '1' : '0';
  }
  return s;
}

}  // namespace fuse_link_test
