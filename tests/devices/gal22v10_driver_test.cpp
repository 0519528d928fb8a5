// The GAL22V10 row-serial gang driver on the simulated GAL22V10 parts: program and read
// back with a fuse map, the signature check's texts and stops, security and erase.

#include <gtest/gtest.h>

#include <random>

#include "breach_check.hpp"
#include "console/screen_profile.hpp"
#include "gal22v10/gal_driver.hpp"
#include "operations/gang_report.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/gal22v10.hpp"
#include "sim/programmer.hpp"

namespace {

using gal22v10::kGalGeometry;

struct Rig {
  Rig(const std::string& chips, int maker)
      : console(machine, *console::screen_profile_for("gal22v10-pld")),
        port(port::Port::create("gal22v10-pld", programmer)),
        work(std::vector<std::uint8_t>(25600, '0'), {0x3000, 0}) {
    machine.attach(&keys);
    console.get_video_mode();
    port->io.set_base(0x2E0);
    auto parts = sim::chips::make_gal22v10_gang(chips);
    EXPECT_TRUE(parts);
    gang = parts.get();
    programmer.plug(std::move(parts));
    driver = std::make_unique<gal22v10::GalDriver>(*port, maker, work);
  }
  ~Rig() { machine.attach(nullptr); }

  template <class Op>
  int run(int row, Op op) {
    operations::GangReport report(console, row);
    return op(report);
  }
  int program() { return run(14, [this](device::SocketResults& r) { return driver->program(r); }); }
  int read(int last = 3) { return run(15, [&](device::SocketResults& r) { return driver->read(last, r); }); }
  std::string image(int s) const {
    std::string text;
    const int n = kGalGeometry.fuse_count();
    for (int i = 0; i < n; ++i) text += char(work.ReadBuffer(std::uint32_t(s * n + i)));
    return text;
  }
  std::string row_text(int row, int first, int last) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  console::Console console;
  std::unique_ptr<port::Port> port;
  console::Buffer work;
  sim::chips::Gal22v10Gang* gang = nullptr;
  std::unique_ptr<gal22v10::GalDriver> driver;
};

std::string random_map(unsigned seed) {
  std::mt19937 random(seed);
  std::string fuses;
  for (int n = 0; n < kGalGeometry.fuse_count(); ++n) fuses += random() & 1 ? '1' : '0';
  return fuses;
}

void put_image0(console::Buffer& work, const std::string& fuses) {
  for (std::size_t n = 0; n < fuses.size(); ++n) work.WriteToBuffer(std::uint8_t(fuses[n]), std::uint32_t(n));
}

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
    put_image0(rig.work, fuses);
    EXPECT_EQ(rig.program(), 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.row_text(13, 66 - 17 * s, 71 - 17 * s), c.algo) << s;
    EXPECT_EQ(rig.read(), 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.image(s), fuses) << "socket " << s;
  }
}

TEST(Gal22v10Driver, ALatticePartOfDevice49hGetsItsProductTermRow) {
  Rig rig("gal22v10:lattice+id=49", gal22v10::kLattice);
  std::string fuses(std::size_t(kGalGeometry.fuse_count()), '0');
  fuses[105 * 44 + 7] = '1';
  put_image0(rig.work, fuses);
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
    for (const auto& [s, text] : c.under)
      EXPECT_EQ(rig.row_text(13, 65 - 17 * s - (text[1] == 'A' ? 0 : 1),
                             65 - 17 * s - (text[1] == 'A' ? 0 : 1) + int(text.size()) - 1),
                text)
          << s;
    EXPECT_EQ(rig.row_text(22, 1, int(c.stop.size())), c.stop);
    for (int s = 0; s < 4; ++s)
      if (c.result == 2 && rig.gang->chip(s)) EXPECT_EQ(rig.gang->chip(s)->pulses(), 0) << "socket " << s;
  }
}

TEST(Gal22v10Driver, SecurityHidesTheArrayAndEraseClearsIt) {
  Rig rig("gal22v10:ns,ns", gal22v10::kNs);
  put_image0(rig.work, random_map(4));
  EXPECT_EQ(rig.program(), 0);
  EXPECT_EQ(rig.run(14, [&](device::SocketResults& r) { return rig.driver->secure(r, {}); }), 0);
  EXPECT_EQ(rig.read(), 0);
  for (int s = 0; s < 2; ++s) {
    EXPECT_TRUE(rig.gang->chip(s)->secured());
    EXPECT_EQ(rig.image(s).substr(0, 5808), std::string(5808, '1'));
  }
  EXPECT_EQ(rig.run(14, [&](device::SocketResults& r) { return rig.driver->erase(r); }), 0);
  EXPECT_EQ(rig.read(0), 0);
  EXPECT_FALSE(rig.gang->chip(0)->secured());
  EXPECT_EQ(rig.image(0).substr(0, 5828), std::string(5828, '1')) << "array and architecture erased";
}

}  // namespace
