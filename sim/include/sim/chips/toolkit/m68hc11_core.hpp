#pragma once
// The 68HC11 CPU: its registers and every public opcode of the four opcode pages (no
// prefix, 18h, 1Ah, CDh) with the E-clock cycles its data sheet gives. Memory and
// peripherals are the bus's. An opcode the core does not know (the illegal-opcode trap
// on a real part) stops the core: `stopped()` then names it, and it runs no further.
// SWI and RTI work through the stack and the SWI vector; WAI and STOP halt the core.

#include <cstdint>
#include <optional>
#include <string>

namespace sim::chips {

class M68hc11Bus {
 public:
  virtual ~M68hc11Bus() = default;
  virtual std::uint8_t read(std::uint16_t address) = 0;
  virtual void write(std::uint16_t address, std::uint8_t value) = 0;
};

struct M68hc11Registers {
  std::uint8_t a = 0, b = 0;
  std::uint16_t x = 0, y = 0, sp = 0, pc = 0;
  std::uint8_t ccr = 0xD0;  // S, X and I set, as after reset
  std::uint16_t d() const { return std::uint16_t(a << 8 | b); }
  void set_d(std::uint16_t v) {
    a = std::uint8_t(v >> 8);
    b = std::uint8_t(v);
  }
};

// Condition code bits.
namespace ccr {
inline constexpr std::uint8_t C = 0x01, V = 0x02, Z = 0x04, N = 0x08, I = 0x10, H = 0x20, X = 0x40, S = 0x80;
}

class M68hc11Core {
 public:
  explicit M68hc11Core(M68hc11Bus& bus) : bus_(bus) {}

  // Loads PC from the vector at `vector` (the reset vector of the mode) and clears the halt.
  void reset(std::uint16_t vector);
  // Where the interrupt vectors are read: FFC0h-FFFFh, or BFC0h-BFFFh in the bootstrap mode.
  void set_vector_page(std::uint16_t page) { vector_page_ = page; }
  // Runs one instruction; returns its E cycles (0 when the core is stopped or halted).
  int step();

  M68hc11Registers& registers() { return r_; }
  const M68hc11Registers& registers() const { return r_; }
  // Set when an unknown opcode stopped the core: "unknown opcode 18 87 at 0012".
  const std::optional<std::string>& stopped() const { return stopped_; }
  bool halted() const { return halted_ || stopped_.has_value(); }
  std::uint64_t cycles() const { return cycles_; }

 private:
  std::uint8_t fetch() { return bus_.read(r_.pc++); }
  std::uint16_t fetch16() {
    const std::uint8_t hi = fetch();
    return std::uint16_t(hi << 8 | fetch());
  }
  std::uint8_t rd(std::uint16_t a) { return bus_.read(a); }
  std::uint16_t rd16(std::uint16_t a) { return std::uint16_t(rd(a) << 8 | rd(std::uint16_t(a + 1))); }
  void wr(std::uint16_t a, std::uint8_t v) { bus_.write(a, v); }
  void wr16(std::uint16_t a, std::uint16_t v) {
    wr(a, std::uint8_t(v >> 8));
    wr(std::uint16_t(a + 1), std::uint8_t(v));
  }
  void push(std::uint8_t v) { wr(r_.sp--, v); }
  void push16(std::uint16_t v) {
    push(std::uint8_t(v));
    push(std::uint8_t(v >> 8));
  }
  std::uint8_t pull() { return rd(++r_.sp); }
  std::uint16_t pull16() {
    const std::uint8_t hi = pull();
    return std::uint16_t(hi << 8 | pull());
  }
  void flag(std::uint8_t bit, bool on) { r_.ccr = std::uint8_t(on ? r_.ccr | bit : r_.ccr & ~bit); }
  bool is(std::uint8_t bit) const { return r_.ccr & bit; }
  void nz8(std::uint8_t v) {
    flag(ccr::N, v & 0x80);
    flag(ccr::Z, v == 0);
  }
  void nz16(std::uint16_t v) {
    flag(ccr::N, v & 0x8000);
    flag(ccr::Z, v == 0);
  }
  // Flag-setting ALU steps.
  std::uint8_t add8(std::uint8_t a, std::uint8_t b, bool carry);
  std::uint8_t sub8(std::uint8_t a, std::uint8_t b, bool borrow);
  std::uint16_t add16(std::uint16_t a, std::uint16_t b);
  std::uint16_t sub16(std::uint16_t a, std::uint16_t b);
  std::uint8_t logic8(std::uint8_t v) {
    nz8(v);
    flag(ccr::V, false);
    return v;
  }
  // The read-modify-write group 40h-7Fh (NEG..CLR) on one byte; `low` the opcode's low nibble.
  std::uint8_t unary(int low, std::uint8_t v);
  bool branch_taken(int condition) const;
  void stop_unknown(int page, std::uint8_t op, std::uint16_t at);
  int execute(int page, std::uint8_t op, std::uint16_t at);

  M68hc11Bus& bus_;
  M68hc11Registers r_;
  std::optional<std::string> stopped_;
  bool halted_ = false;
  std::uint64_t cycles_ = 0;
  std::uint16_t vector_page_ = 0xFF00;
};

}  // namespace sim::chips
