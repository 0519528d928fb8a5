// The PZ module against its simulated parts: the JEDEC map and the device image as one
// map both ways, the mapping tables' ends, program / read / verify / blank check /
// erase / security on each class, a cell that will not program reported at its side,
// column and cell, an erase that leaves a cell at 0, and the wiring's idle state.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "device_rig.hpp"
#include "pz/port_profile.hpp"
#include "pz/protocol.hpp"
#include "pz/types.hpp"
#include "sim/chips/cpld-jedec/pz.hpp"

namespace {

using pz::CellPlace;
using pz::type_row;

constexpr int kPz3032 = 0, kPz3064 = 2, kPz3128 = 6;

struct Bits {
  std::vector<std::uint8_t> bytes;
  explicit Bits(std::size_t n, std::uint8_t fill = 0xFF) : bytes(n, fill) {}
  pz::FuseBits bits() { return {bytes}; }
};

Bits random_map(int type, unsigned seed) {
  std::mt19937 random(seed);
  Bits b(16384);
  const std::uint32_t n = pz::jedec_fuses(type_row(type));
  for (std::uint32_t f = 0; f < n; ++f) b.bits().set(f, random() & 1);
  return b;
}

TEST(PzMapping, EveryFuseHasItsOwnPlaceAndTheImageGivesTheMapBack) {
  for (int type : {kPz3032, kPz3064, kPz3128}) {
    const pz::PzTypeRow& row = type_row(type);
    SCOPED_TRACE(row.name);
    const std::uint32_t n = pz::jedec_fuses(row);
    std::set<std::tuple<int, int, int>> places;
    for (std::uint32_t f = 0; f < n; ++f) {
      const std::optional<CellPlace> p = pz::place_of(row, f);
      ASSERT_TRUE(p) << "fuse " << f;
      ASSERT_LT(p->block, row.blocks);
      ASSERT_LT(p->cell, row.cells);
      ASSERT_LE(p->column, 40);
      ASSERT_TRUE(places.emplace(p->block, p->cell, p->column).second) << "fuse " << f << " shares its place";
    }
    EXPECT_FALSE(pz::place_of(row, n));

    Bits map = random_map(type, unsigned(type) + 3);
    Bits image(pz::image_bytes(row), 0x00);
    pz::DeviceImage im(row, image.bytes);
    pz::jedec_to_image(map.bits(), im);
    // Cells no fuse names stay erased; columns 41 and 42 are never touched.
    EXPECT_TRUE(im.get(0, 0, 40));
    EXPECT_TRUE(im.get(1, 200, 41));
    Bits back(16384, 0x00);
    pz::image_to_jedec(im, back.bits());
    for (std::uint32_t f = 0; f < n; ++f) ASSERT_EQ(back.bits().get(f), map.bits().get(f)) << "fuse " << f;
  }
}

TEST(PzMapping, TableEndsSitWhereTheLayoutPutsThem) {
  const std::vector<int> b4 = pz::kind4_cells(0);
  ASSERT_EQ(b4.size(), 182u);
  EXPECT_EQ(std::vector<int>(b4.begin(), b4.begin() + 20),
            (std::vector<int>{6, 7, 8, 9, 10, 11, 22, 15, 18, 19, 16, 17, 21, 20, 14, 12, 13, 31, 38, 35}));
  EXPECT_EQ(std::vector<int>(b4.end() - 11, b4.end()),
            (std::vector<int>{244, 251, 248, 247, 250, 249, 245, 246, 252, 254, 253}));
  EXPECT_EQ(pz::kind4_cells(1).size(), 198u);
  EXPECT_EQ(pz::kind4_cells(2).size(), 198u);

  struct Case {
    int type;
    std::uint32_t fuse;
    CellPlace place;
  };
  const Case cases[] = {
      {kPz3032, 0, {0, 0, 0}},         {kPz3032, 1, {0, 1, 0}},          {kPz3032, 79, {0, 1, 39}},
      {kPz3032, 80, {0, 2, 0}},        {kPz3032, 480, {0, 12, 0}},       {kPz3032, 6879, {0, 254, 39}},
      {kPz3032, 6880, {0, 22, 0}},     {kPz3032, 9439, {0, 244, 39}},    {kPz3032, 9440, {0, 26, 0}},
      {kPz3032, 9472, {0, 26, 3}},     {kPz3032, 9952 - 1, {0, 240, 39}}, {kPz3032, 9952, {0, 6, 40}},
      {kPz3032, 10133, {0, 253, 40}},  {kPz3032, 10134, {1, 0, 0}},      {kPz3032, 20268, {0, 132, 0}},
      {kPz3032, 20507, {1, 134, 39}},  {kPz3032, 20508, {1, 1, 40}},
      {kPz3064, 6480, {0, 246, 0}},    {kPz3064, 9839, {0, 241, 31}},    {kPz3064, 41240, {1, 1, 40}},
      {kPz3128, 10150 * 8 - 1, {7, 255, 40}}, {kPz3128, 82800, {3, 1, 40}}, {kPz3128, 82801, {3, 2, 40}},
  };
  for (const Case& c : cases) EXPECT_EQ(pz::place_of(type_row(c.type), c.fuse), c.place) << "type " << c.type << " fuse " << c.fuse;
  EXPECT_EQ(pz::jedec_fuses(type_row(kPz3032)), 20509u);
  EXPECT_EQ(pz::jedec_fuses(type_row(kPz3064)), 41241u);
  EXPECT_EQ(pz::jedec_fuses(type_row(kPz3128)), 82802u);
}

TEST(PzMapping, ColumnAddressesAreGrayCodedByHalf) {
  EXPECT_EQ(pz::column_address(0, 0), 0x00);
  EXPECT_EQ(pz::column_address(3, 0), 0x02);
  EXPECT_EQ(pz::column_address(8, 0), 0x0C);
  EXPECT_EQ(pz::column_address(40, 0), 0x3C);
  EXPECT_EQ(pz::column_address(1, 1), 0x41);
  EXPECT_EQ(pz::security_position(2), 514);
  EXPECT_EQ(pz::security_position(1), 0);
}

struct Rig : device_rig::Rig {
  Rig(int type, const std::string& description)
      : device_rig::Rig("pz5032-cpld", {.part = description, .port_profile = pz::port_profile()}), protocol(*port, type),
        image_bytes(pz::image_bytes(type_row(type)), 0xFF), image(type_row(type), image_bytes) {}

  pz::PzProtocol protocol;
  std::vector<std::uint8_t> image_bytes;
  pz::DeviceImage image;
  sim::chips::PzChip* chip = part_as<sim::chips::PzChip>();
};

TEST(PzOperations, ProgramReadVerifyEraseAndSecurityCloseOnEveryClass) {
  struct Case {
    int type;
    const char* part;
  };
  for (const Case& c : {Case{kPz3032, "pz3032"}, Case{kPz3064, "pz5064"}, Case{kPz3128, "pz3128"}}) {
    SCOPED_TRACE(c.part);
    Rig rig(c.type, c.part);
    EXPECT_EQ(rig.protocol.blankop(), pz::kOk);
    Bits want = random_map(c.type, unsigned(c.type) + 11);
    pz::jedec_to_image(want.bits(), rig.image);
    ASSERT_EQ(rig.protocol.progop(rig.image), pz::kOk);
    EXPECT_FALSE(rig.chip->powered());
    EXPECT_EQ(rig.chip->program_pulses(), 82);
    // Fuse 1 of block 0 is cell 1, column 0: in the half holding block 0.
    const int half0 = c.type == kPz3128 ? 1 : 0;
    EXPECT_EQ(rig.chip->cell(half0, 0, 1), want.bits().get(1));

    std::vector<std::uint8_t> read_bytes(rig.image_bytes.size(), 0x00);
    pz::DeviceImage read(type_row(c.type), read_bytes);
    ASSERT_EQ(rig.protocol.readop(read), pz::kOk);
    Bits back(16384, 0x00);
    pz::image_to_jedec(read, back.bits());
    for (std::uint32_t f = 0; f < pz::jedec_fuses(type_row(c.type)); ++f)
      ASSERT_EQ(back.bits().get(f), want.bits().get(f)) << "fuse " << f;
    EXPECT_EQ(rig.protocol.verifyop(rig.image), pz::kVerified);
    EXPECT_EQ(rig.protocol.blankop(), pz::kBlankError);

    EXPECT_EQ(rig.protocol.secure_check_pz(), pz::kNotSecured);
    EXPECT_EQ(rig.protocol.securityop_pz(), pz::kOk);
    EXPECT_TRUE(rig.chip->secured());
    EXPECT_EQ(rig.protocol.secure_check_pz(), pz::kOk);
    EXPECT_EQ(rig.protocol.verifyop(rig.image), pz::kVerifyError);

    EXPECT_EQ(rig.protocol.eraseop(), pz::kOk);
    EXPECT_EQ(rig.chip->erase_pulses(), 1);
    EXPECT_FALSE(rig.chip->secured());
    EXPECT_EQ(rig.protocol.blankop(), pz::kOk);
  }
}

TEST(PzOperations, FailuresNameTheSideColumnAndCell) {
  // Half 1 of a PZ3064 holds blocks 1 and 3; position 256 + 17 of column 5 (address
  // Gray 7 + 40h) is cell 17 of block 3.
  {
    Rig rig(kPz3064, "pz3064:blank+stuck=0x47.273");
    Bits want(16384, 0x00);
    pz::jedec_to_image(want.bits(), rig.image);
    rig.protocol.progop(rig.image);
    EXPECT_EQ(rig.protocol.verifyop(rig.image), pz::kVerifyError);
    EXPECT_EQ(rig.protocol.failure(), (pz::PzFailure{3, 5, 17}));
  }
  {
    Rig rig(kPz3128, "pz3128:blank+erasefail=0x00.300");
    rig.protocol.eraseop();
    // Half 0 of a PZ3128: blocks 1, 2, 7, 6; position 300 is cell 43 of block 2.
    EXPECT_EQ(rig.protocol.blankop(), pz::kBlankError);
    EXPECT_EQ(rig.protocol.failure(), (pz::PzFailure{2, 0, 43}));
  }
}

TEST(PzOperations, PowerDownLeavesTheSocketIdle) {
  Rig rig(kPz3064, "pz3064");
  rig.protocol.vcc_up_pz();
  rig.protocol.vop_up_pz();
  EXPECT_TRUE(rig.chip->powered());
  rig.protocol.power_down_pz();
  EXPECT_FALSE(rig.chip->powered());
  EXPECT_EQ(rig.programmer.latch(0xEE) & 0x80, 0);
  EXPECT_EQ(rig.programmer.latch(0xEA) & 0x01, 0);
  EXPECT_EQ(rig.programmer.latch(0xE2), 0xFF);  // initio: the TTL latches idle
}

}  // namespace
