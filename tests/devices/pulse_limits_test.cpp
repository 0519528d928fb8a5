// Every pulse of the PLD and CPLD drivers held ten times as long as they time it is
// recorded by the part as longer than it allows, operation by operation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "atf22v10/isp_ops.hpp"
#include "atf22v10/port_profile.hpp"
#include "console/buffer.hpp"
#include "device_rig.hpp"
#include "phd48n22/links.hpp"
#include "phd48n22/port_profile.hpp"
#include "sim/chips/pld/fuse_link.hpp"
#include "sim/chips/pld/isp_gal.hpp"
#include "sim/chips/cpld-jedec/xc9500.hpp"
#include "ticpal/links.hpp"
#include "ticpal/port_profile.hpp"
#include "xc9500/driver.hpp"
#include "xc9500/image.hpp"
#include "xc9500/port_profile.hpp"
#include "xc9500/types.hpp"

namespace {

using Make = std::function<std::unique_ptr<sim::ChipModel>()>;
using Drive = std::function<void(port::Port&)>;

template <class Made>
Make part(Made (*maker)(std::string_view, std::string&), const char* description) {
  return [maker, description]() -> std::unique_ptr<sim::ChipModel> {
    std::string error;
    auto made = maker(description, error);
    EXPECT_TRUE(made) << error;
    return made;
  };
}

// A fuse-link program with one link to blow: the buffer's link `fuse` "1".
template <class Links>
Drive blow_one(std::uint32_t fuse) {
  return [fuse](port::Port& port) {
    console::Buffer buffer(std::vector<std::uint8_t>(8192, '0'), {0x2000, 0});
    console::Buffer work(std::vector<std::uint8_t>(8192, '0'), {0x3000, 0});
    buffer.WriteToBuffer('1', fuse);
    work.WriteToBuffer('1', fuse);
    Links(port, buffer, work).progop();
  };
}

// An XC9572 programmed with one byte, or erased.
void xc9500_operation(port::Port& port, bool erase) {
  constexpr int kXc9572 = 6;
  std::vector<std::uint8_t> image(xc9500::kBufferBytes, 0xFF), back(xc9500::kBufferBytes, 0x00);
  image[32] = 0xFD;
  xc9500::Xc9500Driver driver(port, xc9500::class_of(kXc9572));
  const xc9500::Images images{image, back, xc9500::type_tables().row(0, kXc9572)->size};
  erase ? driver.eraseop(images) : driver.progop(images);
}
void xc9500_program(port::Port& port) { xc9500_operation(port, false); }
void xc9500_erase(port::Port& port) { xc9500_operation(port, true); }

Drive isp_program(int maker, int type, int isptype, std::uint32_t seed) {
  return [=](port::Port& port) {
    const atf22v10::Layout layout = atf22v10::layout(*atf22v10::type_row(maker, type), isptype);
    std::vector<std::uint8_t> map(layout.fuse_count, '1');
    map[seed] = '0';
    atf22v10::IspOperations(port, layout).progop(map);
  };
}

TEST(PulseLimits, PulsesTenTimesTooLongAreBreachesOfEachPart) {
  struct Case {
    const char* deliverable;
    port::PortProfile (*port_profile)();
    Make make;
    Drive drive;
    std::vector<std::string> operations;  // each with a pulse too long
  };
  const Case cases[] = {
      {"cpld-xc9500", &xc9500::port_profile, [] { return sim::chips::blank_xc9500(sim::chips::Xc9500Kind::Xc9572); }, xc9500_program,
       {"programming"}},
      {"cpld-xc9500", &xc9500::port_profile, [] { return sim::chips::blank_xc9500(sim::chips::Xc9500Kind::Xc9572); }, xc9500_erase,
       {"erase"}},
      {"atf22v10-pld", &atf22v10::port_profile, part(sim::chips::make_isp_gal, "ispgal22v10"), isp_program(0, 1, 1, 7),
       {"bulk erase", "programming"}},
      {"atf22v10-pld", &atf22v10::port_profile, part(sim::chips::make_isp_gal, "ispgds18"), isp_program(0, 0, 0, 7),
       {"bulk erase", "programming"}},
      {"phd48n22-pld", &phd48n22::port_profile, part(sim::chips::make_fuse_link_part, "phd48n22"), blow_one<phd48n22::PhdLinks>(5), {"blow"}},
      {"ticpal16l8", &ticpal::port_profile, part(sim::chips::make_fuse_link_part, "ticpal16l8"), blow_one<ticpal::TicpalLinks>(300),
       {"blow"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deliverable + (" " + c.operations.back()));
    device_rig::Rig rig(c.deliverable, {.model = c.make(), .port_profile = c.port_profile(), .stretch = 10});
    c.drive(*rig.port);
    const std::vector<sim::Breach> breaches = rig.take_breaches();
    for (const std::string& op : c.operations) {
      bool found = false;
      for (const sim::Breach& b : breaches)
        found = found || (b.rule == sim::Rule::PulseTooLong && b.detail.starts_with(op + " pulse"));
      EXPECT_TRUE(found) << op;
    }
    for (const sim::Breach& b : breaches) EXPECT_EQ(b.rule, sim::Rule::PulseTooLong) << b.text();
  }
}

}  // namespace
