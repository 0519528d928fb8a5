// The shared faults of a description (sim/part_description.hpp) either reach the part a
// chip model makes or make the model refuse the description: none is dropped.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chips/cpld-jedec/atv2500.hpp"
#include "sim/chips/cpld-jedec/cy7c33x.hpp"
#include "sim/chips/cpld-jedec/ep1210.hpp"
#include "sim/chips/cpld-jedec/ep1810.hpp"
#include "sim/chips/cpld-jedec/mapl.hpp"
#include "sim/chips/cpld-jedec/xc7200.hpp"
#include "sim/chips/cpld-jedec/xc9500.hpp"
#include "sim/chips/cpld-pof/max7000e.hpp"
#include "sim/chips/memory/cdp18u42.hpp"
#include "sim/chips/pld/isp_gal.hpp"
#include "sim/chips/pld/pml.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {
namespace {

// The faults as the made part holds them.
struct Held {
  // Stays empty for a part without an identification, so a named id can never match it by
  // accident.
  std::optional<std::uint32_t> id;
  std::vector<Cell> stuck, slow;
  // Held in nanoseconds whichever unit the part uses, so the makers convert: 20 ms becomes
  // 20'000'000.
  std::optional<std::uint64_t> pulse_ns;
  bool secured = false;
};

// Makes the part of a description; nothing when the model refuses it.
using Maker = std::function<std::optional<Held>(std::string_view)>;

// Turns a made chip into its faults, or a null chip into nothing without calling `held`. The chip
// is destroyed when this returns, so `held` must copy the values out and keep no reference to the
// part. Callers name `Chip` explicitly because it cannot be deduced from a lambda passed as a
// `std::function`.
template <class Chip>
std::optional<Held> held_by(std::unique_ptr<Chip> chip, const std::function<Held(const Chip&)>& held) {
  if (!chip) return std::nullopt;
  return held(*chip);
}

Maker xc9500() {
  return [](std::string_view d) {
    std::string error;
    return held_by<Xc9500Chip>(make_xc9500(d, error), [](const Xc9500Chip& c) {
      const Xc9500Part& p = c.part();
      // The factor is unsigned 64-bit, so the product is not cut to 32 bits, which would wrap
      // above 4294 ms. This part's read protection stands for the shared `secured` fault.
      return Held{p.id, p.stuck, p.slow, p.pulse_ms ? std::optional<std::uint64_t>(*p.pulse_ms * 1'000'000ull) : std::nullopt,
                  p.read_protected};
    });
  };
}

Maker xc7200() {
  return [](std::string_view d) {
    std::string error;
    return held_by<Xc7200Chip>(make_xc7200(d, Xc7200Adaptor::Xc7200, error), [](const Xc7200Chip& c) {
      const Xc7200Part& p = c.part();
      // The part has no pulse time to report, and a description that names one belongs in the
      // refusal suite below.
      return Held{p.id, p.stuck, p.slow, std::nullopt, p.secured};
    });
  };
}

Maker ep1810() {
  return [](std::string_view d) {
    std::string error;
    return held_by<Ep1810Chip>(make_ep1810(d, error), [](const Ep1810Chip& c) {
      const Ep1810Part& p = c.part();
      // The shared id is compared with the first signature byte alone.
      return Held{p.first_signature_byte, p.stuck, p.slow,
                  p.pulse_ms ? std::optional<std::uint64_t>(*p.pulse_ms * 1'000'000ull) : std::nullopt, p.secured};
    });
  };
}

// Made or refused only: the EP1210 model keeps its part to itself.
Maker ep1210() {
  // The empty `Held` says only that a part was made. It would fail the comparison for any named
  // fault, so this maker fits the refusal suite and not `FaultsReachThePart`.
  return [](std::string_view d) {
    std::string error;
    return make_ep1210(d, error) ? std::optional<Held>(Held{}) : std::nullopt;
  };
}

Maker mapl() {
  return [](std::string_view d) {
    std::string error;
    return held_by<MaplChip>(make_mapl(d, error), [](const MaplChip& c) {
      const MaplPart& p = c.part();
      // The maker code takes the place of the id. The slow list is left empty, and a description
      // with a slow cell must be refused.
      return Held{p.maker, p.stuck, {}, std::nullopt, p.secured};
    });
  };
}

Maker isp_gal() {
  return [](std::string_view d) {
    std::string error;
    return held_by<IspGalChip>(make_isp_gal(d, error), [](const IspGalChip& c) {
      const IspGalPart& p = c.part();
      return Held{p.identification, p.stuck, {}, std::nullopt, p.secured};
    });
  };
}

Maker cy7c33x() {
  return [](std::string_view d) {
    std::string error;
    return held_by<Cy33xChip>(make_cy33x(d, error), [](const Cy33xChip& c) {
      const Cy33xPart& p = c.part();
      return Held{std::nullopt, p.stuck, p.slow, std::nullopt, p.secured};
    });
  };
}

Maker atv2500() {
  return [](std::string_view d) {
    std::string error;
    return held_by<Atv2500Chip>(make_atv2500(d, error), [](const Atv2500Chip& c) {
      const Atv2500Part& p = c.part();
      Held h{std::nullopt, p.stuck, {}, std::nullopt, p.secured};
      // The part keeps more than the cell in a slow entry. Only the cell is copied, in the part's
      // order, to compare with the cells the description names.
      for (const auto& s : p.slow) h.slow.push_back(s.cell);
      return h;
    });
  };
}

Maker max7000e() {
  return [](std::string_view d) {
    return held_by<Max7000eChip>(make_max7000e_chip(d), [](const Max7000eChip& c) {
      const Max7000ePart& p = c.part();
      // Only the low five bits are compared. An id of 1Dh fits, while 3Dh has a sixth bit that
      // this mask would hide, so the refusal suite checks that the model rejects it. The pulse
      // time is filled in even when the description names none.
      return Held{std::uint32_t(p.id[4] & 0x1F), p.stuck, {}, std::uint64_t(p.tpg_ms) * 1'000'000, false};
    });
  };
}

Maker cdp18u42() {
  return [](std::string_view d) {
    return held_by<Cdp18u42>(make_cdp18u42(d), [](const Cdp18u42& c) {
      const EpromPart& p = c.cells().part();
      // This part already keeps its pulse in nanoseconds, so no conversion is needed.
      return Held{std::nullopt, p.stuck, p.slow, p.pulse_ns, false};
    });
  };
}

// Made or refused only.
Maker pml() {
  return [](std::string_view d) {
    std::string error;
    return make_pml_part(d, error) ? std::optional<Held>(Held{}) : std::nullopt;
  };
}

struct Case {
  const char* description;  // every shared fault the part can have
  Maker make;
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a parameter
// instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.description; }

class FaultsReachThePart : public ::testing::TestWithParam<Case> {};

// The description is parsed here apart from the model, and the faults of its first socket are the
// expected values. Stuck cells, slow cells and `secured` are compared even when none is named, so
// a fault the model invents also fails. Id and pulse are compared only when named, because a part
// may have its own values for them.
TEST_P(FaultsReachThePart, EveryFaultOfTheDescriptionIsHeld) {
  const Case& c = GetParam();
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(c.description, error);
  ASSERT_TRUE(d) << error;
  const PartFaults& named = d->sockets.at(0)->faults;
  const std::optional<Held> held = c.make(c.description);
  ASSERT_TRUE(held) << c.description << " refused";
  if (named.id) {
    EXPECT_EQ(held->id, named.id) << c.description;
  }
  EXPECT_EQ(held->stuck, named.stuck) << c.description;
  EXPECT_EQ(held->slow, named.slow) << c.description;
  if (named.pulse_ms) {
    EXPECT_EQ(held->pulse_ns, std::uint64_t(*named.pulse_ms) * 1'000'000) << c.description;
  }
  EXPECT_EQ(held->secured, named.secured) << c.description;
}

// A case may name only faults its maker reports: one left at `std::nullopt` or `{}` there would
// fail here, and belongs among the refusals instead.
INSTANTIATE_TEST_SUITE_P(
    PartKinds, FaultsReachThePart,
    ::testing::Values(Case{"xc9536:blank+id=9602+stuck=3.1+stuck=7.0+slow=12.5+pulse=20+secured", xc9500()},
                      Case{"xc7336:blank+id=2A+stuck=3.1+slow=12.5+secured", xc7200()},
                      Case{"ep1810:blank+id=5A+stuck=300.2+slow=12.5+pulse=3+secured", ep1810()},
                      Case{"mapl144:blank+id=8E+stuck=5.1+secured", mapl()},
                      Case{"ispgal22v10:blank+id=09+stuck=5.9+secured", isp_gal()},
                      Case{"cy7c330:blank+stuck=322.1+slow=4243.0+secured", cy7c33x()},
                      Case{"atv2500h:blank+stuck=17.3+slow=40.2+secured", atv2500()},
                      Case{"max7000e:epm7128e+id=1D+stuck=1.5+pulse=30", max7000e()},
                      Case{"cdp18u42:blank+stuck=0x10.3+slow=0x20.1+pulse=20", cdp18u42()}));

// A fault the part has no place for refuses the description rather than making a part
// that behaves as if it had not been named.
class FaultsWithoutAPlace : public ::testing::TestWithParam<Case> {};

// An empty result from the maker is the pass, so a misspelt part name would pass as well. The part
// names here must be ones the model otherwise accepts.
TEST_P(FaultsWithoutAPlace, AreRefused) {
  EXPECT_FALSE(GetParam().make(GetParam().description)) << GetParam().description;
}

INSTANTIATE_TEST_SUITE_P(PartKinds, FaultsWithoutAPlace,
                         ::testing::Values(Case{"xc7336:blank+pulse=20", xc7200()},
                                           Case{"max7000e:epm7128e+slow=1.5", max7000e()},
                                           Case{"max7000e:epm7128e+secured", max7000e()},
                                           Case{"max7000e:epm7128e+id=3D", max7000e()},
                                           Case{"pml2852:blank+id=1FF", pml()},
                                           Case{"ep1210:blank+id=12", ep1210()},
                                           Case{"mapl144:blank+slow=5.1", mapl()},
                                           Case{"cy7c330:blank+pulse=5", cy7c33x()},
                                           Case{"cdp18u42:blank+secured", cdp18u42()}));

// The places themselves: a value a place refuses names the fault.
TEST(ApplyFaults, NamesTheFaultItRefuses) {
  PartFaults f;
  f.id = 0x1FF;
  std::uint8_t id = 0;
  std::string error;
  // The place takes ids up to FFh, and 1FFh is above it. The message gives the id in lower-case
  // hexadecimal.
  EXPECT_FALSE(apply_faults(f, {id_in(id, 0xFF), {}, {}, {}, {}}, error));
  EXPECT_EQ(error, "this part cannot have id=1ff");
  // Starting from fresh faults drops the id, so the slow cell is the only thing left to refuse.
  f = PartFaults{};
  f.slow = {{4, 2}};
  EXPECT_FALSE(apply_faults(f, {{}, {}, {}, {}, {}}, error));
  EXPECT_EQ(error, "this part cannot have slow=4.2");
}

}  // namespace
}  // namespace sim::chips
