#include "port/operator_profile.hpp"

#include <array>
#include <span>

#include "catalog/names.hpp"
#include "catalog/deliverables.hpp"

namespace port {
namespace {

struct ButtonRow {
  catalog::Names names;
  ButtonProfile button;
};

using enum ButtonForm;

const ButtonRow kButtons[] = {
    {"eprom16-40pin eprom-32pin 27c800-eprom 27c160-eprom", {.form = Sampling, .led_off = true}},
    // hc705c-mcu and mc68705-mcu carry the key loop (listed with the sampling form too).
    {"memory-card psd3xx-periph hc705c-mcu peel22cv10 mc68705-mcu peel18cv8",
     {.form = KeyFiltered, .led_off = true}},
    {"pic17c4x-mcu", {.form = Sampling, .press_result = 1}},
    {"8748-mcu m34250-mcu",
     {.form = Sampling, .ef_before_tm300_read = true, .has_waitbutton = true,
      .waitbutton_restores_ef = true}},
    {"pic-17c75x pic16-mcu cop8sa-mcu h8-otp-mcu tmp47p-mcu st62t-mcu 82hs-prom cop87l-mcu "
     "mb7100-prom mc68701-mcu hd63701-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu hd6475208-mcu "
     "hd4074418-mcu upd71p301-mcu ticpal16l8 dram-simm-test hd4074-mcu eprom-emulator",
     {.form = Sampling, .has_waitbutton = true}},
    {"epm7128e-7160e epm7192e-7256e xc7200-epld mapl-pld ep1810-epld xc73108-epld pls105-fpls "
     "gal22v10-pld gal26cv12-pld plsi-cpld gal16v8-pld gal20v8-pld hc705bd3-mcu palce20v8-pld "
     "palce16v8-pld pml2852-pld pml2552-pld lsi3000-cpld ep324-epld pls100-fpla lsi2000-cpld "
     "lsi1000-cpld ep1210-epld plhs473-pla pal16l8d-pal phd48n22-pld",
     {.form = KeyFiltered}},
    // The later model's input, let go within 1000 reads after the first.
    {"epx780-cpld", {.form = KeyFiltered, .release_reads = 1000, .later_model_input = true}},
    {"hc705b5-mcu 97c100-mcu hc705l-mcu hc705sr3-mcu hc711g5-mcu hc711-mcu 68hc811-mcu",
     {.form = KeyFiltered, .extra_keys = "1234"}},
    {"hc705k1-mcu", {.form = KeyFiltered, .extra_keys = "12345"}},
    {"cpld-xc9500", {.form = KeyFiltered, .extra_keys = "10"}},
    {"psd4xx-periph", {.form = KeyFiltered, .led_off = true, .extra_keys = "Ss"}},
    {"cpld-mach5 mach-cpld atf1500-cpld cy7c370-cpld pz5032-cpld cy7c330-pld atf22v10-pld "
     "cy7c361-pld",
     {.form = KeyAny, .press_result = 'Y'}},
    {"eprom-27c512 27c512-gang cy7c27x-prom", {.form = KeyPending, .led_off = true}},
    {"mcs-51",
     {.form = KeyPending, .led_off = true, .ef_before_tm300_read = true, .initio_after = true}},
    {"max5000-cpld eps464-pld epm7000-cpld epm7032-cpld upd78p-mcu tms320e-dsp cdp18u42-prom "
     "plv2500-pld plv5000-pld",
     {.form = PressRelease, .led_off = true}},
    {"tms370-mcu-group",
     {.form = PressRelease, .led_off = true, .tm300_settle = true}},
    // flash-29f1610 is not listed with any form: as its sister flash program.
    {"flash-28f400 eeprom-28c256 upd75p-mcu x2212-novram flash-29f1610",
     {.form = PressRelease, .led_off = true, .two_readers = true}},
};

// Applied in order over the button row's profile.
constexpr catalog::Change<OperatorProfile> kChanges[] = {
    {.names = "max5000-cpld flash-28f400 eeprom-28c256 flash-29f1610 pic-17c75x eps464-pld epm7000-cpld "
              "tms370-mcu pic12c5xx-mcu epm7032-cpld upd75p-mcu upd78p-mcu tms320e-dsp x2212-novram "
              "nm95-eeprom cdp18u42-prom plv2500-pld plv5000-pld",
     .apply = [](OperatorProfile& p) { p.tm300.ext_never_tm300 = true; }},
    {.names = "tms370-mcu-group", .apply = [](OperatorProfile& p) { p.tm300.restore_vcc = true; }},
    {.names = "upd78p-mcu", .apply = [](OperatorProfile& p) { p.tm300.f6_value = 0x8F; }},
    {.names = "dram-simm-test", .apply = [](OperatorProfile& p) { p.tm300.pins_high_first = true; }},
    {.names = "max5000-cpld flash-28f400 eeprom-28c256 pic-17c75x eps464-pld epm7000-cpld cop8sa-mcu "
              "pic12c5xx-mcu epm7032-cpld upd75p-mcu 82hs-prom upd78p-mcu cop87l-mcu mb7100-prom "
              "tms320e-dsp x2212-novram nm95-eeprom eprom-emulator cdp18u42-prom mc68701-mcu plv2500-pld "
              "hd63701-mcu plv5000-pld ticpal16l8 dram-simm-test flash-29f1610 tms370-mcu pic17c4x-mcu "
              "plsi-cpld pz5032-cpld",
     .apply = [](OperatorProfile& p) { p.pac.form = PacForm::ExtKindRead; }},
    {.names = "pic16-mcu hc705b5-mcu", .apply = [](OperatorProfile& p) { p.pac.form = PacForm::AlwaysRead; }},
    {.names = "pz5032-cpld", .apply = [](OperatorProfile& p) { p.pac.keep_start_result = true; }},
};

}  // namespace

std::optional<OperatorProfile> operator_profile(std::string_view name) {
  if (!catalog::is_deliverable(name)) return std::nullopt;
  const ButtonRow* button = catalog::first_row(kButtons, name);
  if (!button) return std::nullopt;
  OperatorProfile p;
  p.button = button->button;
  catalog::apply_changes<OperatorProfile>(kChanges, name, p);
  return p;
}

}  // namespace port
