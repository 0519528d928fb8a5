#include "max7000e_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/program_profile.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"

namespace programs::epm7128e_7160e {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  BannerOptions b = fixed_banner({});
  b.adaptor_by_type = {{0, 1, "ADAPTOR: -EPM7128E-PL    V3.11\n"},  {2, 3, "ADAPTOR: -EPM7128E-QA    V3.11\n"},
                       {4, 5, "ADAPTOR: -EPM7160E-PL    V3.11\n"},  {6, 6, "ADAPTOR: -EPM7160E-QA    V3.11\n"},
                       {7, 8, "ADAPTOR: -7160E-QA160    V3.11\n"},  {9, 9, "ADAPTOR: -EPM7128E-PL    V3.11\n"},
                       {10, 10, "ADAPTOR: -EPM7128E-QA/-Q V3.11\n"}};
  return b;
}

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o = adaptor_reminder({}, 0x70, 0x70);
  auto text = [](const char* adaptor) {
    std::string t = std::string("   Please use Adaptor ") + adaptor;
    t.resize(38, ' ');
    return t;
  };
  o.prompt->by_key = {{0, 1, text("-EPM7128E-PL")},     {2, 3, text("-EPM7128E-QA")}, {4, 5, text("-EPM7160E-PL")},
                      {6, 6, text("-EPM7160E-QA")},     {7, 8, text("-7160E-QA160")}, {9, 9, text("-EPM7128E-PL")},
                      {10, 10, text("-EPM7128E-QA/-Q")}};
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = max7000e_family::max7000e_profile("epm7128e-7160e");
  shell::allocation_lines(p, {"32K Bytes"});
  p.screen.banner = banner();
  p.selection.adaptor = adaptor_display();
  return p;
}

}  // namespace programs::epm7128e_7160e
