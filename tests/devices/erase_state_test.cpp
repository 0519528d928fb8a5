// An electrically erasable part programmed over cells that are not erased keeps their old
// state, as the real part does: a second map programmed without the erase between does
// not verify, and with the erase it does. The MACH parts and the ispGAL22V10, whose
// program operation starts with the bulk erase, verify a second map programmed at once.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "atf22v10/isp_ops.hpp"
#include "atf22v10/port_profile.hpp"
#include "device_rig.hpp"
#include "mach/operations.hpp"
#include "mach5_rig.hpp"
#include "mach_rig.hpp"
#include "sim/chips/pld/isp_gal.hpp"
#include "sim/chips/cpld-jedec/mach_parallel.hpp"
#include "xc9500_rig.hpp"

namespace {

using mach_test::Fuses;

// A family's part: program a map (0 when it verified), erase it (nothing: the program
// erases first), verify a map (0 when it matches).
struct Family {
  std::function<int(unsigned seed)> program;
  std::function<int()> erase;
  std::function<int(unsigned seed)> verify;
};

// The operations of a MACH or MACH 5 part, maps of random fuses from the seed; `ok` the
// verify's code of a match.
template <class Ops>
Family fuse_map_family(Ops& ops, std::uint32_t fuses, int ok) {
  return {[&ops, fuses](unsigned seed) {
            Fuses map = Fuses::random(fuses, seed);
            return ops.progop(map.bits());
          },
          nullptr,
          [&ops, fuses, ok](unsigned seed) {
            Fuses map = Fuses::random(fuses, seed), work(fuses);
            return ops.verifyop(map.bits(), work.bits()) == ok ? 0 : 1;
          }};
}

std::unique_ptr<sim::chips::MachParallelChip> parallel(const char* description) {
  std::string error;
  auto part = sim::chips::make_mach_parallel(description, error);
  EXPECT_TRUE(part) << error;
  return part;
}

struct IspRig : device_rig::Rig {
  IspRig()
      : device_rig::Rig("atf22v10-pld", {.part = "ispgal22v10", .port_profile = atf22v10::port_profile()}),
        layout(atf22v10::layout(*atf22v10::type_row(0, 1), 1)),
        isp(*port, layout) {}
  std::vector<std::uint8_t> map(unsigned seed) const {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> m(layout.fuse_count);
    for (auto& f : m) f = random() & 1 ? '1' : '0';
    return m;
  }
  atf22v10::Layout layout;
  atf22v10::IspOperations isp;
};

void check_family(const char* name, const Family& f) {
  SCOPED_TRACE(name);
  ASSERT_EQ(f.program(1), 0);
  EXPECT_EQ(f.verify(1), 0);
  if (f.erase) {
    EXPECT_NE(f.program(2), 0) << "programmed over the first map";
    EXPECT_NE(f.verify(2), 0);
    ASSERT_EQ(f.erase(), 0);
  }
  EXPECT_EQ(f.program(2), 0);
  EXPECT_EQ(f.verify(2), 0);
}

TEST(EraseState, ASecondMapVerifiesOnlyOverAnErasedPart) {
  {
    xc9500_test::Xc9500Rig rig(6, sim::chips::blank_xc9500(sim::chips::Xc9500Kind::Xc9572));
    const auto load = [&rig](unsigned seed) { rig.random_image(seed); };
    check_family("xc9572", {[&](unsigned seed) { return load(seed), rig.driver.progop(rig.images()); },
                            [&] { return rig.driver.eraseop(rig.images()); },
                            [&](unsigned seed) { return load(seed), rig.driver.verifyop(rig.images()); }});
  }
  for (const auto& [type, part] : {std::pair{5, "mach445"}, std::pair{9, "mach465"}, std::pair{4, "mach435"},
                                   std::pair{11, "mach231sp"}}) {
    mach_test::MachRig rig(type, part);
    mach::MachOperations ops(*rig.port, type);
    check_family(part, fuse_map_family(ops, mach::geometry(type).buffer_fuses, mach::kOk));
  }
  {
    mach_test::SocketRig<sim::chips::MachParallelChip> rig(parallel("mach130"));
    mach::MachOperations ops(*rig.port, 0);
    check_family("mach130", fuse_map_family(ops, mach::geometry(0).buffer_fuses, mach::kOk));
  }
  {
    mach5_test::Mach5Rig rig(0, "mach5-128");
    check_family("mach5-128", fuse_map_family(rig.ops, rig.g.fuse_total, mach5::kOk));
  }
  {
    IspRig rig;
    check_family("ispgal22v10", {[&](unsigned seed) { return rig.isp.progop(rig.map(seed)); }, nullptr,
                                 [&](unsigned seed) {
                                   std::vector<std::uint8_t> work(rig.layout.fuse_count, 'x');
                                   return rig.isp.readop(work) != 0 || work != rig.map(seed);
                                 }});
  }
}

}  // namespace
