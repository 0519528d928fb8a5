#pragma once
// The pulse-retry byte programming of the small one-time-programmable MCU programs:
// short pulses with a read-back after each, then an over-program pulse four times as
// long as the pulses the byte needed.

#include <cstdint>
#include <functional>

#include "operations/abort_poll.hpp"
#include "operations/desk.hpp"
#include "port/delays.hpp"
#include "port/pin_driver.hpp"

namespace operations {

// The device module's pin steps (one set per program); none reports a status.
class PulseSteps {
 public:
  virtual ~PulseSteps() = default;
  virtual void supply_on() = 0;   // the supply switched onto the device
  virtual void supply_off() = 0;
  virtual void vpp_on() = 0;      // the programming voltage switched onto its pin
  virtual void vpp_off() = 0;
  virtual void address(std::uint32_t device_address) = 0;
  virtual void data(std::uint8_t value) = 0;
  virtual void pulse_on() = 0;
  virtual void pulse_off() = 0;
  virtual void output_on() = 0;
  virtual void output_off() = 0;
  virtual std::uint8_t read_data() = 0;
};

struct PulseRetryOptions {
  std::uint16_t vcc_code = 0;  // vcpda[vcpno]
  std::uint16_t vpp_code = 0;  // vppda[vppno]
  int tries = 25;
};

class PulseRetryProgrammer {
 public:
  PulseRetryProgrammer(port::PinDriver& pins, PulseSteps& steps, AbortPoll& poll, CounterDisplay& counter)
      : pins_(pins), steps_(steps), poll_(poll), counter_(counter) {}

  // progop_71p301: the zone, byte by byte. 0 programmed; 1 a byte did not take or ESC
  // stopped it. resultadr is then the failing device address, after a whole zone the
  // last one.
  int progop(const Zone& zone, const std::function<std::uint8_t(std::uint32_t)>& buffer,
             const PulseRetryOptions& options);

  std::uint16_t resultadr = 0;

 private:
  // Pulses until the byte reads back; the number of pulses, 0 when none gave it.
  int program_byte(std::uint8_t value, int tries);

  port::PinDriver& pins_;
  PulseSteps& steps_;
  AbortPoll& poll_;
  CounterDisplay& counter_;
};

}  // namespace operations
