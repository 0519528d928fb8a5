#pragma once
// What a device module on the EPROM-style engine keeps: the engine on the run's port,
// the selected type's setting and the zone as the run gives them, the buffer, and the
// device address at which its last operation stopped.

#include <cstdint>
#include <functional>

#include "device/port_control.hpp"
#include "mcu_eprom/engine.hpp"
#include "mcu_eprom_family/family.hpp"

namespace mcu_eprom_family {

class EngineModule : public device::PortControl {
 public:
  explicit EngineModule(const ModuleInputs& in)
      : PortControl(in.port), engine_(in.port, in.console), setting_(in.setting), zone_(in.zone), buffer_(in.buffer) {}
  std::uint32_t resultadr() const override { return resultadr_; }

 protected:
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
};

}  // namespace mcu_eprom_family
