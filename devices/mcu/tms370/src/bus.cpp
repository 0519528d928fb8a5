#include "tms370/bus.hpp"

namespace tms370 {

BankRegisters bank_registers(int Others) {
  switch (Others) {
    case 3:
    case 4: return {{0x101E, 0x101C, 0}, 2};
    case 5: return {{0x101E, 0x101C, 0x1014}, 3};
    default: return {{0x101C, 0, 0}, 1};
  }
}

std::uint16_t control_register(const BusSetting& s, std::uint32_t a) {
  if (s.Choice == 0) return kEepromControl;
  switch (s.Others) {
    case 3: return a >= 0x2000 && a <= 0x5FFF ? 0x101E : 0x101C;
    case 4: {
      const bool low_bank = a >= 0x07D0 && a <= 0x5FFF;
      return (s.Algorithm == 0) != low_bank ? 0x101E : 0x101C;
    }
    case 5:
      if (a >= 0x2000 && a <= 0x5FFF) return 0x101E;
      return a >= 0x6000 && a <= 0x9FFF ? 0x101C : 0x1014;
    default: return 0x101C;
  }
}

void Bus::set(const BusSetting& s) {
  setting_ = s;
  supply_.Algorithm = std::uint16_t(s.Algorithm);
  supply_.Choice = std::uint16_t(s.Choice);
  supply_.PowerVoltage = s.PowerVoltage;
  supply_.ProgramVoltage = s.ProgramVoltage;
  supply_.VoltageError = s.VoltageError;
}

int Bus::InitialDevice() {
  if (!powered()) return unpowered();
  pin(kMode, true);
  pin(kVdd, true);
  pin(kVdd2, true);
  pin(kReset, false);
  pin(kVer, true);
  pin(kStep, false);
  pin(kClear, false);
  return 0;
}

int Bus::envcc(int level) {
  if (!powered()) return unpowered();
  supply_.envcc(level);
  return 0;
}

int Bus::mode_step() {
  if (!powered()) return unpowered();
  port_.delays.waitms(10);
  pin(kReset, true);
  pin(kClear, true);
  return 0;
}

int Bus::EnterProgramMode() {
  const int r = mode_step();
  if (r != 0) return r;
  supply_.envpp();
  return 0;
}

int Bus::EnterReadMode() { return mode_step(); }

void Bus::WorkOFF() {
  port::PinDriver& pins = port_.pins;
  // Vop leaves the Mode pin, and falls, before the supplies go: VHH on pin 30 powers the part.
  port_.io.clear_latch_bits(0xEB, 0x10);
  port_.delays.waitms(kVopFallMs);
  pins.disvcc();
  port_.io.clear_latch_bits(0xF3, 0x20);
  pins.setvop(0);
  pins.setvhh(0);
  pins.setvcc(0);
  port_.delays.waitms(500);
  pins.defio();
}

int Bus::poll_low(int n, int first) {
  const port::LatchLine line = port::ttl_pin(n);
  for (int i = first; i <= 49; ++i) {
    port_.lines.raise(line);
    if (!port_.lines.read(line)) return 0;
    port_.delays.waitms(std::uint16_t(i));
  }
  return kTimeOut;
}

int Bus::CheckEDS1_Hi() {
  const port::LatchLine line = port::ttl_pin(kEds1);
  for (int i = 0; i <= 49; ++i) {
    port_.lines.raise(line);
    if (port_.lines.read(line)) {
      OneClear();
      return 0;
    }
    port_.delays.waitms(std::uint16_t(i));
  }
  return kTimeOut;
}

void Bus::OneClear() {
  pin(kClear, false);
  pin(kClear, true);
}

int Bus::OneStep() {
  pin(kStep, true);
  if (CheckEDS1_Hi() != 0) return kTimeOut;  // Step stays high; WorkOFF takes it down
  pin(kStep, false);
  return 0;
}

int Bus::SendData(std::uint8_t byte) {
  port_.lines.load(0xE0, byte);
  if (CheckEDS_Low() != 0) return kTimeOut;
  return OneStep();
}

std::uint8_t Bus::read_data() {
  port_.lines.load(0xE0, 0xFF);
  return port_.lines.read_pins(0xE0);
}

int Bus::sequence(std::initializer_list<std::uint8_t> bytes) {
  for (std::uint8_t b : bytes)
    if (const int r = SendData(b); r != 0) return r;
  return 0;
}

int Bus::ResetVectorSet() { return sequence({0x00, 0x10}); }

int Bus::SendBR1000() { return sequence({0x8C, 0x10, 0x00}); }

int Bus::EnableInternalMemory() {
  if (const int r = sequence({0xF7, 0x00, 0x11}); r != 0) return r;
  return SendBR1000();
}

int Bus::LoadData(std::uint8_t data, std::uint32_t address) {
  const auto high = std::uint8_t(address >> 8), low = std::uint8_t(address);
  if (const int r = sequence({0x80, 0x00, data, 0x8B, high, low}); r != 0) return r;
  return SendBR1000();
}

int Bus::ReadData(std::uint32_t address) {
  const auto high = std::uint8_t(address >> 8), low = std::uint8_t(address);
  if (sequence({0x8A, high, low, 0x21, 0x00}) != 0) return kTimeOut;
  if (CheckRW() != 0) return kTimeOut;
  pin(kVer, false);
  const std::uint8_t byte = read_data();
  pin(kVer, true);
  if (OneStep() != 0 || SendBR1000() != 0) return kTimeOut;
  return byte;
}

int Bus::SetVppsBit() {
  if (setting_.Choice != 1) return 0;
  const BankRegisters banks = bank_registers(setting_.Others);
  for (int i = 0; i < banks.count; ++i)
    if (const int r = LoadData(0x40, banks.registers[i]); r != 0) return r;
  return 0;
}

int Bus::DisableProgram() {
  if (setting_.Choice != 1) return 0;
  const BankRegisters banks = bank_registers(setting_.Others);
  for (int i = 0; i < banks.count; ++i)
    if (const int r = LoadData(0x00, banks.registers[i]); r != 0) return r;
  return 0;
}

int Bus::EnableProgram() {
  if (setting_.Choice == 0) {
    if (const int r = LoadData(0x01, ControlReg); r != 0) return r;
    port_.delays.waitms(10);
    return LoadData(0x00, ControlReg);
  }
  return OverProgram(1);
}

int Bus::OverProgram(int n) {
  if (const int r = LoadData(0x41, ControlReg); r != 0) return r;
  for (int i = 0; i < n; ++i) port_.delays.dly03m();
  return LoadData(0x40, ControlReg);
}

}  // namespace tms370
