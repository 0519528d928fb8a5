#pragma once
// The 68HC05 CPU: its registers (A, X, a stack pointer within 00C0h-00FFh, PC, the
// condition codes 111HINZC) and every public opcode of the HC05 instruction set with the
// bus cycles its data sheet gives. Memory and peripherals are the bus's. An opcode the
// HC05 does not have (the HC08's additions among them) stops the core: `stopped()` then
// names it, and it runs no further. SWI and RTI work through the stack and the SWI
// vector; WAIT and STOP halt the core. BIH and BIL test the bus's IRQ line.

#include <cstdint>
#include <optional>
#include <string>

namespace sim::chips {

class M6805Bus {
 public:
  virtual ~M6805Bus() = default;
  virtual std::uint8_t read(std::uint16_t address) = 0;
  virtual void write(std::uint16_t address, std::uint8_t value) = 0;
  virtual bool irq_high() { return true; }
  // True when reading `address` has no effect and what it reads changes only through
  // the core's own writes or the events the caller bounds `step_within` by: the core
  // may then stand in one place polling it for many rounds at once.
  virtual bool steady(std::uint16_t address) const { return false; }
};

struct M6805Registers {
  std::uint8_t a = 0, x = 0, sp = 0xFF;
  std::uint16_t pc = 0;
  std::uint8_t ccr = 0xE8;  // I set, as after reset
};

namespace ccr6805 {
inline constexpr std::uint8_t C = 0x01, Z = 0x02, N = 0x04, I = 0x08, H = 0x10;
}

class M6805Core {
 public:
  explicit M6805Core(M6805Bus& bus) : bus_(bus) {}

  // Loads PC from the vector at `vector` (the reset vector) and clears the halt; the SWI
  // vector is the word below it.
  void reset(std::uint16_t vector);
  // Runs one instruction; returns its bus cycles (0 when the core is stopped or halted).
  int step();
  // As `step`, but an idle loop runs as many whole rounds at once as begin their
  // instructions (after the first) fewer than `horizon` cycles from now: a countdown of A
  // or X (DECA or DECX, then BNE back to it) and a poll (BRSET or BRCLR branching to
  // itself on a steady address). Registers, cycles and bus reads end as the steps would
  // leave them; returns the cycles run.
  std::uint64_t step_within(std::uint64_t horizon);

  M6805Registers& registers() { return r_; }
  const M6805Registers& registers() const { return r_; }
  // Set when an unknown opcode stopped the core: "unknown opcode 9E at 0052".
  const std::optional<std::string>& stopped() const { return stopped_; }
  bool halted() const { return halted_ || stopped_.has_value(); }
  std::uint64_t cycles() const { return cycles_; }

 private:
  std::uint8_t fetch() { return bus_.read(r_.pc++); }
  std::uint8_t rd(std::uint16_t a) { return bus_.read(a); }
  void wr(std::uint16_t a, std::uint8_t v) { bus_.write(a, v); }
  void push(std::uint8_t v);
  std::uint8_t pull();
  void flag(std::uint8_t bit, bool on) { r_.ccr = std::uint8_t(on ? r_.ccr | bit : r_.ccr & ~bit); }
  bool is(std::uint8_t bit) const { return r_.ccr & bit; }
  void nz(std::uint8_t v) {
    flag(ccr6805::N, v & 0x80);
    flag(ccr6805::Z, v == 0);
  }
  std::uint8_t add(std::uint8_t a, std::uint8_t b, bool carry);
  std::uint8_t sub(std::uint8_t a, std::uint8_t b, bool borrow);
  // The read-modify-write group 30h-7Fh (NEG..CLR) on one byte; `low` the opcode's low nibble.
  std::uint8_t unary(int low, std::uint8_t v);
  bool branch_taken(std::uint8_t op);
  // The operand address of the register/memory group A0h-FFh (not the immediate form).
  std::uint16_t operand_address(int mode);
  int execute(std::uint8_t op, std::uint16_t at);
  // The rounds of an idle loop at PC that fit the horizon, run; 0 when none is there.
  std::uint64_t idle_rounds(std::uint64_t horizon);

  M6805Bus& bus_;
  M6805Registers r_;
  std::optional<std::string> stopped_;
  bool halted_ = false;
  std::uint64_t cycles_ = 0;
  std::uint16_t swi_vector_ = 0xFFFC;
};

}  // namespace sim::chips
