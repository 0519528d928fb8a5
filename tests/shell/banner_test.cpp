#include <gtest/gtest.h>

#include <vector>

#include "programs/registry.hpp"
#include "selection_rig.hpp"
#include "shell/banner.hpp"

namespace {

using selection_test::Screen;
using shell::BannerValues;

BannerValues values(int cooperation, std::string adaptor = "NAME", std::string version = "V9.99") {
  BannerValues v;
  v.Cooperation = cooperation;
  v.adaptor_name = std::move(adaptor);
  v.Version = std::move(version);
  return v;
}

BannerValues kinds(int kind, int edition, int cooperation = 1) {
  BannerValues v = values(cooperation);
  v.Computer = kind;
  v.PortKind = kind;
  v.edition = edition;
  return v;
}

BannerValues typed(int type) {
  BannerValues v = values(1);
  v.type_key = type;
  return v;
}

struct Case {
  const char* deliverable;
  BannerValues values;
  std::vector<std::string> rows;  // rows 0 to 2 without their trailing blanks
};

// One case of each scheme and edition kind: a pair, a pair with a notice, a value that
// prints no pair, fixed and prefixed adaptor lines, lines by type, pairs by machine kind.
TEST(Banner, EverySchemeWithEachKindOfEditionValue) {
  const std::string v32 = std::string(32, ' ') + "V9.99";
  const Case cases[] = {
      {"tms370-mcu", values(1), {"Universal   Programmer", "MODEL: PC Based", v32}},
      {"tms370-mcu", values(2), {"Pellam Works", "MODEL: PW-610A   1996", v32}},
      {"tms370-mcu", values(4), {"Sorenta Device Programmer", "MODEL: TM-300A   1996", v32}},
      {"tms370-mcu", values(6), {"Universal   Programmer", "MODEL: TM-900   Tesmark", v32}},
      {"tms370-mcu", values(7), {"Corvel Device Programmer", "MODEL: CV-700   1996", v32}},
      {"tms370-mcu", values(0), {"", "", v32}},
      {"tms370-mcu", values(8), {"", "", v32}},
      {"x2212-novram", values(3), {"Corvel Device Programmer", "MODEL: CV-400   1996", "ADAPTOR: CVA-X2212"}},
      {"x2212-novram", values(1), {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -X2212 V9.99"}},
      {"x2212-novram", values(5), {"Tesmark Device Programmer", "MODEL: TM-300A   1997", "ADAPTOR: TMA-X2212"}},
      {"x2212-novram", values(9), {"ADAPTOR: -X2212 V9.99", "", ""}},
      {"flash-29f1610", values(2), {"Pellam Works", "MODEL: PW-610   1996", "ADAPTOR: PWA-NAME V9.99"}},
      {"flash-28f400", values(1),
       {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -NAME                 V9.99"}},
      {"pic16-mcu", values(5), {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -NAME V9.99"}},
      {"82hs-prom", values(4), {"Universal   Programmer", "MODEL: NEC PC Based", "ADAPTOR: -NAME V9.99"}},
      {"upd78p-mcu", values(1), {"Universal Programmer", "MODEL: PC Based", "ADAPTOR: -NAME V9.99"}},
      {"eeprom-28c256", values(3), {"Corvel Device Programmer", "MODEL: CV-400/300   1996", "ADAPTOR: CVA-NAME V9.99"}},
      {"plv5000-pld", values(3), {"Corvel Device Programmer", "MODEL: CV-400   1994", "ADAPTOR:CVA-NAME V9.99"}},
      {"plv5000-pld", values(4), {"", "", ""}},
      {"plv2500-pld", values(2), {"Pellam Works", "MODEL: PW-610   1996", "ADAPTOR:PWA-PLCC-2500/-PL"}},
      {"eprom-emulator", values(7), {"Corvel Device Programmer", "MODEL: CV-700   1996", "ADAPTOR:CVA-ROM16-512"}},
      {"dram-simm-test", values(1), {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -NAME"}},
      {"cop8sa-mcu", values(1), {"Universal   Programmer", "MODEL: PC Based", "MPU cop8sa-mcu section  V9.99"}},
      {"hd63701-mcu", values(3), {"Corvel Device Programmer", "MODEL: PC Based", "ADAPTOR: CVA-NAME V9.99"}},
      {"hd63701-mcu", values(7), {"Universal   Programmer", "MODEL: CV-700   1994", "ADAPTOR: CVA-NAME V9.99"}},
      {"mb7100-prom", values(2), {"ADAPTOR: -NAME V9.99", "", ""}},
      {"epm7000-cpld", values(5), {"Universal   Programmer", "MODEL: NEC PC Based", "ADAPTOR: -NAME V9.99"}},
      {"epm7032-cpld", values(5), {"ADAPTOR: -NAME V9.99", "", ""}},
      {"mc68701-mcu", values(7), {"Universal   Programmer", "MODEL: TM-900   Tesmark", "ADAPTOR: -68701  V3.22"}},
      {"mc68701-mcu", values(4), {"ADAPTOR: -68701  V3.22", "", ""}},
      {"plsi-cpld", kinds(1, 0, 2), {"Pellam Works", "MODEL: PW-610A   1997", std::string(27, ' ') + "V9.99"}},
      {"plsi-cpld", kinds(3, 0, 1), {"Universal   Programmer", "MODEL: TM-900   Tesmark", std::string(27, ' ') + "V9.99"}},
      {"plsi-cpld", kinds(0, 0, 1), {"", "", std::string(27, ' ') + "V9.99"}},
      {"gal16v8-pld", values(3), {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -GAL16V8  V3.37"}},
      {"eprom-32pin", values(0), {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -EP32/EP32B-PLCC  V3.47"}},
      {"mapl-pld", values(1), {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -NAME  V9.99"}},
      {"eprom16-40pin", values(6), {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -NAME  V9.99"}},
      {"cpld-mach5", values(1), {"Universal   Programmer", "MODEL: PC Based", "ADAPTER: NAME  V9.99"}},
      {"atf22v10-pld", values(1), {"Universal   Programmer", "MODEL: PC Based", ""}},
      {"epm7128e-7160e", typed(7), {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -7160E-QA160    V3.11"}},
      {"epm7128e-7160e", typed(10), {"Universal   Programmer", "MODEL: PC Based", "ADAPTOR: -EPM7128E-QA/-Q V3.11"}},
      {"pz5032-cpld", kinds(2, 2), {"Pellam Works", "MODEL: PW-610   1996", ""}},
      {"pz5032-cpld", kinds(1, 7), {"Universal   Programmer", "MODEL: NEC PC Based", ""}},
      {"pz5032-cpld", kinds(0, 1), {"Corvel Device Programmer", "MODEL: CV-700   1996", ""}},
      {"pz5032-cpld", kinds(0, 2), {"", "", ""}},
  };
  for (const Case& c : cases) {
    const shell::ProgramProfile* profile = programs::profile_for(c.deliverable);
    ASSERT_TRUE(profile) << c.deliverable;
    Screen screen(c.deliverable);
    shell::draw_banner(screen.con, profile->screen.banner, c.values);
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(screen.trimmed(r), c.rows[std::size_t(r)])
          << c.deliverable << " Cooperation " << c.values.Cooperation << " row " << r;
  }
}

}  // namespace
