#pragma once
// The uPD75P gang module of upd75p-mcu: parts without address pins (an internal counter
// that RESET clears and every four clock pulses step) in PROM mode, on an adaptor of up
// to four sockets. Each operation runs over a range of sockets (one socket, or all
// four): each byte goes to every socket of the range that has not failed, and every
// socket keeps its own failure and the counter where it failed. The operation fails
// only when no socket of its range is left. Every operation powers the parts, works,
// and powers them down on every path, Vpp off before the supply, ending with the
// adaptor's idle state.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "mcu_eprom/engine.hpp"
#include "port/port.hpp"
#include "upd75p/types.hpp"

namespace upd75p {

inline constexpr int kSockets = 4;
// The range argument of the whole adaptor; 0 to 3 is that socket alone.
inline constexpr int kAllSockets = 4;
// A read whose zone does not fit in the buffer: refused before any voltage.
inline constexpr int kBufferShort = -4;

struct SocketResults {
  std::array<bool, kSockets> failed{};
  std::array<std::uint32_t, kSockets> address{};  // the counter at the first failure
};

class Upd75pModule final : public device::PortControl {
 public:
  struct Inputs {
    std::function<std::optional<Selected>()> selected;
    std::function<mcu_eprom::Zone()> zone;
    console::Buffer& buffer;
  };
  Upd75pModule(port::Port& port, console::Console& console, Inputs in);

  // Program, Verify, Blank and Read with a device::Selector of the range (default
  // socket 0; Read takes one socket).
  int operate(device::Op op, const device::OpArgument& argument) override;
  // The failing counter of the range's first socket, else the counter the operation
  // reached.
  std::uint32_t resultadr() const override;
  // The common idle state; group B holds EFh at C0h and E1h at C7h.
  void initio() override;
  // The byte reads of compare and display (socket 1).
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  // 0 while a socket of the range went through the whole zone; 1 when none did or ESC.
  int progop(const Selected& t, int range);
  int verifyop(const Selected& t, int range);
  int blankop(const Selected& t, int range);
  int readop(const Selected& t, int socket);
  const SocketResults& results() const { return results_; }

 private:
  void set_range(int range);
  void fail(int s, std::uint32_t counter);
  bool range_failed() const;
  void fail_rest(std::uint32_t counter);

  // The adaptor's pin routines, by the type's group.
  void vhh(const Selected& t, bool on);
  void vcc(const Selected& t, bool on);
  void vop(const Selected& t, bool on);
  void setmode(const Selected& t);
  void reset_pulse(const Selected& t);
  void clock4(const Selected& t);
  void release_data(const Selected& t);
  void select_low(const Selected& t, int s);
  void select_high(const Selected& t);
  void write_data(const Selected& t, std::uint8_t d);
  std::uint8_t read_socket(const Selected& t, int s);

  void power_up(const Selected& t, std::uint16_t run_vcc, std::uint32_t devstart);
  void power_down(const Selected& t);
  // A walk's end: its counter kept, the range failed after ESC, power-down, the result.
  int finish(const Selected& t, const mcu_eprom::WalkEnd& end);
  // verify and blank check (settle: 1 ms before the walk) over the range set.
  int check(const Selected& t, bool settle, const mcu_eprom::Engine::ByteCheck& good);

  Inputs in_;
  mcu_eprom::Engine engine_;
  SocketResults results_;
  int first_ = 0, last_ = 0;
  std::uint32_t counter_ = 0;
  std::optional<Selected> reading_;  // the type read_begin powered
  std::uint32_t read_counter_ = 0;
};

}  // namespace upd75p

namespace upd75p {

// The module of a run of the EPROM-style family: the type from its setting.
std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace upd75p
