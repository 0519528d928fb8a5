#include "port/tms370_supply.hpp"

namespace port {

void Tms370Supply::envcc(int kind) {
  if (!powered() || kind < 0 || kind > 3) return;
  const std::uint16_t levels[] = {PowerVoltage, std::uint16_t(PowerVoltage + VoltageError),
                                  std::uint16_t(PowerVoltage - VoltageError), 147};
  PortState& io = pins_.io();
  pins_.setvcc(levels[kind]);
  pins_.setvhh(86);
  pins_.delays().waitms(200);
  io.set_latch_bits(0xED, 0x41);
  io.set_latch_bits(0xF3, 0x20);
}

void Tms370Supply::envpp() {
  if (!powered()) return;
  if (Choice == 0)
    pins_.setvop(ProgramVoltage);
  else if (Choice == 1)
    pins_.setvop(132);
  pins_.delays().waitms(200);
  pins_.io().set_latch_bits(0xEB, 0x10);
}

}  // namespace port
