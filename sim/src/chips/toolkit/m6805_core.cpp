/*
 * Interprets 6805 machine code against a bus, one instruction at a time. step fetches the opcode,
 * execute carries it out and returns its cycles, and 0 cycles means an unknown opcode, which stops
 * the core. step_within first tries to settle a simple waiting loop in one go through idle_rounds
 * and otherwise falls back on step. Registers, flags and the cycle count are shared by all of
 * these, so both paths must leave them as the single instructions would.
 */
#include "sim/chips/toolkit/m6805_core.hpp"

#include <algorithm>
#include <cstdio>

namespace sim::chips {
namespace {

using namespace ccr6805;

// The read-modify-write group's operations by low nibble, and its cycles by mode
// (30h direct, 40h A, 50h X, 60h indexed with 8-bit offset, 70h indexed).
constexpr bool kUnaryOp[16] = {true, false, false, true, true, false, true, true,
                               true, true, true, false, true, true, false, true};
constexpr int kUnaryCycles[5] = {5, 3, 3, 6, 5};
constexpr int kTestCycles[5] = {4, 3, 3, 5, 4};

// The register/memory group A0h-FFh by mode (immediate, direct, extended, 16-bit offset,
// 8-bit offset, indexed).
enum Mode { kImm = 0, kDir, kExt, kIx2, kIx1, kIx };
constexpr int kLoadCycles[6] = {2, 3, 4, 5, 4, 3};
// The 0 for immediate mode here and in the jump tables is never returned: execute turns those
// opcodes away or handles them earlier.
constexpr int kStoreCycles[6] = {0, 4, 5, 6, 5, 4};
constexpr int kJmpCycles[6] = {0, 2, 3, 4, 3, 2};
constexpr int kJsrCycles[6] = {0, 5, 6, 7, 6, 5};

}  // namespace

// Vectors are stored high byte first, and the SWI vector lies two bytes below: reset at FFFEh puts
// it at FFFCh. The cycle count runs on.
void M6805Core::reset(std::uint16_t vector) {
  r_ = M6805Registers{};
  swi_vector_ = std::uint16_t(vector - 2);
  r_.pc = std::uint16_t(rd(vector) << 8 | rd(std::uint16_t(vector + 1)));
  halted_ = false;
  stopped_.reset();
}

// The stack pointer stays within C0h-FFh: after a push at C0h it wraps to FFh.
void M6805Core::push(std::uint8_t v) {
  wr(r_.sp, v);
  r_.sp = std::uint8_t(0xC0 | ((r_.sp - 1) & 0x3F));
}

std::uint8_t M6805Core::pull() {
  // The pointer names the next free byte, so it moves up before the read; from FFh it wraps to
  // C0h.
  r_.sp = std::uint8_t(0xC0 | ((r_.sp + 1) & 0x3F));
  return rd(r_.sp);
}

// H is the carry out of the low digit: 98h + 79h gives 11h with both H and C set.
std::uint8_t M6805Core::add(std::uint8_t a, std::uint8_t b, bool carry) {
  const unsigned sum = unsigned(a) + b + (carry ? 1 : 0);
  flag(H, ((a & 0x0F) + (b & 0x0F) + (carry ? 1 : 0)) > 0x0F);
  flag(C, sum > 0xFF);
  nz(std::uint8_t(sum));
  return std::uint8_t(sum);
}

// C means borrow: 10h - 20h gives F0h with C set. H is left alone.
std::uint8_t M6805Core::sub(std::uint8_t a, std::uint8_t b, bool borrow) {
  const int diff = int(a) - b - (borrow ? 1 : 0);
  flag(C, diff < 0);
  nz(std::uint8_t(diff));
  return std::uint8_t(diff);
}

// DEC, INC, TST and CLR leave C as it was, so a loop counter can change without disturbing a
// carry.
std::uint8_t M6805Core::unary(int low, std::uint8_t v) {
  std::uint8_t r = v;
  switch (low) {
    case 0x0: r = std::uint8_t(-v); flag(C, r != 0); break;               // NEG
    case 0x3: r = std::uint8_t(~v); flag(C, true); break;                 // COM
    case 0x4: r = std::uint8_t(v >> 1); flag(C, v & 1); break;            // LSR
    // The old carry goes into the result before C takes the bit shifted out; the other order would
    // lose it.
    case 0x6: r = std::uint8_t(v >> 1 | (is(C) ? 0x80 : 0)); flag(C, v & 1); break;  // ROR
    case 0x7: r = std::uint8_t(v >> 1 | (v & 0x80)); flag(C, v & 1); break;         // ASR
    case 0x8: r = std::uint8_t(v << 1); flag(C, v & 0x80); break;                    // LSL
    case 0x9: r = std::uint8_t(v << 1 | (is(C) ? 1 : 0)); flag(C, v & 0x80); break;  // ROL
    case 0xA: r = std::uint8_t(v - 1); break;                             // DEC
    case 0xC: r = std::uint8_t(v + 1); break;                             // INC
    case 0xD: break;                                                      // TST
    case 0xF: r = 0; break;                                               // CLR
    default: break;
  }
  nz(r);
  return r;
}

// Bits 1-3 of the opcode pick the condition and bit 0 inverts it: 27h picks case 3, not Z, and
// inverts it to branch when Z is set.
bool M6805Core::branch_taken(std::uint8_t op) {
  bool t = false;
  switch (op >> 1 & 7) {
    case 0: t = true; break;                 // BRA / BRN
    case 1: t = !is(C) && !is(Z); break;     // BHI / BLS
    case 2: t = !is(C); break;               // BCC / BCS
    case 3: t = !is(Z); break;               // BNE / BEQ
    case 4: t = !is(H); break;               // BHCC / BHCS
    case 5: t = !is(N); break;               // BPL / BMI
    case 6: t = !is(I); break;               // BMC / BMS
    case 7: t = !bus_.irq_high(); break;     // BIL / BIH
  }
  return (op & 1) ? !t : t;
}

std::uint16_t M6805Core::operand_address(int mode) {
  switch (mode) {
    case kDir: return fetch();
    case kExt: {
      // Fetched in its own statement, because C++ does not fix the order of two fetches within one
      // expression.
      const std::uint8_t hi = fetch();
      return std::uint16_t(hi << 8 | fetch());
    }
    case kIx2: {
      const std::uint8_t hi = fetch();
      return std::uint16_t((hi << 8 | fetch()) + r_.x);
    }
    // The sum may leave page zero: offset F0h with X = 20h addresses 110h.
    case kIx1: return std::uint16_t(fetch() + r_.x);
    default: return r_.x;
  }
}

int M6805Core::step() {
  if (halted()) return 0;
  const std::uint16_t at = r_.pc;
  const int cycles = execute(fetch(), at);
  if (cycles == 0) {
    char text[40];
    std::snprintf(text, sizeof text, "unknown opcode %02X at %04X", rd(at), at);
    stopped_ = text;
    // The program counter goes back to the opcode, so it agrees with the address in the message.
    r_.pc = at;
    return 0;
  }
  // The top three CCR bits read as ones, even after RTI has pulled a byte with them clear.
  r_.ccr |= 0xE0;
  cycles_ += std::uint64_t(cycles);
  return cycles;
}

// The horizon is in cycles and may be overrun, as an instruction that begins before it is
// completed.
std::uint64_t M6805Core::step_within(std::uint64_t horizon) {
  if (halted()) return 0;
  if (const std::uint64_t cycles = idle_rounds(horizon)) {
    r_.ccr |= 0xE0;
    cycles_ += cycles;
    return cycles;
  }
  return std::uint64_t(step());
}

// Recognises DECA or DECX with BNE, and a bit test that branches to itself. It returns 0 for
// anything else, which sends step_within to step. All three code bytes must be steady, since they
// are read once for many rounds.
std::uint64_t M6805Core::idle_rounds(std::uint64_t horizon) {
  constexpr std::uint8_t kDeca = 0x4A, kDecx = 0x5A, kBne = 0x26, kBackThree = 0xFD;
  const std::uint16_t at = r_.pc;
  const auto next = [at](int n) { return std::uint16_t(at + n); };
  if (!bus_.steady(at)) return 0;
  const std::uint8_t op = rd(at);
  const bool countdown = op == kDeca || op == kDecx, poll = op <= 0x0F;
  if ((!countdown && !poll) || !bus_.steady(next(1)) || !bus_.steady(next(2))) return 0;
  if (countdown && rd(next(1)) == kBne && rd(next(2)) == kBackThree) {
    // Rounds of DEC (3 cycles) and BNE (3): round k's instructions begin at 6k and 6k + 3.
    std::uint8_t& counter = op == kDeca ? r_.a : r_.x;
    // Takes the rounds in which both instructions begin before the horizon: 4 cycles allow one
    // round, 3 allow none. A counter of 0 wraps and so needs 256 rounds.
    const std::uint64_t rounds = std::min<std::uint64_t>(counter == 0 ? 256 : counter, (horizon + 2) / 6);
    if (rounds == 0) return 0;
    counter = std::uint8_t(counter - rounds);
    nz(counter);
    // At zero the last BNE falls through to the next instruction; otherwise the loop goes on from
    // its start.
    r_.pc = counter == 0 ? next(3) : at;
    return rounds * 6;
  }
  if (poll && rd(next(2)) == kBackThree) {
    // BRSET/BRCLR to itself, 5 cycles a round: the bit decides once for all rounds.
    const std::uint16_t polled = rd(next(1));
    // The polled address is also read once for all rounds, so reading it must have no side effect.
    if (!bus_.steady(polled)) return 0;
    const bool bit = rd(polled) >> (op >> 1 & 7) & 1;
    // The branch would not be taken, so step runs the instruction and leaves the loop.
    if (bit != !(op & 1)) return 0;
    flag(C, bit);
    // Rounds up to whole rounds: a horizon of 12 gives 15 cycles. The program counter stays on the
    // instruction.
    return (horizon + 4) / 5 * 5;
  }
  return 0;
}

// On entry the program counter is just past the opcode, and operands are fetched in the order they
// stand in the code.
int M6805Core::execute(std::uint8_t op, std::uint16_t) {
  const int hi = op >> 4, low = op & 0x0F;
  if (hi == 0x0) {  // BRSET / BRCLR n
    const std::uint8_t v = rd(fetch());
    const auto rel = std::int8_t(fetch());
    // The bit number is in opcode bits 1-3 and bit 0 selects the clear form: 05h is BRCLR 2.
    const bool bit = v >> (low >> 1) & 1;
    flag(C, bit);
    if (bit == !(low & 1)) r_.pc = std::uint16_t(r_.pc + rel);
    return 5;
  }
  if (hi == 0x1) {  // BSET / BCLR n
    const std::uint8_t a = fetch();
    const std::uint8_t mask = std::uint8_t(1u << (low >> 1));
    wr(a, std::uint8_t((low & 1) ? rd(a) & ~mask : rd(a) | mask));
    return 5;
  }
  if (hi == 0x2) {
    const auto rel = std::int8_t(fetch());
    if (branch_taken(op)) r_.pc = std::uint16_t(r_.pc + rel);
    return 3;
  }
  if (hi >= 0x3 && hi <= 0x7) {
    // Handled before the table lookup, which has no entry for column 2. X gets the high byte: 12h
    // * 34h leaves X = 03h and A = A8h.
    if (op == 0x42) {  // MUL
      const unsigned p = unsigned(r_.x) * r_.a;
      r_.x = std::uint8_t(p >> 8);
      r_.a = std::uint8_t(p);
      flag(H, false);
      flag(C, false);
      return 11;
    }
    if (!kUnaryOp[low]) return 0;
    const int mode = hi - 3;
    const int cycles = low == 0xD ? kTestCycles[mode] : kUnaryCycles[mode];
    if (hi == 0x4) {
      r_.a = unary(low, r_.a);
      return cycles;
    }
    if (hi == 0x5) {
      r_.x = unary(low, r_.x);
      return cycles;
    }
    std::uint16_t a = r_.x;
    if (hi == 0x3) a = fetch();
    if (hi == 0x6) a = std::uint16_t(fetch() + r_.x);
    // CLR does not read its operand and TST does not write it back, which matters where a register
    // reacts to access.
    const std::uint8_t r = unary(low, low == 0xF ? 0 : rd(a));
    if (low != 0xD) wr(a, r);
    return cycles;
  }
  switch (op) {
    case 0x80:  // RTI
      // Pulls in the reverse order of SWI's pushes, with the high address byte before the low one.
      r_.ccr = pull();
      r_.a = pull();
      r_.x = pull();
      r_.pc = std::uint16_t(pull() << 8);
      r_.pc = std::uint16_t(r_.pc | pull());
      return 9;
    case 0x81:  // RTS
      r_.pc = std::uint16_t(pull() << 8);
      r_.pc = std::uint16_t(r_.pc | pull());
      return 6;
    case 0x83:  // SWI
      push(std::uint8_t(r_.pc));
      push(std::uint8_t(r_.pc >> 8));
      push(r_.x);
      push(r_.a);
      push(r_.ccr);
      // Set after CCR is pushed, so RTI brings back the old interrupt mask.
      flag(I, true);
      r_.pc = std::uint16_t(rd(swi_vector_) << 8 | rd(std::uint16_t(swi_vector_ + 1)));
      return 10;
    case 0x8E: case 0x8F: flag(I, false); halted_ = true; return 2;  // STOP, WAIT
    case 0x97: r_.x = r_.a; return 2;
    case 0x98: flag(C, false); return 2;
    case 0x99: flag(C, true); return 2;
    case 0x9A: flag(I, false); return 2;
    case 0x9B: flag(I, true); return 2;
    case 0x9C: r_.sp = 0xFF; return 2;
    case 0x9D: return 2;
    case 0x9F: r_.a = r_.x; return 2;
    case 0xAD: {  // BSR
      const auto rel = std::int8_t(fetch());
      push(std::uint8_t(r_.pc));
      push(std::uint8_t(r_.pc >> 8));
      r_.pc = std::uint16_t(r_.pc + rel);
      return 6;
    }
    default: break;
  }
  if (hi < 0xA) return 0;
  const int mode = hi - 0xA;
  if (mode == kImm && (low == 0x7 || low == 0xC || low == 0xF)) return 0;  // HC08's AIS, AIX
  if (low == 0xC || low == 0xD) {  // JMP, JSR
    // The operand is fetched before the return address is pushed, so that address points past the
    // whole instruction.
    const std::uint16_t target = operand_address(mode);
    if (low == 0xC) {
      r_.pc = target;
      return kJmpCycles[mode];
    }
    push(std::uint8_t(r_.pc));
    push(std::uint8_t(r_.pc >> 8));
    r_.pc = target;
    return kJsrCycles[mode];
  }
  if (low == 0x7 || low == 0xF) {  // STA, STX
    const std::uint8_t v = low == 0x7 ? r_.a : r_.x;
    wr(operand_address(mode), v);
    // Stores set N and Z from the value and leave C alone.
    nz(v);
    return kStoreCycles[mode];
  }
  const std::uint8_t m = mode == kImm ? fetch() : rd(operand_address(mode));
  switch (low) {
    case 0x0: r_.a = sub(r_.a, m, false); break;          // SUB
    // Compares keep the flags of the subtraction and drop its result.
    case 0x1: sub(r_.a, m, false); break;                 // CMP
    case 0x2: r_.a = sub(r_.a, m, is(C)); break;          // SBC
    case 0x3: sub(r_.x, m, false); break;                 // CPX
    case 0x4: r_.a &= m; nz(r_.a); break;                 // AND
    case 0x5: nz(std::uint8_t(r_.a & m)); break;          // BIT
    case 0x6: r_.a = m; nz(m); break;                     // LDA
    case 0x8: r_.a ^= m; nz(r_.a); break;                 // EOR
    case 0x9: r_.a = add(r_.a, m, is(C)); break;          // ADC
    case 0xA: r_.a |= m; nz(r_.a); break;                 // ORA
    case 0xB: r_.a = add(r_.a, m, false); break;          // ADD
    case 0xE: r_.x = m; nz(m); break;                     // LDX
    default: return 0;
  }
  return kLoadCycles[mode];
}

}  // namespace sim::chips
