#include "cpld_isp/isp_port.hpp"

namespace cpld_isp {

IspPort::IspPort(port::LatchLines& lines, IspLines map) : map_(map), chain_(lines, chain_lines(map)) {}

void IspPort::remap(IspLines map) {
  map_ = map;
  chain_.remap(chain_lines(map));
}

void IspPort::state0(const Wait& wait) {
  drive(map_.mode, true);
  drive(map_.sdi, true);
  if (wait) wait();
  chain_.clock();
  drive(map_.sdi, false);
  drive(map_.mode, false);
}

void IspPort::state1(const Wait& wait) {
  drive(map_.mode, true);
  if (wait) wait();
  chain_.clock();
  drive(map_.mode, false);
}

void IspPort::state2(const Wait& wait) {
  chain_.clock();
  if (wait) wait();
}

void IspPort::bit_in(bool bit) {
  chain_.shift(bit);
  drive(map_.sdi, false);
}

void IspPort::command(int c) {
  for (int b = 0; b < 5; ++b) bit_in((c >> b) & 1);
}

std::uint8_t IspPort::read8() {
  std::uint8_t value = 0;
  for (int b = 0; b < 8; ++b)
    if (bit_out()) value = std::uint8_t(value | 1u << b);
  return value;
}

void IspPort::row_select(int row, int rows) {
  command_step(kAddressShift);
  for (int k = 0; k < rows; ++k) bit_in(k == row);
  state0();
}

void IspPort::shift_in(int count, const std::function<bool(int)>& bit) {
  command_step(kDataShift);
  for (int i = 0; i < count; ++i) bit_in(bit(i));
  state0();
}

void IspPort::shift_out(int count, const std::function<void(int, bool)>& store) {
  command_step(kDataShift);
  for (int i = 0; i < count; ++i) store(i, bit_out());
  state0();
}

std::uint8_t IspPort::read_id() {
  state1();
  return read8();
}

void IspPort::read_signature(int count, const std::function<void(int, bool)>& store, const Wait& settle) {
  state0();
  command_step(kLoadSignature);
  state2();
  if (settle) settle();
  state0();
  shift_out(count, store);
}

}  // namespace cpld_isp
