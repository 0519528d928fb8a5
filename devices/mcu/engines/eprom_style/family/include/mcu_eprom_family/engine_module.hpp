#pragma once
// What a device module on the EPROM-style engine keeps: the engine on the run's port,
// the selected type's setting and the zone as the run gives them, the buffer, and the
// device address at which its last operation stopped.

#include <cstdint>
#include <functional>
#include <optional>

#include "device/port_control.hpp"
#include "mcu_eprom/engine.hpp"
#include "mcu_eprom_family/family.hpp"

namespace mcu_eprom_family {

class EngineModule : public device::PortControl {
 public:
  explicit EngineModule(const ModuleInputs& in)
      : PortControl(in.port), engine_(in.port, in.console), setting_(in.setting), zone_(in.zone), buffer_(in.buffer) {}
  std::uint32_t resultadr() const override { return resultadr_; }

  // The display's and compare's reads, where the module gives them (listing()).
  int read_begin(int) override {
    listing_ = listing();
    if (!listing_) return device::kRefused;
    engine_.run(listing_->up);
    return 0;
  }
  int read_byte(std::uint32_t address) override {
    if (!listing_) return device::kNoAnswer;
    engine_.set_address(listing_->socket, address);
    return engine_.read_cycle(listing_->socket, listing_->cycle);
  }
  void read_end() override {
    if (listing_) engine_.power_down(listing_->down);
    listing_.reset();
  }

 protected:
  // `up` once, each byte `cycle` after its address, `down` at the end.
  struct Listing {
    mcu_eprom::ByteSocket socket;
    mcu_eprom::PinScript up, cycle, down;
  };
  virtual std::optional<Listing> listing() const { return std::nullopt; }

  // The walk's result, its stopping address kept.
  int finish(const mcu_eprom::WalkEnd& end) {
    resultadr_ = end.resultadr;
    return end.result;
  }

  mcu_eprom::Engine engine_;
  std::function<mcu_eprom::TypeSetting()> setting_;
  std::function<mcu_eprom::Zone()> zone_;
  console::Buffer& buffer_;
  std::uint32_t resultadr_ = 0;

 private:
  std::optional<Listing> listing_;  // while a listing reads
};

}  // namespace mcu_eprom_family
