#pragma once
// A tag-7 part on the simulated programmer (or an empty socket, "-") with a buffer for
// its image and the engineering switches; a MAX 5000 type's socket adds the type's empty
// image and the driver. The tests add their operations.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device_rig.hpp"
#include "max5000/driver.hpp"
#include "max5000/image.hpp"
#include "tag7_cells.hpp"
#include "max5000/port_profile.hpp"

namespace max5000_rig {

template <typename Chip>
struct PartSocket : device_rig::Rig {
  using Make = std::unique_ptr<Chip> (*)(std::string_view);
  PartSocket(const char* program, const port::PortProfile& profile, const std::string& chip, Make make,
             std::uint32_t buffer_length)
      : device_rig::Rig(program, {.model = made(chip, make),
                                  .port_profile = profile,
                                  .op = {},
                                  .buffer_size = buffer_length,
                                  .fill = 0}) {}
  // The part `make` makes of `chip`; none for "-".
  static std::unique_ptr<Chip> made(const std::string& chip, Make make) {
    if (chip == "-") return nullptr;
    auto part = make(chip);
    EXPECT_TRUE(part) << chip;
    return part;
  }
  // Every cell of the image as the part holds it.
  bool part_matches_image() const { return tag7_cells::part_holds(*view, buffer); }
  std::uint32_t offset_of(int column, int row) const { return tag7_cells::offset_of(buffer, column, row); }

  max5000::DriverSwitches switches;
  Chip* view = part_as<Chip>();
};

template <typename Chip>
struct Socket : PartSocket<Chip> {
  using typename PartSocket<Chip>::Make;
  Socket(max5000::Maker maker, int typno, const std::string& chip, Make make)
      : PartSocket<Chip>("max5000-cpld", max5000::port_profile(), chip, make, max5000::kBufferLength),
        type(*max5000::device_type(maker, typno)),
        driver(*this->port, type, this->switches, maker) {
    max5000::lay_empty_image(type, max5000::pof_name(maker, type), this->buffer);
  }
  // Random cells under their masks; with `shared_322` column 322 holds one value.
  void random_cells(unsigned seed, bool shared_322 = false) { tag7_cells::fill_random(this->buffer, seed, shared_322); }
  bool idle() const {
    const auto& p = this->programmer;
    return p.latch(0xED) == 0 && p.latch(0xEB) == 0 && p.latch(0xF3) == 0;
  }

  max5000::DeviceTypeEntry type;
  max5000::Driver driver;
};

// Each operation's result when no accepted ID answers: 1, with the part left idle.
template <typename Rig, typename Ops>
void expect_no_accepted_id(Rig& rig, Ops& ops) {
  EXPECT_EQ(ops.progop(rig.buffer), 1);
  EXPECT_EQ(ops.verifyop(rig.buffer), 1);
  EXPECT_EQ(ops.readop(rig.buffer), 1);
  EXPECT_EQ(ops.blankop(rig.buffer), 1);
  EXPECT_EQ(ops.securityop(), 1);
  EXPECT_TRUE(rig.idle());
}

}  // namespace max5000_rig
