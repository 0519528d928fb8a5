// The XC9500 device image: group classes and masks give the type's fuse counts; pack and
// unpack are inverse on the fuses; the start-up image packs to blown fuses.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "xc9500/image.hpp"

namespace {

using xc9500::DeviceClass;

struct ClassCase {
  DeviceClass c;
  int type;
  std::uint32_t bytes, lines;
};
constexpr ClassCase kClasses[] = {{DeviceClass::Xc9536, 0, 2268, 284},
                                  {DeviceClass::Xc9572, 6, 5184, 648},
                                  {DeviceClass::Xc95108, 2, 8748, 1094}};

const xc9500::Xc9500TypeRow& row(int type) { return *xc9500::type_tables().row(0, type); }

TEST(Xc9500Image, MasksGiveEachTypesFuseCount) {
  for (const ClassCase& k : kClasses) {
    const auto& r = row(k.type);
    EXPECT_EQ(xc9500::class_of(k.type), k.c);
    EXPECT_EQ(xc9500::count_fuses(r.size, k.c), r.fuses) << r.name;
    EXPECT_EQ(xc9500::fuse_bytes(r.fuses), k.bytes);
    EXPECT_EQ(xc9500::fuse_lines(r.fuses), k.lines);
  }
  // The byte count rounds up: 9 fuses need two bytes.
  EXPECT_EQ(xc9500::fuse_bytes(9), 2u);
  EXPECT_EQ(xc9500::fuse_bytes(16), 2u);
}

TEST(Xc9500Image, UnpackThenPackKeepsTheFusesAndForcesFixedAndProtectBits) {
  for (const ClassCase& k : kClasses) {
    const auto& r = row(k.type);
    std::mt19937 random(7);
    std::vector<std::uint8_t> map(k.bytes), image(xc9500::kBufferBytes, 0x00), again(k.bytes);
    for (auto& b : map) b = std::uint8_t(random());
    xc9500::unpack_fuses(map, r.size, k.c, image);
    xc9500::set_fixed_fuses(image, r.size, k.c);
    xc9500::pack_fuses(image, r.size, k.c, again);
    // Only the protect-bit fuses differ: they are always 1.
    std::vector<std::uint8_t> protect_only(k.bytes, 0), blank_image(xc9500::kBufferBytes, 0);
    xc9500::set_fixed_fuses(blank_image, r.size, k.c);
    xc9500::pack_fuses(blank_image, r.size, k.c, protect_only);
    for (std::uint32_t i = 0; i < k.bytes; ++i) ASSERT_EQ(again[i], map[i] | protect_only[i]) << r.name << " byte " << i;
    // The non-fuse bits of the image are all 1: group 150 is class 0.
    for (std::uint32_t i = 0; i < 16; ++i) EXPECT_EQ(image[150 * 16 + i], 0xFF);
    const int protect_fuses = [&] {
      int n = 0;
      for (auto b : protect_only) n += __builtin_popcount(b);
      return n;
    }();
    const auto& t = xc9500::class_tables(k.c);
    EXPECT_EQ(protect_fuses, int(t.read_protect.size() + t.write_protect.size())) << r.name;
  }
}

TEST(Xc9500Image, GroupClassesFollowTheirPlaceInTheBlock) {
  EXPECT_EQ(xc9500::group_class(0, 4), 1);
  EXPECT_EQ(xc9500::group_class(143, 4), 2);
  EXPECT_EQ(xc9500::group_class(144, 4), 0);
  EXPECT_EQ(xc9500::group_class(256 + 8, 4), 3);
  EXPECT_EQ(xc9500::group_class(256 + 9, 4), 0);
  EXPECT_EQ(xc9500::group_class(256 + 64, 4), 0) << "beyond 16 n";
  EXPECT_EQ(xc9500::group_class(512 + 256 + 64, 6), 3);
}

}  // namespace
