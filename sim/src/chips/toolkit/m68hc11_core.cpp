/*
 * Interprets 68HC11 machine code one instruction at a time, with the cycle count taken from a
 * table. step strips a prefix byte into a page number, checks with on_page that the opcode exists
 * there, and passes both to execute. The arithmetic helpers compute a result and set its flags
 * together, so execute mostly works out operands and picks a helper. An unknown opcode goes to
 * stop_unknown, which records a message, and step returns 0.
 */
#include "sim/chips/toolkit/m68hc11_core.hpp"

#include <array>
#include <cstdio>

namespace sim::chips {
namespace {

// E cycles of each opcode without a prefix; 0: no such opcode. A prefixed opcode (18h,
// 1Ah, CDh) takes one cycle more than its unprefixed form.
constexpr std::array<std::uint8_t, 256> kCycles{
    // 0x00
    0, 2, 41, 41, 3, 3, 2, 2, 3, 3, 2, 2, 2, 2, 2, 2,
    // 0x10
    2, 2, 6, 6, 6, 6, 2, 2, 0, 2, 0, 2, 7, 7, 7, 7,
    // 0x20
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    // 0x30
    3, 3, 4, 4, 3, 3, 3, 3, 5, 5, 3, 12, 4, 10, 14, 14,
    // 0x40
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 2, 0, 2,
    // 0x50
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2, 0, 2, 2, 0, 2,
    // 0x60
    6, 0, 0, 6, 6, 0, 6, 6, 6, 6, 6, 0, 6, 6, 3, 6,
    // 0x70
    6, 0, 0, 6, 6, 0, 6, 6, 6, 6, 6, 0, 6, 6, 3, 6,
    // 0x80
    2, 2, 2, 4, 2, 2, 2, 0, 2, 2, 2, 2, 4, 6, 3, 3,
    // 0x90
    3, 3, 3, 5, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 4, 4,
    // 0xA0
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6, 5, 5,
    // 0xB0
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6, 5, 5,
    // 0xC0
    2, 2, 2, 4, 2, 2, 2, 0, 2, 2, 2, 2, 3, 0, 3, 2,
    // 0xD0
    3, 3, 3, 5, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4,
    // 0xE0
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5,
    // 0xF0
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5,
};

// The page numbers also index kPrefix, so both must keep the same order.
enum Page { kPage1 = 0, kPage2 = 1, kPage3 = 2, kPage4 = 3 };  // none, 18h, 1Ah, CDh
constexpr std::array<std::uint8_t, 4> kPrefix{0, 0x18, 0x1A, 0xCD};

// Whether a prefixed page holds the opcode.
bool on_page(int page, std::uint8_t op) {
  switch (page) {
    // The three prefix bytes have a 0 in the table too, so they cannot pass as opcodes themselves.
    case kPage1: return kCycles[op] != 0;
    case kPage2:
      switch (op) {
        case 0x08: case 0x09: case 0x1C: case 0x1D: case 0x1E: case 0x1F: case 0x30: case 0x35:
        case 0x38: case 0x3A: case 0x3C: case 0x8C: case 0x8F: case 0x9C: case 0xBC: case 0xCE:
        case 0xDE: case 0xDF: case 0xFE: case 0xFF: return true;
        // These are the indexed groups, where the prefix puts Y in place of X.
        default: return (op >= 0x60 && op <= 0x6F && kCycles[op]) || (op >= 0xA0 && op <= 0xAF) || (op >= 0xE0 && op <= 0xEF);
      }
    case kPage3: return op == 0x83 || op == 0x93 || op == 0xA3 || op == 0xB3 || op == 0xAC || op == 0xEE || op == 0xEF;
    case kPage4: return op == 0xA3 || op == 0xAC || op == 0xEE || op == 0xEF;
    default: return false;
  }
}

}  // namespace

// Registers return to their defaults before the program counter is loaded; the cycle count runs
// on.
void M68hc11Core::reset(std::uint16_t vector) {
  r_ = M68hc11Registers{};
  r_.pc = rd16(vector);
  halted_ = false;
  stopped_.reset();
}

void M68hc11Core::stop_unknown(int page, std::uint8_t op, std::uint16_t at) {
  char text[48];
  if (page == kPage1)
    std::snprintf(text, sizeof text, "unknown opcode %02X at %04X", op, at);
  else
    std::snprintf(text, sizeof text, "unknown opcode %02X %02X at %04X", kPrefix[std::size_t(page)], op, at);
  stopped_ = text;
}

int M68hc11Core::step() {
  if (halted()) return 0;
  // Remembered before a prefix is fetched, so the message names the start of the instruction.
  const std::uint16_t at = r_.pc;
  std::uint8_t op = fetch();
  int page = kPage1;
  if (op == 0x18) page = kPage2;
  else if (op == 0x1A) page = kPage3;
  else if (op == 0xCD) page = kPage4;
  if (page != kPage1) op = fetch();
  if (!on_page(page, op)) {
    stop_unknown(page, op, at);
    return 0;
  }
  // The extra cycle pays for the prefix: CEh takes 3 cycles and 18h CEh takes 4.
  const int cycles = execute(page, op, at) + (page != kPage1 ? 1 : 0);
  cycles_ += std::uint64_t(cycles);
  return cycles;
}

// V is set when both operands have a sign that the result lacks: 70h + 20h gives 90h with V set
// and C clear. H is kept for DAA.
std::uint8_t M68hc11Core::add8(std::uint8_t a, std::uint8_t b, bool carry) {
  const unsigned c = carry ? 1 : 0;
  const unsigned r = unsigned(a) + b + c;
  flag(ccr::H, ((a & 0xF) + (b & 0xF) + c) > 0xF);
  flag(ccr::V, (a ^ r) & (b ^ r) & 0x80);
  flag(ccr::C, r > 0xFF);
  nz8(std::uint8_t(r));
  return std::uint8_t(r);
}

std::uint8_t M68hc11Core::sub8(std::uint8_t a, std::uint8_t b, bool borrow) {
  const unsigned c = borrow ? 1 : 0;
  const std::uint8_t r = std::uint8_t(a - b - c);
  // V marks a signed result out of range: 80h - 01h gives 7Fh with V set.
  flag(ccr::V, (a ^ b) & (a ^ r) & 0x80);
  // The sum is formed as unsigned, so FFh plus a borrow is 100h and borrows from every value of a.
  flag(ccr::C, unsigned(b) + c > a);
  nz8(r);
  return r;
}

// Works like add8 on 16 bits, but leaves H as it was.
std::uint16_t M68hc11Core::add16(std::uint16_t a, std::uint16_t b) {
  const std::uint32_t r = std::uint32_t(a) + b;
  flag(ccr::V, (a ^ r) & (b ^ r) & 0x8000);
  flag(ccr::C, r > 0xFFFF);
  nz16(std::uint16_t(r));
  return std::uint16_t(r);
}

std::uint16_t M68hc11Core::sub16(std::uint16_t a, std::uint16_t b) {
  const std::uint16_t r = std::uint16_t(a - b);
  flag(ccr::V, (a ^ b) & (a ^ r) & 0x8000);
  flag(ccr::C, b > a);
  nz16(r);
  return r;
}

// Returns the result without storing it, so the caller decides about writing back.
std::uint8_t M68hc11Core::unary(int low, std::uint8_t v) {
  std::uint8_t r = v;
  // V becomes N xor C after a shift, so both r and C must be final before this is called.
  auto shift_flags = [&] {
    nz8(r);
    flag(ccr::V, is(ccr::N) != is(ccr::C));
  };
  switch (low) {
    case 0x0:  // NEG
      r = std::uint8_t(0 - v);
      nz8(r);
      // 80h is its own negative and the one overflow; C stays clear only for 0.
      flag(ccr::V, r == 0x80);
      flag(ccr::C, r != 0);
      break;
    case 0x3:  // COM
      r = std::uint8_t(~v);
      logic8(r);
      flag(ccr::C, true);
      break;
    case 0x4:  // LSR
      flag(ccr::C, v & 1);
      r = std::uint8_t(v >> 1);
      shift_flags();
      break;
    case 0x6:  // ROR
      // Formed before C is overwritten, because the old carry enters at bit 7.
      r = std::uint8_t(v >> 1 | (is(ccr::C) ? 0x80 : 0));
      flag(ccr::C, v & 1);
      shift_flags();
      break;
    case 0x7:  // ASR
      flag(ccr::C, v & 1);
      r = std::uint8_t(v >> 1 | (v & 0x80));
      shift_flags();
      break;
    case 0x8:  // ASL
      flag(ccr::C, v & 0x80);
      r = std::uint8_t(v << 1);
      shift_flags();
      break;
    case 0x9:  // ROL
      r = std::uint8_t(v << 1 | (is(ccr::C) ? 1 : 0));
      flag(ccr::C, v & 0x80);
      shift_flags();
      break;
    case 0xA:  // DEC
      r = std::uint8_t(v - 1);
      nz8(r);
      // DEC and INC set V at the signed limits and leave C alone, so a multi-byte carry outlives a
      // loop counter.
      flag(ccr::V, v == 0x80);
      break;
    case 0xC:  // INC
      r = std::uint8_t(v + 1);
      nz8(r);
      flag(ccr::V, v == 0x7F);
      break;
    case 0xD:  // TST
      // The value comes back unchanged and callers do not store it.
      logic8(v);
      flag(ccr::C, false);
      break;
    case 0xF:  // CLR
      r = 0;
      logic8(r);
      flag(ccr::C, false);
      break;
    default: break;
  }
  return r;
}

// Takes the low digit of the opcode; each odd condition is the opposite of the even one before it.
bool M68hc11Core::branch_taken(int condition) const {
  const bool c = is(ccr::C), z = is(ccr::Z), n = is(ccr::N), v = is(ccr::V);
  switch (condition) {
    case 0x0: return true;
    case 0x1: return false;
    case 0x2: return !(c || z);
    case 0x3: return c || z;
    case 0x4: return !c;
    case 0x5: return c;
    case 0x6: return !z;
    case 0x7: return z;
    case 0x8: return !v;
    case 0x9: return v;
    case 0xA: return !n;
    case 0xB: return n;
    // N equal to V means signed greater or equal. Comparing 80h with 01h gives 7Fh with N clear
    // and V set, so -128 counts as less than 1.
    case 0xC: return n == v;
    case 0xD: return n != v;
    case 0xE: return !z && n == v;
    default: return z || n != v;
  }
}

// On entry the program counter is past the opcode. Two register references stand for the index
// base and the named register, and they differ on two pages: 1Ah EEh loads Y from an address based
// on X, and CDh EEh loads X from one based on Y.
int M68hc11Core::execute(int page, std::uint8_t op, std::uint16_t at) {
  const int cycles = kCycles[op];
  // Indexed operands use Y on pages 18h and CDh.
  std::uint16_t& ix = (page == kPage2 || page == kPage4) ? r_.y : r_.x;
  // The index register an X instruction names: Y on page 18h, and for LDY/STY/CPY of page 1Ah.
  std::uint16_t& xreg = (page == kPage2 || (page == kPage3 && (op == 0xAC || op == 0xEE || op == 0xEF))) ? r_.y : r_.x;
  auto rel_branch = [&](bool taken) {
    // The displacement is fetched even if the branch is not taken, so the program counter passes
    // it, and it counts from the next instruction.
    const auto rel = std::int8_t(fetch());
    if (taken) r_.pc = std::uint16_t(r_.pc + rel);
  };
  // RTI pulls these in the reverse order, so the two must change together.
  auto push_all = [&] {
    push16(r_.pc);
    push16(r_.y);
    push16(r_.x);
    push(r_.a);
    push(r_.b);
    push(r_.ccr);
  };

  if (op >= 0x20 && op <= 0x2F) {
    rel_branch(branch_taken(op & 0xF));
    return cycles;
  }
  if (op >= 0x40 && op <= 0x7F) {
    const int low = op & 0xF;
    if (op < 0x60) {
      std::uint8_t& acc = op < 0x50 ? r_.a : r_.b;
      const std::uint8_t r = unary(low, acc);
      // TST leaves its operand unwritten, both here and in memory below.
      if (low != 0xD) acc = r;
      return cycles;
    }
    const std::uint16_t ea = op < 0x70 ? std::uint16_t(ix + fetch()) : fetch16();
    if (low == 0xE) {
      r_.pc = ea;
      return cycles;
    }
    // CLR passes 0 instead of reading, so clearing a location causes no bus read.
    const std::uint8_t r = unary(low, low == 0xF ? 0 : rd(ea));
    if (low != 0xD) wr(ea, r);
    return cycles;
  }
  if (op >= 0x80) {
    const bool b_side = op >= 0xC0;
    const int mode = (op >> 4) & 3;  // immediate, direct, indexed, extended
    const int low = op & 0xF;
    // This and the next two opcodes fall in the immediate column of the store and JSR rows, where
    // an immediate operand has no meaning, so they are taken out before the address is worked out.
    if (op == 0x8F) {  // XGDX / XGDY
      const std::uint16_t d = r_.d();
      r_.set_d(xreg);
      xreg = d;
      return cycles;
    }
    if (op == 0xCF) {  // STOP: a no-op while S is set
      if (!is(ccr::S)) halted_ = true;
      return cycles;
    }
    if (op == 0x8D) {  // BSR
      const auto rel = std::int8_t(fetch());
      // Pushed after the displacement is fetched, so the subroutine returns to the next
      // instruction.
      push16(r_.pc);
      r_.pc = std::uint16_t(r_.pc + rel);
      return cycles;
    }
    // These columns work on 16 bits, so their immediate operand is two bytes long.
    const bool wide = low == 0x3 || low == 0xC || low == 0xE;
    std::uint16_t ea = 0;
    switch (mode) {
      case 0:
        // An immediate operand is addressed where it stands in the code, which lets the operations
        // below read all four modes alike.
        ea = r_.pc;
        r_.pc = std::uint16_t(r_.pc + (wide ? 2 : 1));
        break;
      case 1: ea = fetch(); break;
      // The offset is unsigned and the sum wraps at 16 bits.
      case 2: ea = std::uint16_t(ix + fetch()); break;
      default: ea = fetch16(); break;
    }
    std::uint8_t& acc = b_side ? r_.b : r_.a;
    switch (low) {
      case 0x0: acc = sub8(acc, rd(ea), false); break;
      case 0x1: sub8(acc, rd(ea), false); break;
      case 0x2: acc = sub8(acc, rd(ea), is(ccr::C)); break;
      // One column holds three operations: the B side adds, pages 1Ah and CDh compare for flags
      // alone, and the rest subtract.
      case 0x3:
        if (b_side) r_.set_d(add16(r_.d(), rd16(ea)));  // ADDD
        else if (page == kPage3 || page == kPage4) sub16(r_.d(), rd16(ea));  // CPD
        else r_.set_d(sub16(r_.d(), rd16(ea)));  // SUBD
        break;
      case 0x4: acc = logic8(acc & rd(ea)); break;
      case 0x5: logic8(acc & rd(ea)); break;
      case 0x6: acc = logic8(rd(ea)); break;
      case 0x7: wr(ea, logic8(acc)); break;
      case 0x8: acc = logic8(acc ^ rd(ea)); break;
      case 0x9: acc = add8(acc, rd(ea), is(ccr::C)); break;
      case 0xA: acc = logic8(acc | rd(ea)); break;
      case 0xB: acc = add8(acc, rd(ea), false); break;
      case 0xC:
        if (b_side) {  // LDD
          r_.set_d(rd16(ea));
          nz16(r_.d());
          flag(ccr::V, false);
        } else {  // CPX / CPY
          // The result is dropped; the flags are those of a full 16-bit subtraction.
          sub16(xreg, rd16(ea));
        }
        break;
      case 0xD:
        if (b_side) {  // STD
          wr16(ea, r_.d());
          nz16(r_.d());
          flag(ccr::V, false);
        } else {  // JSR
          // The operand has been fetched by now, so the return address is that of the next
          // instruction.
          push16(r_.pc);
          r_.pc = ea;
        }
        break;
      case 0xE: {  // LDS / LDX / LDY
        // The A side names the stack pointer and the B side X or Y, for loads here and for stores
        // below.
        std::uint16_t& reg = b_side ? xreg : r_.sp;
        reg = rd16(ea);
        nz16(reg);
        flag(ccr::V, false);
        break;
      }
      default: {  // STS / STX / STY
        const std::uint16_t reg = b_side ? xreg : r_.sp;
        wr16(ea, reg);
        nz16(reg);
        flag(ccr::V, false);
        break;
      }
    }
    return cycles;
  }

  // 00h-3Fh.
  switch (op) {
    case 0x01: break;
    case 0x02: {  // IDIV
      const std::uint16_t n = r_.d(), d = r_.x;
      // Division by zero sets C and X = FFFFh and leaves D alone. Otherwise D = 100 and X = 7 give
      // X = 14 and D = 2.
      if (d == 0) {
        r_.x = 0xFFFF;
        flag(ccr::C, true);
      } else {
        r_.x = std::uint16_t(n / d);
        r_.set_d(std::uint16_t(n % d));
        flag(ccr::C, false);
      }
      flag(ccr::Z, r_.x == 0);
      flag(ccr::V, false);
      break;
    }
    case 0x03: {  // FDIV
      const std::uint16_t n = r_.d(), d = r_.x;
      if (d == 0) {
        r_.x = 0xFFFF;
        flag(ccr::C, true);
        flag(ccr::V, false);
      } else {
        // A quotient of 1 or more does not fit the fraction, so V is set and D and X keep their
        // values.
        flag(ccr::V, d <= n);
        flag(ccr::C, false);
        if (d > n) {
          // The quotient is scaled by 65536: 1 / 4 gives 4000h. As d is greater than n here, it
          // fits in 16 bits.
          const std::uint32_t q = (std::uint32_t(n) << 16) / d;
          r_.set_d(std::uint16_t((std::uint32_t(n) << 16) % d));
          r_.x = std::uint16_t(q);
        }
      }
      flag(ccr::Z, r_.x == 0);
      break;
    }
    case 0x04: {  // LSRD
      const std::uint16_t d = r_.d();
      flag(ccr::C, d & 1);
      r_.set_d(std::uint16_t(d >> 1));
      nz16(r_.d());
      // N is 0 after a right shift, so N xor C comes down to C.
      flag(ccr::V, is(ccr::C));
      break;
    }
    case 0x05: {  // ASLD
      const std::uint16_t d = r_.d();
      flag(ccr::C, d & 0x8000);
      r_.set_d(std::uint16_t(d << 1));
      nz16(r_.d());
      flag(ccr::V, is(ccr::N) != is(ccr::C));
      break;
    }
    case 0x06:  // TAP: X may be cleared, never set
      // X stays set only if it is set both in A and in the present CCR.
      r_.ccr = std::uint8_t((r_.a & ~ccr::X) | (r_.a & r_.ccr & ccr::X));
      break;
    case 0x07: r_.a = r_.ccr; break;
    // Index steps change Z alone.
    case 0x08: flag(ccr::Z, ++xreg == 0); break;  // INX / INY
    case 0x09: flag(ccr::Z, --xreg == 0); break;  // DEX / DEY
    case 0x0A: flag(ccr::V, false); break;
    case 0x0B: flag(ccr::V, true); break;
    case 0x0C: flag(ccr::C, false); break;
    case 0x0D: flag(ccr::C, true); break;
    case 0x0E: flag(ccr::I, false); break;
    case 0x0F: flag(ccr::I, true); break;
    case 0x10: r_.a = sub8(r_.a, r_.b, false); break;
    case 0x11: sub8(r_.a, r_.b, false); break;
    case 0x12: case 0x13: case 0x1E: case 0x1F: {  // BRSET / BRCLR
      // The bytes follow as address, mask, displacement, and rel_branch fetches the last one, so
      // the mask must be read first.
      const std::uint16_t ea = op < 0x1E ? fetch() : std::uint16_t(ix + fetch());
      const std::uint8_t mask = fetch();
      const std::uint8_t v = rd(ea);
      const bool set_form = op == 0x12 || op == 0x1E;
      // The set form needs every masked bit to be 1 and the clear form every one to be 0. An empty
      // mask branches in both.
      rel_branch(set_form ? (~v & mask) == 0 : (v & mask) == 0);
      break;
    }
    case 0x14: case 0x15: case 0x1C: case 0x1D: {  // BSET / BCLR
      const std::uint16_t ea = op < 0x1C ? fetch() : std::uint16_t(ix + fetch());
      const std::uint8_t mask = fetch();
      const std::uint8_t v = rd(ea);
      wr(ea, logic8((op == 0x14 || op == 0x1C) ? std::uint8_t(v | mask) : std::uint8_t(v & ~mask)));
      break;
    }
    case 0x16: r_.b = logic8(r_.a); break;
    case 0x17: r_.a = logic8(r_.b); break;
    case 0x19: {  // DAA
      const std::uint8_t a = r_.a;
      const int hi = a >> 4, lo = a & 0xF;
      std::uint8_t correction = 0;
      bool carry = is(ccr::C);
      // A high digit of 9 also needs correcting when the low digit will carry into it: 9Ah becomes
      // 00h with C set.
      if (carry || hi > 9 || (hi > 8 && lo > 9)) {
        correction |= 0x60;
        carry = true;
      }
      // H shows a low digit that overflowed: 19h + 28h gives 41h with H set, which is corrected to
      // 47h.
      if (is(ccr::H) || lo > 9) correction |= 0x06;
      r_.a = std::uint8_t(a + correction);
      nz8(r_.a);
      flag(ccr::C, carry);
      break;
    }
    case 0x1B: r_.a = add8(r_.a, r_.b, false); break;
    // The stack pointer names the next free byte, so the index gets the address of the last byte
    // pushed; TXS takes the 1 off again.
    case 0x30: xreg = std::uint16_t(r_.sp + 1); break;  // TSX / TSY
    case 0x31: ++r_.sp; break;
    case 0x32: r_.a = pull(); break;
    case 0x33: r_.b = pull(); break;
    case 0x34: --r_.sp; break;
    case 0x35: r_.sp = std::uint16_t(xreg - 1); break;  // TXS / TYS
    case 0x36: push(r_.a); break;
    case 0x37: push(r_.b); break;
    case 0x38: xreg = pull16(); break;  // PULX / PULY
    case 0x39: r_.pc = pull16(); break;
    case 0x3A: xreg = std::uint16_t(xreg + r_.b); break;  // ABX / ABY
    case 0x3B: {  // RTI
      const std::uint8_t c = pull();
      // As in TAP, the pulled value may clear X but cannot set it.
      r_.ccr = std::uint8_t((c & ~ccr::X) | (c & r_.ccr & ccr::X));
      r_.b = pull();
      r_.a = pull();
      r_.x = pull16();
      r_.y = pull16();
      r_.pc = pull16();
      break;
    }
    case 0x3C: push16(xreg); break;  // PSHX / PSHY
    case 0x3D: {  // MUL
      r_.set_d(std::uint16_t(r_.a * r_.b));
      // By now B holds the low byte, so C is its top bit, ready for rounding A: 10h * 18h is 0180h
      // and sets C.
      flag(ccr::C, r_.b & 0x80);
      break;
    }
    case 0x3E:  // WAI: waits for an interrupt, which this model never raises
      push_all();
      halted_ = true;
      break;
    case 0x3F:  // SWI
      push_all();
      // Set after CCR is pushed, so RTI brings back the earlier mask.
      flag(ccr::I, true);
      // The vector sits at offset F6h of the vector page: page FF00h gives FFF6h.
      r_.pc = rd16(std::uint16_t(vector_page_ | 0xF6));
      break;
    default: stop_unknown(page, op, at); return 0;
  }
  return cycles;
}

}  // namespace sim::chips
