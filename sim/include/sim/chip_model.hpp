#pragma once
// A part in the simulated socket. It is written from the part's own behaviour: it
// watches the levels and voltages the programmer puts on its pins and drives its
// outputs back through the socket.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/port_bus.hpp"

namespace sim {

class Socket;
class SimulatedProgrammer;

class ChipModel {
 public:
  virtual ~ChipModel() = default;
  // The part has been put into the socket; the latches stand as they are.
  virtual void plugged(Socket& socket) {}
  // A latch changed value (a TTL group, a DAC, a switch...): `code` is its select code.
  virtual void latch_changed(Socket& socket, std::uint8_t code) = 0;
  // Whether a change of latch `code` can make the part act. A part that only samples
  // some pins when another line moves (a data bus, an address taken on a strobe)
  // answers false for their latches, and changes of those pass it by. Asked for every
  // latch when the part is plugged.
  virtual bool acts_on(std::uint8_t code) const { return true; }
  // The programmer is about to read the pins of group 0..4: a part whose outputs
  // change with time (a programming cycle ending) updates them here.
  virtual void before_read(Socket& socket, int group) {}
  // A part whose latch runs are hot can have them made by the programmer's run loop
  // compiled for its own type, its handlers called directly:
  // `return &SimulatedProgrammer::run_loop_for<ThisPart>;` (ThisPart final).
  using RunLoop = void (*)(SimulatedProgrammer&, std::span<platform::LatchTransfer>);
  virtual RunLoop run_loop() const { return nullptr; }
};

// The adaptor with nothing in its socket (a description's "-").
class EmptySocket final : public ChipModel {
 public:
  void latch_changed(Socket&, std::uint8_t) override {}
  bool acts_on(std::uint8_t) const override { return false; }
};

// Makes the model a name stands for (DEVPROG_SIM_CHIP), or null for a name it refuses,
// with `error` saying why when the factory knows.
using ChipFactory = std::function<std::unique_ptr<ChipModel>(std::string_view name, std::string& error)>;

}  // namespace sim
