#include "port/pin_driver_profile.hpp"

#include <array>
#include <span>

#include "catalog/names.hpp"
#include "catalog/deliverables.hpp"

namespace port {

namespace {

constexpr When kExt = When::ExtKind;
constexpr When kNotExt = When::NotExtKind;

// Registers 01h..07h at rest: 01h-05h 0, 06h FFh, 07h 0.
StepList register_block(When when = When::Always) {
  StepList s;
  for (std::uint8_t r = 0x01; r <= 0x07; ++r) s.load(r, r == 0x06 ? 0xFF : 0x00, when);
  return s;
}

StepList registers_zero(When when = When::Always) {
  StepList s;
  for (std::uint8_t r = 0x01; r <= 0x07; ++r) s.load(r, 0x00, when);
  return s;
}

StepList keep_led() { return StepList().keep(latch::kOther1, latch::kLedBit).write(latch::kOther1); }

// The DAC and other-enable latches that end the base sequence.
StepList dacs() { return StepList().write(0xE5).write(0xE6).write(0xE7); }

StepList kind2_block() { return StepList().raw(0xF6, 0x80, kExt).append(register_block(kExt)); }

}  // namespace

namespace initio_preset {

StepList base() { return StepList().reset_shadows().groups().switches().append(dacs()).write(0xEF); }
StepList led_kept() { return base().append(keep_led()); }
StepList other1_unchanged() { return base().write(latch::kOther1); }
StepList registers_short() { return base().raw(0xF6, 0x80).load(0x01, 0).load(0x02, 0); }
StepList registers_full() { return led_kept().raw(0xF6, 0x80).append(register_block()); }
StepList registers_no_f6() { return base().append(registers_zero()).load(0x06, 0xFF); }
StepList registers_unconditional() {
  return base().raw(0xF6, 0x80).append(registers_zero()).load(0x06, 0xFF);
}
StepList registers_kind2() { return base().append(kind2_block()); }
StepList registers_kind2_led_kept() { return led_kept().append(kind2_block()); }

}  // namespace initio_preset

StepList disvcc_base() { return StepList().load(0xED, 0).load(0xEE, 0); }

namespace {

using namespace initio_preset;

StepList tms370_family(bool other1_kept) {
  StepList s = StepList().reset_all(When::ResetKind).append(base());
  if (other1_kept)
    s.write(latch::kOther1);
  else
    s.load(latch::kOther1, 0);
  return s.raw(0xF6, 0x80).write(0x01).load(0x02, 0);
}

StepList pz5032() {
  return base()
      .load(latch::kOther1, 0)
      .raw(0xF6, 0x80, kExt)
      .append(register_block(When::PacWrongAtStart))
      .append(registers_zero(kExt));
}

StepList dram_simm() {
  return StepList()
      .reset_shadows()
      .groups()
      .write(0xED)
      .write(0xEE)
      .append(dacs())
      .load(0xF5, 1, kExt)
      .load(0xF5, 0, kNotExt)
      .write(0xEF)
      .append(keep_led())
      .append(kind2_block())
      .load(0xF6, 0, kNotExt);
}

StepList pic17c75x() {
  return StepList()
      .reset_shadows()
      .groups()
      .write(0xEC)
      .write(0xF5)
      .write(0xED)
      .write(0xEE)
      .set_bits(latch::kOther1, 0xD0)
      .append(dacs())
      .append(kind2_block())
      .keep(0xE3, 0x40, When::Package40)
      .write(0xE3, When::Package40)
      .keep(0xE2, 0x0C, When::Package40)
      .write(0xE2, When::Package40)
      .load(0x01, 0x0C, When::Package40)
      .load(0xEF, 0x30, When::Package40)
      .load(0xF6, 0x88, When::Package12);
}

StepList eprom_27c800() {
  return StepList()
      .reset_shadows()
      .keep(0xE2, 0xFD)
      .groups()
      .switches()
      .append(dacs())
      .load(latch::kOther1, 0)
      .write(0xEF);
}

struct InitioRow {
  catalog::Names names;
  StepList (*build)();
};

const InitioRow kInitio[] = {
    {"epm7128e-7160e epm7192e-7256e memory-card hc705b5-mcu psd3xx-periph mapl-pld eprom16-40pin "
     "eprom-32pin psd4xx-periph ep1810-epld pls105-fpls gal22v10-pld gal26cv12-pld hc705c-mcu "
     "97c100-mcu epx780-cpld hc705l-mcu 8748-mcu gal16v8-pld gal20v8-pld m34250-mcu hc705sr3-mcu "
     "z86e40-mcu palce20v8-pld palce16v8-pld mc68705-mcu hc711g5-mcu pml2852-pld pml2552-pld "
     "lsi3000-cpld ep324-epld pls100-fpla lsi2000-cpld lsi1000-cpld ep1210-epld plhs473-pla "
     "pal16l8d-pal phd48n22-pld "
     // Not listed with any variant; its operations start from the reference idle state.
     "atf22v10-pld",
     base},
    {"27c512-gang 68hc811-mcu h8-otp-mcu tmp47p-mcu st62t-mcu atf1500-cpld peel22cv10 "
     "tmp47p20x-mcu hd647180-mcu hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu peel18cv8",
     led_kept},
    {"cpld-xc9500 hc711-mcu xc7200-epld xc73108-epld", other1_unchanged},
    {"cpld-mach5 mach-cpld", registers_short},
    {"flash-28f400 eps464-pld epm7000-cpld epm7032-cpld upd78p-mcu tms320e-dsp x2212-novram "
     "cdp18u42-prom plv2500-pld plv5000-pld",
     registers_full},
    {"max5000-cpld", [] { return registers_full().load(0xEF, 0); }},
    {"cy7c370-cpld", [] { return base().raw(0xF6, 0x80).append(registers_zero()).append(keep_led()); }},
    {"mcu-87c552 cy7c330-pld 87c751-mcu cy7c361-pld", registers_no_f6},
    {"87c51-mcu",
     [] { return base().load(latch::kOther1, 0).append(registers_zero()).load(0x06, 0xFF); }},
    {"87c196-mcu cy7c27x-prom", registers_unconditional},
    {"pic16-mcu cop8sa-mcu cop87l-mcu mb7100-prom mc68701-mcu hd63701-mcu ticpal16l8 plsi-cpld",
     registers_kind2},
    {"upd75p-mcu eprom-emulator", registers_kind2_led_kept},
    {"dram-simm-test", dram_simm},
    {"82hs-prom", [] { return StepList().reset_all().append(base()).append(kind2_block()); }},
    {"tms370-mcu", [] { return tms370_family(true); }},
    {"pic12c5xx-mcu nm95-eeprom", [] { return tms370_family(false); }},
    {"flash-29f1610", [] { return base().write(latch::kOther1).append(register_block()); }},
    {"eeprom-28c256", [] { return led_kept().raw(0xF6, 0x80).load(0x01, 0).load(0x02, 0); }},
    {"eprom-27c512",
     [] {
       return base()
           .keep(latch::kOther1, latch::kLedBit)
           .bits(latch::kOther1, 0xC0, When::NotTm300)
           .write(latch::kOther1);
     }},
    {"hc705k1-mcu", [] { return base().set_bits(latch::kOther1, 0x80); }},
    {"hc705bd3-mcu", [] { return base().set_bits(latch::kOther1, 0x40); }},
    {"27c800-eprom 27c160-eprom", eprom_27c800},
    {"pic17c4x-mcu",
     [] {
       return base()
           .write(latch::kOther1)
           .clear_bits(0xE3, 0x1F)
           .clear_bits(0xE2, 0x31)
           .append(kind2_block());
     }},
    {"pz5032-cpld", pz5032},
    {"pic-17c75x", pic17c75x},
};

struct OffsetRow {
  catalog::Names names;
  std::uint8_t vop, vhh, vcc;
};
constexpr OffsetRow kOffsets[] = {
    {"cpld-xc9500 8748-mcu", 5, 10, 15},
    {"psd3xx-periph", 5, 14, 15},
    {"m34250-mcu", 5, 10, 13},
    {"eprom16-40pin", 8, 10, 15},
    {"psd4xx-periph", 3, 10, 11},
    {"pml2852-pld pml2552-pld", 15, 16, 15},
    {"pic16-mcu", 6, 10, 6},
    {"cy7c27x-prom", 6, 5, 15},
};

// Applied in order, after the offsets.
constexpr catalog::Change<PinDriverProfile> kChanges[] = {
    {.names = "eprom-27c512 eprom16-40pin eprom-32pin 27c800-eprom 27c160-eprom 27c512-gang 82hs-prom "
        "mb7100-prom mc68701-mcu hd63701-mcu hd6475208-mcu",
     .apply = [](PinDriverProfile& p) { p.defio_wait_ms = 500; }},
    {.names = "max5000-cpld flash-28f400 eeprom-28c256 eprom-27c512 flash-29f1610 eps464-pld epm7000-cpld "
        "27c512-gang tms370-mcu pic12c5xx-mcu epm7032-cpld upd75p-mcu h8-otp-mcu tmp47p-mcu "
        "pz5032-cpld upd78p-mcu plsi-cpld tms320e-dsp x2212-novram nm95-eeprom cdp18u42-prom "
        "cy7c27x-prom plv2500-pld tmp47p20x-mcu hd647180-mcu hd4074-mcu plv5000-pld hd6475208-mcu "
        "hd4074418-mcu upd71p301-mcu",
     .apply =
         [](PinDriverProfile& p) {
           p.voltages.clamp_vop = p.voltages.clamp_vhh = p.voltages.clamp_vcc = true;
         }},
    {.names = "eprom-emulator", .apply = [](PinDriverProfile& p) { p.voltages.clamp_vcc = true; }},
    {.names = "upd75p-mcu", .apply = [](PinDriverProfile& p) { p.voltages.settle_ms = 200; }},
};

struct KindRow {
  catalog::Names names;
  KindTest test;
};
constexpr KindRow kExtKinds[] = {
    {.names = "plsi-cpld", .test = {KindWord::Computer, 3}},
    {.names = "pz5032-cpld", .test = {KindWord::mach_kind, 0}},
};

constexpr catalog::Names kClamped =
    "max5000-cpld flash-28f400 eeprom-28c256 eprom-27c512 flash-29f1610 eps464-pld epm7000-cpld "
    "27c512-gang tms370-mcu pic12c5xx-mcu epm7032-cpld upd75p-mcu h8-otp-mcu tmp47p-mcu "
    "pz5032-cpld upd78p-mcu plsi-cpld tms320e-dsp x2212-novram nm95-eeprom cdp18u42-prom "
    "cy7c27x-prom plv2500-pld tmp47p20x-mcu hd647180-mcu hd4074-mcu plv5000-pld hd6475208-mcu "
    "hd4074418-mcu upd71p301-mcu";

struct SequenceRow {
  catalog::Names names;
  StepList (*build)();
};

const SequenceRow kDisvcc[] = {
    {"87c51-mcu",
     [] { return StepList().load(0xED, 0).clear_bits(latch::kOther1, 0x01).load(0xEE, 0); }},
    {"st62t-mcu", [] { return StepList().load(0xEE, 0).load(0xF2, 0); }},
    {"87c751-mcu", [] { return StepList().wait_ms(100).append(disvcc_base()); }},
    {"87c196-mcu", [] { return disvcc_base().clear_bits(0xE0, 0x51); }},
    {"tmp47p20x-mcu", [] { return StepList().load(0xF3, 0).load(0xED, 0); }},
    {"peel18cv8 ep1210-epld", [] { return disvcc_base().clear_bits(latch::kOther1, 0xC0); }},
};

const SequenceRow kDisvccDac[] = {
    {"gal16v8-pld gal20v8-pld gal22v10-pld gal26cv12-pld mapl-pld",
     [] {
       return StepList()
           .keep(0xED, 0)
           .keep(0xEE, 0)
           .load(0xE7, 15)
           .delay(DelayId::dly5m)
           .write(0xED)
           .write(0xEE);
     }},
    {"palce20v8-pld palce16v8-pld lsi3000-cpld lsi2000-cpld lsi1000-cpld pal16l8d-pal", disvcc_base},
};

// VCC switch bit with its TTL pin (E3h first), then the DAC ramp.
StepList ramp_on(std::uint8_t ttl_mask, std::uint8_t switch_latch, std::uint8_t switch_mask,
                 std::uint16_t limit) {
  return StepList().set_bits(0xE3, ttl_mask).set_bits(switch_latch, switch_mask).ramp(51, limit);
}

const SequenceRow kRamps[] = {
    {"gal16v8-pld", [] { return ramp_on(0x20, 0xED, 0x20, 132); }},
    {"gal20v8-pld", [] { return ramp_on(0x80, 0xED, 0x08, 132); }},
    {"gal26cv12-pld", [] { return ramp_on(0x80, 0xED, 0x08, 128); }},
    {"lsi3000-cpld lsi2000-cpld lsi1000-cpld", [] { return ramp_on(0x02, 0xEE, 0x02, 130); }},
    {"gal22v10-pld",
     [] {
       return StepList()
           .keep(latch::kOther1, 0x3F)
           .bits(latch::kOther1, 0x80)
           .bits(0xE3, 0x80)
           .bits(0xE4, 0x0A)
           .bits(0xED, 0x0E)
           .write(latch::kOther1)
           .write(0xE3)
           .write(0xE4)
           .write(0xED)
           .ramp(51, 132);
     }},
    {"pal16l8d-pal",
     [] {
       return StepList()
           .set_bits(0xE4, 0x80)
           .set_bits(0xED, 0x01)
           .set_bits(0xE3, 0x20)
           .set_bits(0xED, 0x20)
           .ramp(50, 143);
     }},
};

std::vector<Step> sequence(std::span<const SequenceRow> rows, std::string_view name,
                           std::vector<Step> otherwise) {
  const SequenceRow* row = catalog::first_row(rows, name);
  return row ? row->build() : std::move(otherwise);
}

}  // namespace

KindTest ext_kind_of(std::string_view deliverable) {
  const KindRow* row = catalog::first_row(kExtKinds, deliverable);
  return row ? row->test : KindTest{};
}

std::optional<PinDriverProfile> pin_driver_profile(std::string_view name) {
  if (!catalog::is_deliverable(name)) return std::nullopt;
  const InitioRow* initio = catalog::first_row(kInitio, name);
  if (!initio) return std::nullopt;
  PinDriverProfile p;
  p.initio = initio->build();
  if (const OffsetRow* row = catalog::first_row(kOffsets, name))
    p.voltages = {row->vop, row->vhh, row->vcc};
  catalog::apply_changes<PinDriverProfile>(kChanges, name, p);
  p.disvcc = sequence(kDisvcc, name, disvcc_base());
  p.disvcc_dac = sequence(kDisvccDac, name, {});
  p.envcc_ramp = sequence(kRamps, name, {});
  return p;
}

}  // namespace port
