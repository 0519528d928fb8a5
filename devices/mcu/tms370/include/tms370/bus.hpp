#pragma once
// The TMS370 bus-stepping interface: the adaptor holds every external bus cycle of the
// part; the programmer answers a held read cycle with a byte (an opcode, an operand or a
// data byte) or captures the byte of a held write cycle, then releases it. Short
// instruction sequences fed this way make the part store and read any address and drive
// its memory-control registers.
//
// Every routine returns 0, or kTimeOut when a handshake did not see its signal; the
// callers stop at the first non-zero result and pass it on.

#include <cstdint>

#include "port/port.hpp"
#include "port/tms370_supply.hpp"

namespace tms370 {

inline constexpr int kTimeOut = 256;

// Of the selected type and the memory worked on.
struct BusSetting {
  int Choice = 0;     // 0 the data EEPROM, 1 the program EPROM
  int Algorithm = 0;  // 0-2; larger: no power or mode step touches the pins
  int Others = 0;     // the EPROM layout code
  std::uint16_t ProgramVoltage = 0, PowerVoltage = 0, VoltageError = 13;
};

inline constexpr std::uint16_t kEepromControl = 0x101A;
// Bank registers of an EPROM layout, in the order SetVppsBit and DisableProgram write them.
struct BankRegisters {
  std::uint16_t registers[3];
  int count;
};
BankRegisters bank_registers(int Others);
// The memory-control register that programs `address`.
std::uint16_t control_register(const BusSetting& s, std::uint32_t address);

class Bus {
 public:
  explicit Bus(port::Port& port) : port_(port), supply_(port.pins) {}

  void set(const BusSetting& s);
  const BusSetting& setting() const { return setting_; }

  // Power and mode steps: 0, or Algorithm - 2 above 2 without touching a pin.
  int InitialDevice();
  int envcc(int level);
  int EnterProgramMode();
  int EnterReadMode();
  // Vop off the Mode pin, 10 ms, then the supplies, levels 0, 500 ms, every latch idle.
  void WorkOFF();

  int CheckEDS_Low() { return poll_low(kEds, 1); }
  int CheckRW() { return poll_low(kRw, 1); }
  int CheckEDS1_Hi();
  void OneClear();
  int OneStep();
  int SendData(std::uint8_t byte);
  std::uint8_t read_data();

  int ResetVectorSet();
  int SendBR1000();
  int EnableInternalMemory();
  int LoadData(std::uint8_t data, std::uint32_t address);
  // The byte (0-255), or kTimeOut.
  int ReadData(std::uint32_t address);

  void GetControlReg(std::uint32_t address) { ControlReg = control_register(setting_, address); }
  int SetVppsBit();
  int DisableProgram();
  int EnableProgram();
  // The program pulse of an over-program: 41h on ControlReg for n times 0.3 ms, then 40h.
  int OverProgram(int n);

  std::uint16_t ControlReg = kEepromControl;

 private:
  // Socket pins.
  static constexpr int kVer = 9, kStep = 10, kRw = 21, kClear = 22, kEds = 23, kEds1 = 24;
  static constexpr int kMode = 29, kVdd = 30, kVdd2 = 40, kReset = 39;
  static constexpr std::uint16_t kVopFallMs = 10;

  bool powered() const { return setting_.Algorithm <= 2; }
  int unpowered() const { return setting_.Algorithm - 2; }
  void pin(int n, bool high) { port_.lines.drive(port::ttl_pin(n), high); }
  // Polls pin n (sampled as its latch group's bit) for a low level, i = first..49,
  // waiting i ms after each miss.
  int poll_low(int n, int first);
  int sequence(std::initializer_list<std::uint8_t> bytes);
  int mode_step();

  port::Port& port_;
  port::Tms370Supply supply_;
  BusSetting setting_;
};

}  // namespace tms370
