#pragma once
// What a device family offers the frame of one run. Every offer is optional: a family
// that offers nothing leaves the program with the deliverable's tables and a device
// module that refuses every operation.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "device/module.hpp"
#include "device/selection.hpp"
#include "shell/buffer_plan.hpp"
#include "sim/chip_model.hpp"

namespace shell {

class Program;

class DeviceFamily {
 public:
  virtual ~DeviceFamily() = default;

  // The device module, made once the port is open; nullptr: every operation is refused.
  virtual std::unique_ptr<device::Module> make_module(Program& program) { return nullptr; }
  // The part in the simulated socket for the selected type and the description
  // DEVPROG_SIM_CHIP gives (empty when it is unset); nullptr: the socket stays empty, and
  // a description the family cannot make is refused. Asked when the port opens and
  // again whenever the type changes.
  virtual std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& selection,
                                                         std::string_view description) {
    return nullptr;
  }
  // The same, with `error` saying why a description is refused; the frame asks this one.
  virtual std::unique_ptr<sim::ChipModel> described_part(const device::Selection& selection,
                                                         std::string_view description, std::string& error) {
    return simulated_part(selection, description);
  }
  // The buffer plan, asked before the buffer is allocated; nothing: the deliverable's row.
  virtual std::optional<BufferPlan> buffer_plan() { return std::nullopt; }
};

}  // namespace shell
