// Power-up, mode entry and power-down, and the operations built on them.
#include <algorithm>

#include "xc9500/driver.hpp"
#include "xc9500/image.hpp"

namespace xc9500 {

using port::DelayId;

namespace {

constexpr std::uint32_t kReadProgramMode = 0x14, kEraseMode = 0x15;
// Vop levels of the steps (0.1 V a code).
constexpr int kVopIdle = 52, kVopKick = 113, kVopProgram = 110, kVopVerify = 70, kVopRead = 66, kVopBlank = 30,
              kVopErase = 120;
constexpr int kLevelsOn = 131, kLevelsBlank = 118;
constexpr std::uint16_t kEraseMs = 150;
constexpr std::uint32_t kEraseAddresses[] = {0x0010, 0x1010};

}  // namespace

Xc9500Driver::Xc9500Driver(port::Port& port, DeviceClass device_class)
    : port_(port), class_(device_class), lines_(class_lines(device_class)), bus_(port.lines, port.delays, lines_.bus) {}

void Xc9500Driver::select(DeviceClass device_class) {
  if (device_class == class_) return;
  class_ = device_class;
  lines_ = class_lines(device_class);
  bus_.remap(lines_.bus);
}

void Xc9500Driver::power_up() {
  ctl(false);
  bus_.level(lines_.bus.program, true);
  bus_.level(lines_.bus.read, true);
  bus_.mode(0);
  bus_.level(lines_.bus.mode_strobe, false);
  setlevels(kLevelsOn);
  port_.pins.setvop(kVopIdle);
  vcc_on();
  delays().waitms(20);
  vop_on();
  delays().waitms(10);
  ctl(true);
  bus_.level(lines_.bus.program, false);
  bus_.level(lines_.bus.read, false);
  port_.pins.setvop(kVopKick);
  delays().dly05m();
  delays().dly02m();
  port_.pins.setvop(kVopIdle);
  delays().dly05m();
  delays().dly02m();
  bus_.level(lines_.bus.read, true);
  bus_.level(lines_.bus.program, true);
  ctl(false);
}

void Xc9500Driver::mode_entry(std::uint32_t code, int vop, DelayId settle, int levels) {
  bus_.mode(code);
  bus_.strobe_mode();
  bus_.mode(0);
  ctl(true);
  bus_.level(lines_.bus.program, false);
  bus_.level(lines_.bus.read, false);
  if (levels) setlevels(levels);
  port_.pins.setvop(std::uint16_t(vop));
  delays().run(settle);
}

void Xc9500Driver::supply_off_steps() {
  vop_off();
  port_.pins.setvop(0);
  delays().waitms(5);
  vop_pin_low();
  delays().waitms(5);
  vcc_off();
  setlevels(0);
}

void Xc9500Driver::end_sequence() {
  supply_off_steps();
  delays().waitms(10);
  power_down();
}

void Xc9500Driver::power_down() {
  supply_off_steps();
  delays().waitms(100);
  port_.pins.setvhh(0);
  delays().waitms(200);
  port_.pins.initio();
  vop_pin_low();
  delays().waitms(200);
}

void Xc9500Driver::read_all(std::span<std::uint8_t> into, std::uint32_t size) {
  size = std::min<std::uint32_t>(size, std::uint32_t(into.size()));
  for (std::uint32_t a = 0; a < size; ++a) {
    bus_.address(a);
    into[a] = std::uint8_t(bus_.read());
  }
}

int Xc9500Driver::id_check() {
  const ClassTables& t = class_tables(class_);
  power_up();
  bus_.mode(kReadProgramMode);
  bus_.strobe_mode();
  bus_.mode(0);
  ctl(true);
  bus_.level(lines_.bus.program, false);
  bus_.level(lines_.bus.read, false);
  bus_.level(lines_.bus.read, true);
  int result = kDone;
  for (std::size_t i = 0; i < t.id_addresses.size() && result == kDone; ++i) {
    bus_.address(t.id_addresses[i]);
    if ((bus_.read() & 0xC0) != t.id[i]) result = kWrongId;
  }
  power_down();
  return result;
}

int Xc9500Driver::secure_check(Protect which) {
  const ClassTables& t = class_tables(class_);
  power_up();
  mode_entry(kReadProgramMode, kVopRead, DelayId::dly01m);
  bus_.level(lines_.bus.read, true);
  for (std::uint32_t a : which == Protect::Read ? t.read_protect : t.write_protect) {
    bus_.address(a);
    if (!(bus_.read() & 0x40)) return kProtected;
  }
  return kDone;
}

int Xc9500Driver::checks(std::initializer_list<Protect> which) {
  for (Protect p : which) {
    if (secure_check(p) == kProtected) {
      power_down();
      return kProtected;
    }
  }
  return kDone;
}

int Xc9500Driver::first_difference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                                   std::uint32_t size) {
  for (std::uint32_t i = 0; i < size; ++i)
    if (a[i] != b[i]) {
      resultadr = i;
      return kFailed;
    }
  return kDone;
}

void Xc9500Driver::program_pass(const Images& m) {
  power_up();
  mode_entry(kReadProgramMode, kVopProgram, DelayId::dly02m);
  for (std::uint32_t a = 0; a < m.size; ++a) {
    const std::uint8_t d = m.image[a];
    if (d == 0xFF) continue;
    bus_.address(a);
    bus_.write(d);
    bus_.program_pulse(DelayId::dly01m);
  }
  end_sequence();
}

int Xc9500Driver::program_verify(const Images& m) {
  power_up();
  mode_entry(kReadProgramMode, kVopVerify, DelayId::dly01m);
  bus_.level(lines_.bus.read, true);
  read_all(m.read_back, m.size);
  set_fixed_fuses(m.read_back, m.size, class_);
  const int result = first_difference(m.image, m.read_back, m.size);
  end_sequence();
  return result;
}

int Xc9500Driver::blank_read(const Images& m) {
  power_up();
  mode_entry(kReadProgramMode, kVopBlank, DelayId::dly01m, kLevelsBlank);
  bus_.level(lines_.bus.read, true);
  read_all(m.read_back, m.size);
  set_fixed_fuses(m.read_back, m.size, class_);
  int result = kDone;
  for (std::uint32_t a = 0; a < m.size && result == kDone; ++a)
    if (m.read_back[a] != 0xFF) {
      resultadr = a;
      result = kFailed;
    }
  end_sequence();
  return result;
}

void Xc9500Driver::erase_pulse() {
  power_up();
  mode_entry(kEraseMode, kVopErase, DelayId::dly01m);
  for (std::uint32_t a : kEraseAddresses) {
    bus_.address(a);
    bus_.write(0xFF);
    bus_.program_pulse_ms(kEraseMs);
  }
  port_.pins.setvop(kVopIdle);
  delays().dly05m();
}

void Xc9500Driver::protect_pulse(Protect which) {
  const ClassTables& t = class_tables(class_);
  power_up();
  mode_entry(kReadProgramMode, kVopProgram, DelayId::dly02m);
  for (std::uint32_t a : which == Protect::Read ? t.read_protect : t.write_protect) {
    bus_.address(a);
    bus_.write(0xBF);
    bus_.program_pulse(DelayId::dly01m);
  }
  power_down();
}

int Xc9500Driver::progop(const Images& m) {
  if (id_check() == kWrongId) return kWrongId;
  if (checks({Protect::Read, Protect::Write}) == kProtected) return kProtected;
  return cpld_kit::program_then_verify_passes(
             kAttempts, [&] { program_pass(m); }, [&] { return program_verify(m); }, esc_abort)
      .result;
}

int Xc9500Driver::readop(const Images& m, int which) {
  if (id_check() == kWrongId) return kWrongId;
  if (checks({Protect::Read, Protect::Write}) == kProtected) return kProtected;
  const std::span<std::uint8_t> into = which == 0 ? m.image : m.read_back;
  power_up();
  mode_entry(kReadProgramMode, kVopRead, DelayId::dly01m);
  bus_.level(lines_.bus.read, true);
  read_all(into, m.size);
  end_sequence();
  set_fixed_fuses(into, m.size, class_);
  return kDone;
}

int Xc9500Driver::verifyop(const Images& m) {
  if (const int r = readop(m, 1); r != kDone) return r;
  return first_difference(m.image, m.read_back, m.size);
}

int Xc9500Driver::blankop(const Images& m) {
  if (id_check() == kWrongId) return kWrongId;
  if (checks({Protect::Read, Protect::Write}) == kProtected) return kProtected;
  return blank_read(m);
}

int Xc9500Driver::eraseop(const Images& m) {
  if (id_check() == kWrongId) return kWrongId;
  if (checks({Protect::Write}) == kProtected) return kProtected;
  int result = kFailed;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    erase_pulse();
    result = blankop(m);
    if (result == kDone || esc_abort()) break;
  }
  return result;
}

int Xc9500Driver::rdprotop() {
  if (id_check() == kWrongId) return kWrongId;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    protect_pulse(Protect::Read);
    const int check = secure_check(Protect::Read);
    power_down();
    if (check == kProtected) return kDone;
  }
  return kFailed;
}

int Xc9500Driver::wrprotop() {
  if (id_check() == kWrongId) return kWrongId;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    protect_pulse(Protect::Write);
    if (secure_check(Protect::Write) == kProtected) {
      power_down();
      return kDone;
    }
  }
  power_down();
  return kFailed;
}

}  // namespace xc9500
