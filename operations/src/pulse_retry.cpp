#include "operations/pulse_retry.hpp"

namespace operations {

int PulseRetryProgrammer::program_byte(std::uint8_t value, int tries) {
  port::Delays& delays = pins_.delays();
  for (int pulses = 1; pulses <= tries; ++pulses) {
    steps_.data(value);
    steps_.pulse_on();
    delays.dly1m();
    steps_.pulse_off();
    delays.dly50u();
    steps_.output_on();
    const std::uint8_t read = steps_.read_data();
    steps_.output_off();
    if (read == value) return pulses;
  }
  return 0;
}

int PulseRetryProgrammer::progop(const Zone& zone, const std::function<std::uint8_t(std::uint32_t)>& buffer,
                                 const PulseRetryOptions& options) {
  port::Delays& delays = pins_.delays();
  pins_.setvcc(options.vcc_code);
  pins_.setvop(options.vpp_code);
  delays.waitms(200);
  steps_.supply_on();
  delays.waitms(200);
  steps_.vpp_on();
  delays.waitms(200);

  int result = 0;
  std::uint32_t a = zone.devstart;
  for (std::uint32_t b = zone.bufstart; b <= zone.bufend; ++b, ++a) {
    steps_.address(a);
    if ((a & 0xFF) == 0) {
      counter_.show(a);
      if (poll_.intrup()) {
        result = 1;
        break;
      }
    }
    const std::uint8_t d = buffer(b);
    const int pulses = program_byte(d, options.tries);
    if (pulses == 0) {
      result = 1;
      break;
    }
    steps_.data(d);
    steps_.pulse_on();
    for (int i = 0; i < 4 * pulses; ++i) delays.dly1m();
    steps_.pulse_off();
  }
  // After the whole zone the loop has passed its last address by one.
  resultadr = std::uint16_t(result == 0 ? a - 1 : a);
  counter_.show(resultadr);

  steps_.vpp_off();
  steps_.supply_off();
  delays.waitms(200);
  pins_.setvop(0);
  pins_.setvcc(0);
  delays.waitms(500);
  pins_.initio();
  return result;
}

}  // namespace operations
