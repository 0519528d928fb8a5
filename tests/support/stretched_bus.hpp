#pragma once
// A bus whose clock makes every wait a driver times `factor` times as long, passing every
// transfer on as it is: each pulse the driver times comes out that many times too long.

#include <cstdint>
#include <span>

#include "platform/port_bus.hpp"

namespace stretched_bus {

class StretchedBus final : public platform::PortBus {
 public:
  StretchedBus(platform::PortBus& inner, std::uint64_t factor) : inner_(inner), clock_(inner.clock(), factor) {}

  void out(std::uint16_t port, std::uint8_t value) override { inner_.out(port, value); }
  std::uint8_t in(std::uint16_t port) override { return inner_.in(port); }
  void out_direct(std::uint16_t port, std::uint8_t value) override { inner_.out_direct(port, value); }
  void transfer(std::span<platform::BusTransfer> run) override { inner_.transfer(run); }
  void latch_transfer(std::uint16_t idport, std::uint16_t dataport, std::span<platform::LatchTransfer> run) override {
    inner_.latch_transfer(idport, dataport, run);
  }
  bool programmer_present(std::uint16_t base) override { return inner_.programmer_present(base); }
  platform::Clock& clock() override { return clock_; }

 private:
  class Clock final : public platform::Clock {
   public:
    Clock(platform::Clock& inner, std::uint64_t factor) : inner_(inner), factor_(factor) {}
    std::uint64_t now_ns() const override { return inner_.now_ns(); }
    std::uint64_t peek_ns() const override { return inner_.peek_ns(); }
    void wait_until_ns(std::uint64_t deadline_ns) override {
      const std::uint64_t now = inner_.peek_ns();
      if (deadline_ns > now) inner_.wait_until_ns(now + (deadline_ns - now) * factor_);
    }
    std::uint32_t bios_ticks() const override { return inner_.bios_ticks(); }

   private:
    platform::Clock& inner_;
    std::uint64_t factor_;
  };

  platform::PortBus& inner_;
  Clock clock_;
};

}  // namespace stretched_bus
