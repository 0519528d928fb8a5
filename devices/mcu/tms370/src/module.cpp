#include "tms370/module.hpp"

#include <cstdio>

namespace tms370 {
namespace {

constexpr int kCounterRow = 6, kCounterColumn = 72;
constexpr int kReadLevel = 0, kEpromProgramLevel = 3;
constexpr int kEsc = 1;

}  // namespace

void Tms370Module::take_setting(int choice) {
  BusSetting s = inputs_.setting ? inputs_.setting() : BusSetting{};
  if (choice >= 0) s.Choice = choice;
  bus_.set(s);
}

int Tms370Module::operate(device::Op op, const device::OpArgument& argument) {
  if (!inputs_.buffer || !inputs_.setting || !inputs_.zone) return device::kNoOperation;
  switch (op) {
    case device::Op::Program: return progop();
    case device::Op::Verify: return verifyop(device::argument_value<device::Level>(argument, 0));
    case device::Op::Read: return readop();
    case device::Op::Blank: return blankop();
    case device::Op::BlankFirst:
    case device::Op::BlankSecond: take_setting(-1); return blank_part();
    case device::Op::Erase: return eraseop();
    default: return device::kNoOperation;
  }
}

void Tms370Module::ShowCurrentAddress(std::uint32_t address) {
  const auto low = std::uint16_t(address);
  if (low % (choice() == 0 ? 16 : 256) != 0) return;
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04hX", static_cast<unsigned short>(low));
  for (int i = 0; i < 4; ++i) console_.display_ch(kCounterRow, kCounterColumn + i, std::uint8_t(digits[i]));
}

int Tms370Module::open(int level, bool program) {
  bus_.InitialDevice();
  bus_.envcc(level);
  if (program)
    bus_.EnterProgramMode();
  else
    bus_.EnterReadMode();
  if (const int r = bus_.ResetVectorSet(); r != 0) return r;
  if (program && choice() == 1)
    if (const int r = bus_.SetVppsBit(); r != 0) return r;
  if (const int r = bus_.EnableInternalMemory(); r != 0) return r;
  if (!program) return bus_.DisableProgram();
  return 0;
}

int Tms370Module::walk(const ByteStep& step) {
  const WalkZone z = inputs_.zone();
  if (z.bufend < z.bufstart) return 0;
  const std::uint32_t last = std::min(z.bufend, inputs_.buffer->BufferLength() - 1);
  std::uint32_t d = z.devstart;
  for (std::uint32_t b = z.bufstart; b <= last; ++b, ++d) {
    ShowCurrentAddress(d);
    if (port().checks.chk_key() == kEsc) return failed_at(4, d);
    if (const int r = step(b, d); r != 0) return r;
  }
  return 0;
}

int Tms370Module::read_part() {
  int r = open(kReadLevel, false);
  if (r == 0)
    r = walk([this](std::uint32_t b, std::uint32_t d) {
      const int v = bus_.ReadData(d);
      if (v == kTimeOut) return kTimeOut;
      inputs_.buffer->WriteToBuffer(std::uint16_t(v), b);
      return 0;
    });
  bus_.WorkOFF();
  return r;
}

int Tms370Module::blank_part() {
  int r = open(kReadLevel, false);
  if (r == 0)
    r = walk([this](std::uint32_t, std::uint32_t d) {
      const int v = bus_.ReadData(d);
      if (v == kTimeOut) return kTimeOut;
      return v == 0xFF ? 0 : failed_at(1, d);
    });
  bus_.WorkOFF();
  return r;
}

int Tms370Module::verify_part(int level) {
  // The EEPROM is verified at the nominal supply whatever the level asked.
  int r = open(choice() == 0 ? kReadLevel : level, false);
  if (r == 0)
    r = walk([this](std::uint32_t b, std::uint32_t d) {
      const int v = bus_.ReadData(d);
      if (v == kTimeOut) return kTimeOut;
      return v == int(inputs_.buffer->ReadBuffer(b) & 0xFF) ? 0 : failed_at(3, d);
    });
  bus_.WorkOFF();
  return r;
}

int Tms370Module::program_eeprom() {
  int r = open(kReadLevel, true);
  if (r == 0)
    r = walk([this](std::uint32_t b, std::uint32_t d) {
      const auto byte = std::uint8_t(inputs_.buffer->ReadBuffer(b));
      if (bus_.LoadData(byte, d) != 0) return kTimeOut;
      bus_.GetControlReg(d);
      if (bus_.EnableProgram() != 0) return kTimeOut;
      const int v = bus_.ReadData(d);
      if (v == kTimeOut) return kTimeOut;
      return v == byte ? 0 : failed_at(3, d);
    });
  bus_.WorkOFF();
  return r;
}

int Tms370Module::program_eprom() {
  int r = open(kEpromProgramLevel, true);
  if (r != 0) {
    bus_.WorkOFF();
    return r;
  }
  r = walk([this](std::uint32_t b, std::uint32_t d) {
    const auto byte = std::uint8_t(inputs_.buffer->ReadBuffer(b));
    if (bus_.LoadData(byte, d) != 0) return kTimeOut;
    for (int k = 1; k <= kPulsesPerByte; ++k) {
      bus_.GetControlReg(d);
      if (bus_.EnableProgram() != 0) return kTimeOut;
      const int v = bus_.ReadData(d);
      if (v == kTimeOut) return kTimeOut;
      // The over-program: one pulse of 2k times 0.3 ms with the bank register at 41h.
      if (v == byte) return bus_.OverProgram(2 * k) != 0 ? kTimeOut : 0;
    }
    return failed_at(2, d);
  });
  // The bank register last used is cleared on every path.
  const int cleared = bus_.LoadData(0x00, bus_.ControlReg);
  bus_.WorkOFF();
  return r != 0 ? r : cleared;
}

int Tms370Module::progop() {
  take_setting(-1);
  return choice() == 0 ? program_eeprom() : program_eprom();
}

int Tms370Module::verifyop(int level) {
  take_setting(-1);
  return verify_part(level);
}

int Tms370Module::by_part(const std::function<int()>& worker) {
  const int saved = inputs_.setting().Choice;
  const int rom = inputs_.RomType ? inputs_.RomType() : 2;
  auto run = [&](int part) {
    if (inputs_.choose) inputs_.choose(part);
    take_setting(part);
    return worker();
  };
  int r = 0;
  if (rom == 0 || rom == 1) {
    r = run(rom);
  } else {
    r = run(0);
    if (r == kTimeOut) r = 5;
    if (r == 0) {
      r = run(1);
      if (r == kTimeOut) r = 6;
    }
  }
  if (inputs_.choose) inputs_.choose(saved);
  return r;
}

int Tms370Module::eraseop() {
  take_setting(0);
  bus_.InitialDevice();
  bus_.envcc(0);
  bus_.EnterProgramMode();
  int r = bus_.ResetVectorSet();
  if (r == 0) r = bus_.EnableInternalMemory();
  if (r == 0) {
    bus_.GetControlReg(0);
    r = bus_.LoadData(0x07, bus_.ControlReg);
  }
  if (r == 0) {
    port().delays.waitms(20);
    r = bus_.LoadData(0x00, bus_.ControlReg);
  }
  bus_.WorkOFF();
  return r;
}

int Tms370Module::read_begin(int) {
  take_setting(-1);
  reading_ = true;
  return open(kReadLevel, false) != 0 ? kTimeOut : 0;
}

int Tms370Module::read_byte(std::uint32_t address) { return reading_ ? bus_.ReadData(address) : kTimeOut; }

void Tms370Module::read_end() {
  if (!reading_) return;
  reading_ = false;
  bus_.WorkOFF();
}

}  // namespace tms370
