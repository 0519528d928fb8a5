// The GAL22V10 row-serial gang driver on the simulated GAL22V10 parts: program and read
// back with a fuse map, the signature check's texts and stops, security and erase.

#include <gtest/gtest.h>

#include "gal22v10/gal_driver.hpp"
#include "gang22v10_rig.hpp"
#include "sim/chips/pld/gal22v10.hpp"

namespace {

using gal22v10::kGalGeometry;

struct Rig : gang22v10_rig::DriverRig<sim::chips::Gal22v10Gang, gal22v10::GalDriver> {
  // The factory captures maker by value, because the constructor's parameter is gone by the time a
  // stored copy of the lambda could run.
  Rig(const std::string& chips, int maker)
      : DriverRig(
            sim::chips::make_gal22v10_gang(chips),
            [maker](port::Port& p, console::Buffer& w) { return std::make_unique<gal22v10::GalDriver>(p, maker, w); },
            kGalGeometry) {}
};

std::string random_map(unsigned seed) { return gang22v10_rig::random_fuses(seed, kGalGeometry.fuse_count()); }

TEST(Gal22v10Driver, ProgramsFourSocketsAndReadsEachBack) {
  struct Case {
    const char* chips;
    int maker;
    const char* algo;
  } cases[] = {{"gal22v10:lattice,lattice,lattice,lattice", gal22v10::kLattice, "Algo=0"},
               {"gal22v10:ns+algo=3,ns+algo=3,ns+algo=3,ns+algo=3", gal22v10::kNs, "Algo=3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    Rig rig(c.chips, c.maker);
    const std::string fuses = random_map(2);
    rig.put_image0(fuses);
    EXPECT_EQ(rig.program(), 0);
    // The sockets stand 17 columns apart from right to left: socket 0 shows its six characters at
    // columns 66 to 71, socket 3 at 15 to 20.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.row_text(13, 66 - 17 * s, 71 - 17 * s), c.algo) << s;
    EXPECT_EQ(rig.read(), 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.image(s), fuses) << "socket " << s;
  }
}

TEST(Gal22v10Driver, ALatticePartOfDevice49hGetsItsProductTermRow) {
  Rig rig("gal22v10:lattice+id=49", gal22v10::kLattice);
  std::string fuses(std::size_t(kGalGeometry.fuse_count()), '0');
  fuses[105 * 44 + 7] = '1';
  rig.put_image0(fuses);
  EXPECT_EQ(rig.program(), 0);
  for (int t = 0; t < 132; ++t) EXPECT_EQ(rig.gang->chip(0)->cell(45, t), t == 105) << t;
}

TEST(Gal22v10Driver, TheSignatureCheckRefusesSocketsAndStopsTheGang) {
  struct Case {
    const char* chips;
    int result;
    std::vector<std::pair<int, std::string>> under;  // socket, text at row 13
    std::string stop;                                // row 22
  } cases[] = {
      {"gal22v10:lattice", 0, {{1, "  ID error "}, {2, "  ID error "}, {3, "  ID error "}}, ""},
      {"gal22v10:lattice,lattice+algo=1", 2, {{0, " Algo=0"}, {1, " Algo=1"}}, "Algorithm different ! Can't continue."},
      {"gal22v10:lattice+algo=4", 2, {{0, " Algo=4"}}, "Algorithm error !"},
      {"gal22v10:lattice,lattice+id=40", 2, {{1, "Device error"}}, "Device error in TEXTOOL 2 ! Can't continue."},
      {"gal22v10:lattice,-,ns", 2, {{2, "  ID error "}}, "Device error in TEXTOOL 3 ! Can't continue."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    Rig rig(c.chips, gal22v10::kLattice);
    EXPECT_EQ(rig.program(), c.result);
    // An " Algo=" text starts at column 65 - 17 * s, the other texts one column further left, and
    // text[1] tells them apart. In socket 1, " Algo=1" fills columns 48 to 54 and "Device error"
    // 47 to 58.
    for (const auto& [s, text] : c.under)
      EXPECT_EQ(rig.row_text(13, 65 - 17 * s - (text[1] == 'A' ? 0 : 1),
                             65 - 17 * s - (text[1] == 'A' ? 0 : 1) + int(text.size()) - 1),
                text)
          << s;
    EXPECT_EQ(rig.row_text(22, 1, int(c.stop.size())), c.stop);
    // A stop in one socket must leave the good ones unpulsed too, so the pulse count of each part
    // present is compared.
    for (int s = 0; s < 4; ++s)
      if (c.result == 2 && rig.gang->chip(s)) { EXPECT_EQ(rig.gang->chip(s)->pulses(), 0) << "socket " << s; }
  }
}

TEST(Gal22v10Driver, SecurityHidesTheArrayAndEraseClearsIt) {
  Rig rig("gal22v10:ns,ns", gal22v10::kNs);
  rig.put_image0(random_map(4));
  EXPECT_EQ(rig.program(), 0);
  EXPECT_EQ(rig.run(14, [&](device::SocketResults& r) { return rig.driver->secure(r, {}); }), 0);
  EXPECT_EQ(rig.read(), 0);
  for (int s = 0; s < 2; ++s) {
    EXPECT_TRUE(rig.gang->chip(s)->secured());
    // A secured part reads its 132 * 44 = 5808 array fuses as '1'. The random map holds '0's as
    // well, so this can't be mistaken for the programmed data.
    EXPECT_EQ(rig.image(s).substr(0, 5808), std::string(5808, '1'));
  }
  EXPECT_EQ(rig.run(14, [&](device::SocketResults& r) { return rig.driver->erase(r); }), 0);
  EXPECT_EQ(rig.read(0), 0);
  EXPECT_FALSE(rig.gang->chip(0)->secured());
  // 5828 is the 5808 array fuses plus the 20 architecture fuses; the fuses that follow are left
  // out of this compare.
  EXPECT_EQ(rig.image(0).substr(0, 5828), std::string(5828, '1')) << "array and architecture erased";
}

}  // namespace
