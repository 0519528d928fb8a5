#include "port/delay_profile.hpp"

#include <span>

#include "catalog/names.hpp"
#include "catalog/deliverables.hpp"

namespace port {
namespace {

using P = DelayProfile;

// Applied in order; the edition-block layouts 1 and 2 (all ones) come last, over the
// reference set of the always-reading generation.
constexpr catalog::Change<P> kChanges[] = {
    {.names = "epm7128e-7160e epm7192e-7256e memory-card cpld-xc9500 hc711-mcu hc705b5-mcu xc7200-epld "
              "hc705k1-mcu psd3xx-periph mapl-pld eprom16-40pin eprom-32pin psd4xx-periph ep1810-epld "
              "pls105-fpls xc73108-epld gal22v10-pld 68hc811-mcu gal26cv12-pld hc705c-mcu plsi-cpld "
              "97c100-mcu epx780-cpld hc705l-mcu gal16v8-pld gal20v8-pld hc705sr3-mcu peel22cv10 "
              "hc705bd3-mcu palce20v8-pld palce16v8-pld mc68705-mcu hc711g5-mcu pml2852-pld pml2552-pld "
              "lsi3000-cpld ep324-epld pls100-fpla lsi2000-cpld lsi1000-cpld peel18cv8 ep1210-epld "
              "plhs473-pla pal16l8d-pal phd48n22-pld",
     .apply =
         [](P& p) {
           p.generation = Generation::AlwaysReads;
           p.stored = FactorSet::Reference;
         }},
    {.names = "cop8sa-mcu cop87l-mcu", .apply = [](P& p) { p.generation = Generation::MemoryRead; }},
    {.names = "eprom-27c512 27c800-eprom 27c160-eprom 27c512-gang",
     .apply = [](P& p) { p.stored = FactorSet::Reference; }},
    {.names = "tms370-mcu-group max5000-cpld eps464-pld epm7000-cpld epm7032-cpld "
              "upd78p-mcu tms320e-dsp cdp18u42-prom plv2500-pld plv5000-pld flash-28f400 eeprom-28c256 "
              "flash-29f1610 upd75p-mcu x2212-novram",
     .apply = [](P& p) { p.stored = FactorSet::AllOnes; }},
    {.names = "87c751-mcu", .apply = [](P& p) { p.first_factor_one = true; }},
    {.names = "eprom16-40pin", .apply = [](P& p) { p.divisor = 55; }},
    {.names = "eprom-32pin eprom16-40pin peel18cv8", .apply = [](P& p) { p.dly10u_immediate = true; }},
    {.names = "pml2852-pld pml2552-pld ep1210-epld", .apply = [](P& p) { p.composite_short = true; }},
    {.names = "cpld-mach5 mcu-87c552 mach-cpld 87c51-mcu pz5032-cpld cy7c330-pld 87c751-mcu 87c196-mcu "
              "atf22v10-pld cy7c361-pld",
     .apply = [](P& p) { p.recalibrate_per_operation = true; }},
};

}  // namespace

DelayFactors DelayProfile::stored_factors() const {
  DelayFactors f = port::stored_factors(stored);
  if (first_factor_one) f[0] = 1;
  return f;
}

std::optional<DelayProfile> delay_profile(std::string_view name) {
  if (!catalog::is_deliverable(name)) return std::nullopt;
  DelayProfile p;
  catalog::apply_changes<P>(kChanges, name, p);
  return p;
}

}  // namespace port
