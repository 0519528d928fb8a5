#include "port/port.hpp"

namespace port {

EditionBlock PortProfile::stored_words() const {
  EditionBlock block = words;
  block.tick.FACT = delays.stored_factors();
  return block;
}

PortProfile plain_port() {
  PortProfile p;
  p.pins.initio = initio_preset::base();
  p.pins.disvcc = disvcc_base();
  return p;
}

PortProfile reference_port() {
  PortProfile p = plain_port();
  p.delays = always_reading_delays();
  p.operator_checks.button = key_filtered_button();
  return p;
}

PortProfile recalibrating_port(const StepList& initio, const ButtonProfile& button) {
  PortProfile p = plain_port();
  p.delays.recalibrate_per_operation = true;
  p.pins.initio = initio;
  p.operator_checks.button = button;
  return p;
}

PortProfile edition2_port(std::string_view Version, AttributeOrder order) {
  PortProfile p = plain_port();
  p.words = edition_words(2, Version, order);
  p.delays = all_ones_delays();
  p.pins.initio = initio_preset::registers_full();
  p.pins.voltages = clamped_voltages();
  p.operator_checks.button = {.form = ButtonForm::PressRelease, .led_off = true};
  p.operator_checks.tm300.ext_never_tm300 = true;
  p.operator_checks.pac.form = PacForm::ExtKindRead;
  return p;
}

PortProfile edition1_port(std::string_view Version, bool other1_kept) {
  PortProfile p = edition2_port(Version);
  p.words.layout = 1;
  p.pins.initio = initio_preset::reset_kind_first(other1_kept);
  p.operator_checks.button.tm300_settle = true;
  p.operator_checks.tm300.restore_vcc = true;
  return p;
}

PortProfile box_table_port(std::uint8_t layout, std::string_view Version) {
  PortProfile p = plain_port();
  p.words = edition_words(layout, Version);
  p.pins.initio = initio_preset::registers_kind2();
  p.operator_checks.button = waiting_button();
  p.operator_checks.pac.form = PacForm::ExtKindRead;
  return p;
}

PortProfile waiting_mcu_port() {
  PortProfile p = plain_port();
  p.pins.initio = initio_preset::led_kept();
  p.pins.voltages = clamped_voltages();
  p.operator_checks.button = waiting_button();
  return p;
}

Port::Port(const PortProfile& profile, platform::PortBus& bus)
    : edition(profile.stored_words()),
      io(bus, edition, profile.ext_kind),
      lines(io),
      delays(bus.clock(), edition.tick, profile.delays),
      pins(io, delays, profile.pins),
      checks(pins, profile.operator_checks) {}

}  // namespace port
