#include "flash/engine.hpp"


#include "eprom_gang/gang_core.hpp"

namespace flash {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;
constexpr std::uint8_t kEA = 0xEA, kED = 0xED, kEE = 0xEE, kEF = 0xEF, kF2 = 0xF2, kF4 = 0xF4;
constexpr int kProgressRow = 7, kProgressColumn = 72;
constexpr int kEsc = 1;
constexpr std::uint16_t kVhhLevel = 200, kVhhUniformUnprotect = 167;
constexpr int kJedecPolls = 5000, kStatusPolls = 100, kLockPolls = 6000, kEraseJedecPolls = 20000;
constexpr int kEraseStatusPolls = 6000, kLockSetPolls = 1000, kProtectPulses = 25, kUnprotectAttempts = 1000;
constexpr std::uint32_t kUnlock1 = 0x5555, kUnlock2 = 0x2AAA;
constexpr std::uint8_t kCatalyst = 5;
constexpr std::uint32_t kLowBootEnd = 0x4000;

using eprom_gang::PowerScript;

constexpr FlashEngine::PowerDown kLockDown{.wait_before_ms = 200, .vpp_off = true, .wait_ms = 200, .vop = true,
                                           .wait_after_ms = 200};

}  // namespace

bool FlashEngine::usable() const {
  const FlashState* st = state_();
  return st && st->blocks && vpp_entry(st->type.vpp_index) && type_row(st->maker, st->type_index);
}

int FlashEngine::operate(device::Op op, const device::OpArgument& argument) {
  if (!usable()) return device::kRefused;
  const char key = char(device::argument_value<device::Key>(argument, 'Y'));
  switch (op) {
    case device::Op::Program: return progop(key);
    case device::Op::Read: return readop(key);
    case device::Op::Verify: return verifyop(key);
    case device::Op::Blank: return blankop();
    case device::Op::Erase: return eraseop(device::argument_value<device::Selector>(argument, 1) == 1);
    case device::Op::Security: {
      const char request = char(device::argument_value<device::Selector>(argument, 'P'));
      return s().lockbit_mode == 1 ? lock_clear(request) : protectop(request);
    }
    case device::Op::JumperCheck: return jumper_check();
    default: return device::kNoOperation;
  }
}

// --- control lines -------------------------------------------------------------------

std::uint8_t FlashEngine::ce_bit() const {
  if (!s().jedec()) return 0x01;
  return s().bus_wiring == 2 ? 0x10 : 0x04;
}
std::uint8_t FlashEngine::oe_bit() const {
  if (!s().jedec()) return 0x02;
  return s().bus_wiring == 2 ? 0x40 : 0x10;
}
std::uint8_t FlashEngine::we_bit() const { return s().jedec() ? 0x20 : 0x04; }

void FlashEngine::e2(std::uint8_t bits, bool high) { port().lines.drive({kE2, bits}, high); }
void FlashEngine::e2_write() { port().lines.write({kE2, 0}); }
void FlashEngine::latch_bits(std::uint8_t code, std::uint8_t bits, bool high) { port().lines.drive({code, bits}, high); }

void FlashEngine::counter_reset() {
  e2(0x10, true);
  e2(0x10, false);
}
void FlashEngine::counter_clock() {
  if (s().jedec()) return;
  e2(0x20, false);
  e2(0x20, true);
}

// --- power ---------------------------------------------------------------------------

void FlashEngine::defio() {
  port().delays.waitms(200);
  initio();
}

void FlashEngine::envcc() {
  port().lines.load(kEF, 0);
  if (s().jedec()) {
    port().lines.load(kEE, 0x80);
    e2(0x02, false);
    e2(0x02, true);
    return;
  }
  if (s().type.kind == FlashKind::BootBlockA18) latch_bits(kE3, 0x08, false);
  port().lines.load(kEE, 0x02);
  port().lines.load(kED, 0x20);
  latch_bits(kE3, 0x40, s().word_wide());
  rp_pulse();
}

void FlashEngine::rp_pulse() {
  e2(0x80, false);
  port().delays.dly1m();
  e2(0x80, true);
  port().delays.dly50m();
}

void FlashEngine::vpp_on() {
  if (!s().jedec()) {
    e2(0x40, true);
    latch_bits(kEA, 0x40, true);
  } else if (s().type.kind == FlashKind::JedecUniform) {
    e2(0x02, true);
    latch_bits(kF2, 0x02, true);
  }
}

void FlashEngine::vpp_off() {
  if (!s().jedec())
    latch_bits(kEA, 0xC0, false);
  else if (s().type.kind == FlashKind::JedecUniform)
    latch_bits(kF2, 0x02, false);
}

void FlashEngine::boot_unlock_on() {
  rp_vop_on();
  port().delays.dly10u();
}
void FlashEngine::boot_unlock_off() {
  latch_ea_b7_clr();
  port().delays.dly50u();
}
void FlashEngine::rp_vop_on() {
  e2(0x80, true);
  latch_bits(kEA, 0x80, true);
}
void FlashEngine::latch_ea_b7_clr() { latch_bits(kEA, 0x80, false); }

void FlashEngine::power_down(const PowerDown& p) {
  const port::Delays::Step step(port().delays, "power-down");
  if (p.wait_before_ms) port().delays.waitms(std::uint16_t(p.wait_before_ms));
  if (p.a9_off) a9_vhh_off();
  if (p.vpp_off) vpp_off();
  if (p.reset_pin_off) latch_ea_b7_clr();
  if (p.wait_ms) port().delays.waitms(std::uint16_t(p.wait_ms));
  disvcc();
  if (p.vhh) port().pins.setvhh(0);
  if (p.vop) port().pins.setvop(0);
  port().pins.setvcc(0);
  defio();
  if (p.wait_after_ms) port().delays.waitms(std::uint16_t(p.wait_after_ms));
}

void FlashEngine::program_power_up(bool with_vhh) {
  const port::Delays::Step step(port().delays, "power-up");
  port().pins.setvcc(s().type.vcc_code);
  port().pins.setvop(s().vop_code);
  if (with_vhh) port().pins.setvhh(kVhhLevel);
  envcc();
  port().delays.waitms(200);
  vpp_on();
  port().delays.waitms(200);
}

void FlashEngine::read_power_up() {
  const port::Delays::Step step(port().delays, "power-up");
  port().pins.setvcc(s().type.vcc_code);
  envcc();
  port().delays.waitms(200);
}

// --- bus cycles ----------------------------------------------------------------------

void FlashEngine::data_bus_write(std::uint16_t value) {
  port().lines.load(kE0, std::uint8_t(value));
  port().lines.load(kE1, std::uint8_t(value >> 8));
}
void FlashEngine::data_bus_release() {
  port().lines.load(kE0, 0xFF);
  port().lines.load(kE1, 0xFF);
}

void FlashEngine::write_cell(std::uint16_t value) {
  port().lines.load(kE0, std::uint8_t(value));
  if (s().word_wide()) port().lines.load(kE1, std::uint8_t(value >> 8));
  write_strobe();
}

void FlashEngine::write_strobe() {
  e2(std::uint8_t(ce_bit() | we_bit()), false);
  if (s().jedec()) {
    e2(std::uint8_t(ce_bit() | we_bit()), true);
    return;
  }
  we_high();
  ce_high();
}

std::uint16_t FlashEngine::read_cell() {
  port().lines.load(kE0, 0xFF);
  if (s().word_wide()) port().lines.load(kE1, 0xFF);
  ce_oe_low();
  std::uint16_t v;
  if (s().word_wide()) {
    const std::uint8_t high = port().lines.read_pins(kE1);
    v = std::uint16_t(high << 8 | port().lines.read_pins(kE0));
  } else {
    v = port().lines.read_pins(kE0);
  }
  ce_oe_high();
  return v;
}

std::uint8_t FlashEngine::status_read() {
  port().lines.load(kE0, 0xFF);
  e2(0x03, false);
  const std::uint8_t v = port().lines.read_pins(kE0);
  e2(0x03, true);
  return v;
}

void FlashEngine::cmd2_write(std::uint8_t command) {
  for (std::uint16_t c : {std::uint16_t(command), std::uint16_t(0xD0)}) {
    data_bus_write(c);
    ce_low();
    we_low();
    we_high();
    ce_high();
  }
}

void FlashEngine::strobed_command(std::uint8_t command) {
  data_bus_write(command);
  we_low();
  ce_low();
  ce_high();
  we_high();
}

void FlashEngine::jedec_command(std::uint8_t command) {
  auto& l = port().lines;
  const std::uint8_t ce_we = s().bus_wiring == 2 ? 0x30 : 0x24;
  l.load(kE0, 0xAA);
  l.load(kE1, 0x00);
  l.load(kE3, 0x55);
  l.load(kE4, 0x55);
  e2(ce_we, false);
  e2(0x14, true);
  l.load(kE0, 0x55);
  l.load(kE3, 0xAA);
  l.load(kE4, 0x2A);
  ce_low();
  e2(0x14, true);
  l.load(kE3, 0x55);
  l.load(kE4, 0x55);
  l.load(kE0, command);
  ce_low();
  e2(0x34, true);
}

// --- addresses -----------------------------------------------------------------------

void FlashEngine::set_address(std::uint32_t a) {
  if (s().jedec()) return;
  if (s().type.kind == FlashKind::TwoDies && 2 * a >= s().split_address) die2_select();
  counter_reset();
  if (s().type.package == FlashPackage::ByteInWordSocket) {
    latch_bits(kE1, 0x80, a & 1);
    a /= 2;
  }
  advance_address(a);
}

void FlashEngine::advance_address(std::uint32_t n) {
  for (std::uint32_t i = 0; i < n; ++i) counter_clock();
}

void FlashEngine::byte_select_step(std::uint32_t k) {
  if (k & 1) {
    port().lines.stage({kE1, 0x80}, false);
    counter_clock();
  } else {
    port().lines.stage({kE1, 0x80}, true);
  }
  port().lines.write({kE1, 0});
}

void FlashEngine::die2_select() { latch_bits(kE3, 0x10, false); }
void FlashEngine::a18_extend() { latch_bits(kE3, 0x08, true); }

void FlashEngine::jedec_address(std::uint32_t a) {
  const FlashKind kind = s().type.kind;
  if (kind != FlashKind::JedecBoot && kind != FlashKind::JedecUniform) return;
  auto& l = port().lines;
  l.load(kE3, std::uint8_t(a));
  l.load(kE4, std::uint8_t(a >> 8));
  if (kind == FlashKind::JedecUniform || s().type.package == FlashPackage::ByteAddressed) {
    l.load(kE1, std::uint8_t(a >> 16));
    return;
  }
  const std::uint8_t mask = s().bus_wiring == 2 ? 0x07 : 0x03;
  l.stage({kE2, mask}, false);
  l.stage({kE2, std::uint8_t((a >> 16) & mask)}, true);
  l.write({kE2, 0});
}

// After the cell at byte address k: the counter to the next cell.
void FlashEngine::cell_advance(std::uint32_t k) {
  if (s().type.package == FlashPackage::ByteInWordSocket)
    byte_select_step(k);
  else
    counter_clock();
}

// --- high-voltage switches -----------------------------------------------------------

void FlashEngine::a9_vhh_on() {
  latch_bits(kE4, 0x02, true);
  latch_bits(kF4, 0x02, true);
}
void FlashEngine::a9_vhh_off() {
  latch_bits(kF4, 0x02, false);
  latch_bits(kE4, 0x02, false);
}
void FlashEngine::oe_vhh_on() {
  const std::uint8_t bit = s().bus_wiring == 2 ? 0x40 : 0x10;
  e2(bit, true);
  latch_bits(kF2, bit, true);
}
void FlashEngine::oe_we_vhh_on() {
  e2(0x30, true);
  latch_bits(kF2, 0x30, true);
}
void FlashEngine::oe_vhh_off() {
  const bool two = s().bus_wiring == 2;
  latch_bits(kF2, two ? 0x60 : 0x30, false);
  e2(two ? 0x40 : 0x10, false);
}

// --- shared steps --------------------------------------------------------------------

bool FlashEngine::esc_poll() { return port().checks.chk_key() == kEsc; }

void FlashEngine::show(int row, int column, const char* format, unsigned long value) {
  screen_.show_value(row, column, format, std::uint32_t(value));
}

bool FlashEngine::poll_status(int polls, std::uint8_t mask, std::uint8_t value, void (port::Delays::*wait)()) {
  const port::Delays::Step step(port().delays, "status poll");
  for (int i = 0; i < polls; ++i) {
    if ((status_read() & mask) == value) return true;
    (port().delays.*wait)();
  }
  return false;
}

// The global-lock parts: wait ready, release the lock (47h, D0h), wait it done.
bool FlashEngine::global_unlock() {
  poll_status(kLockPolls, 0x80, 0x80, &port::Delays::dly1m);
  set_address(255);
  cmd2_write(0x47);
  port().delays.waitms(800);
  return poll_status(kLockPolls, 0xF8, 0x80, &port::Delays::dly1m);
}

std::uint32_t FlashEngine::start_address() const {
  const FlashZone z = zone_();
  if (s().word_wide()) return z.devstart / 2;
  return z.devstart + (s().type.vpp_index == 3 ? 0x40000 : 0);
}

std::uint32_t FlashEngine::sector_address(const BlockEntry& row, int j, std::uint32_t previous) const {
  return flash::sector_address(row, s().type, j, previous);
}

}  // namespace flash

std::optional<flash::Walk> flash::walk_of(int width, char mode) {
  const std::uint32_t w = std::uint32_t(width);
  switch (mode) {
    case 'Y':
    case 'U': return Walk{0, w};
    case 'E': return Walk{0, 2 * w};
    case 'O': return Walk{w, 2 * w};
    default: return std::nullopt;
  }
}

namespace flash {

// --- program ---------------------------------------------------------------------------

int FlashEngine::progop(char mode) {
  if (!usable()) return device::kRefused;
  const auto walk = walk_of(s().type.width, mode);
  if (!walk) return device::kNoOperation;
  if (wrong_adaptor) return 1;
  const FlashZone z = zone_();
  FlashState& st = s();
  const bool word = st.word_wide();
  std::uint32_t k = z.devstart;
  int result = 0;
  {
    PowerScript down([&] {
      fail_address_ = result != 0 ? k : k - 1;
      show(kProgressRow, kProgressColumn, "%06lX", fail_address_ & 0xFFFFFF);
      power_down({.vpp_off = true, .wait_ms = 200, .vop = true});
    });
    program_power_up(true);
    if (st.protect_mode == 2 && !global_unlock()) {
      result = 1;
      return 1;
    }
    set_address(start_address());
    if (st.low_boot_reset && z.devstart < kLowBootEnd) {
      rp_vop_on();
      port().delays.waitms(10);
    }
    const std::uint32_t mask = word ? 0x1FF : 0xFF;
    bool unlock_on = false, unlock_off = false;
    for (std::uint32_t t = z.bufstart + walk->first; t <= z.bufend; t += walk->step, ++k) {
      if ((k & mask) == 0) {
        if (st.low_boot_reset && k >= kLowBootEnd) {
          latch_ea_b7_clr();
          port().delays.dly1m();
        }
        show(kProgressRow, kProgressColumn, "%06lX", k & 0xFFFFFF);
        if (esc_poll()) {
          result = 1;
          break;
        }
      }
      const std::uint16_t d =
          word ? std::uint16_t(buffer_.ReadBuffer(t) | buffer_.ReadBuffer(t + 1) << 8) : buffer_.ReadBuffer(t);
      if (st.jedec()) {
        jedec_command(0xA0);
        jedec_address(word ? k / 2 : k);
        if (word) ++k;
        write_cell(d);
        bool done = false;
        for (int i = 0; i < kJedecPolls && !done; ++i) done = ((read_cell() ^ d) & 0x80) == 0;
        if (!done) {
          result = 1;
          break;
        }
        continue;
      }
      write_cell(0x40);
      if (st.type.kind == FlashKind::BootBlock && st.has_boot) {
        const std::uint32_t lo = word ? 2 * st.boot_start : st.boot_start;
        const std::uint32_t hi = word ? 2 * st.boot_end : st.boot_end;
        const bool inside = k >= lo && k <= hi;
        if (inside && !unlock_on) {
          boot_unlock_on();
          unlock_on = true;
        } else if (!inside && unlock_on && !unlock_off) {
          boot_unlock_off();
          unlock_off = true;
        }
      }
      write_cell(d);
      if (st.maker == kCatalyst) write_cell(0x70);
      const bool ready = poll_status(kStatusPolls, 0x98, 0x80, &port::Delays::dly10u);
      write_cell(0xFF);
      if (!ready) {
        if (word) ++k;  // the failing word's high byte
        result = 1;
        break;
      }
      cell_advance(k);
      if (word) ++k;
      if (st.type.kind == FlashKind::TwoDies && k == st.split_address) die2_select();
      if (st.type.kind == FlashKind::BootBlockA18 && k == st.split_address) a18_extend();
    }
  }
  return result;
}

// --- read side -------------------------------------------------------------------------

int FlashEngine::readop(char mode) { return read_walk(ReadWalk::Read, mode, nullptr); }
int FlashEngine::verifyop(char mode) { return read_walk(ReadWalk::Verify, mode, nullptr); }
int FlashEngine::blankop() { return read_walk(ReadWalk::Blank, 'Y', nullptr); }
int FlashEngine::compareop(char mode, const std::function<bool(const Difference&)>& listed) {
  return read_walk(ReadWalk::Compare, mode, &listed);
}

void FlashEngine::dspmasop(const std::function<bool(std::uint32_t, std::uint16_t)>& shown) {
  if (!usable()) return;
  const FlashZone z = zone_();
  const bool word = s().word_wide();
  PowerScript down([&] { power_down({.wait_ms = 200}); });
  read_power_up();
  set_address(start_address());
  std::uint32_t k = z.devstart;
  for (std::uint32_t t = z.bufstart; t <= z.bufend; t += word ? 2 : 1) {
    jedec_address(word ? k / 2 : k);
    const std::uint16_t v = read_cell();
    if (!shown(k, v)) break;
    cell_advance(k);
    if (word) ++k;
    if (s().type.kind == FlashKind::TwoDies && k == s().split_address) die2_select();
    if (s().type.kind == FlashKind::BootBlockA18 && k == s().split_address) a18_extend();
    ++k;
  }
}

int FlashEngine::read_walk(ReadWalk kind, char mode, const std::function<bool(const Difference&)>* listed) {
  if (!usable()) return device::kRefused;
  const bool whole = kind == ReadWalk::Blank;
  const auto walk = walk_of(s().type.width, whole ? 'Y' : mode);
  if (!walk) return device::kNoOperation;
  const FlashZone z = zone_();
  FlashState& st = s();
  const bool word = st.word_wide();
  int result = 0;
  PowerScript down([&] {
    power_down({.wait_ms = kind != ReadWalk::Read ? 200 : 0, .vop = kind == ReadWalk::Blank});
  });
  read_power_up();
  set_address(start_address());
  std::uint32_t k = z.devstart;
  const std::uint16_t blank = word ? 0xFFFF : 0xFF;
  for (std::uint32_t t = z.bufstart + walk->first; t <= z.bufend; t += walk->step, ++k) {
    if ((t & 0xFF) == 0 && esc_poll()) {
      fail_address_ = k;
      return 1;
    }
    jedec_address(word ? k / 2 : k);
    const std::uint16_t v = read_cell();
    const std::uint16_t b =
        word ? std::uint16_t(buffer_.ReadBuffer(t) | buffer_.ReadBuffer(t + 1) << 8) : buffer_.ReadBuffer(t);
    bool stop = false;
    switch (kind) {
      case ReadWalk::Read:
        buffer_.WriteToBuffer(std::uint8_t(v), t);
        if (word) buffer_.WriteToBuffer(std::uint8_t(v >> 8), t + 1);
        break;
      case ReadWalk::Verify:
      case ReadWalk::Blank:
        if (v != (kind == ReadWalk::Blank ? blank : b)) {
          fail_address_ = k;
          result = 1;
          stop = true;
        }
        break;
      case ReadWalk::Compare:
        if (v != b) {
          result = 1;
          stop = !(*listed)({k, std::uint8_t(v), t, std::uint8_t(b)});
          if (word && !stop) stop = !(*listed)({k + 1, std::uint8_t(v >> 8), t + 1, std::uint8_t(b >> 8)});
        }
        break;
      case ReadWalk::Display: break;
    }
    if (stop) break;
    cell_advance(k);
    if (word) ++k;
    if (st.type.kind == FlashKind::TwoDies && k == st.split_address) die2_select();
    if (st.type.kind == FlashKind::BootBlockA18 && k == st.split_address) a18_extend();
  }
  return result;
}

// --- erase -----------------------------------------------------------------------------

int FlashEngine::eraseop(bool all) {
  if (!usable()) return device::kRefused;
  if (wrong_adaptor) return 1;
  FlashState& st = s();
  int result = 0;
  {
    PowerScript down([&] {
      write_cell(0xFF);
      power_down({.wait_before_ms = 200, .vpp_off = true, .reset_pin_off = true, .wait_ms = 200, .vop = true,
                  .wait_after_ms = 200});
    });
    port().pins.setvcc(st.type.vcc_code);
    port().pins.setvop(st.vop_code);
    envcc();
    port().delays.waitms(200);
    vpp_on();
    port().delays.waitms(200);
    if (st.protect_mode == 2 && !global_unlock()) {
      fail_address_ = zone_().devstart;
      result = 1;
      return 1;
    }
    bool unlock_on = false, unlock_off = false;
    for (int i = 0; i + 1 < st.block_count() && result == 0; ++i) {
      const BlockEntry& row = st.blocks->rows[std::size_t(i)];
      show(st.many_blocks ? 23 : 21, st.many_blocks ? 2 : 42, "Block : %lu ", unsigned(i + 1));
      if (st.low_boot_reset) {
        if (i == 0)
          rp_vop_on();
        else
          latch_ea_b7_clr();
        port().delays.waitms(10);
      }
      if (!all && st.erase_marks[std::size_t(i)] != 1) continue;
      std::uint32_t sa = 0;
      for (int j = 0; j < row.sectors; ++j) {
        if (st.jedec()) {
          jedec_command(0x80);
          jedec_address(kUnlock1);
          write_cell(0xAA);
          jedec_address(kUnlock2);
          write_cell(0x55);
        }
        sa = sector_address(row, j, sa);
        if (st.jedec()) {
          jedec_address(sa);
          write_cell(0x30);
          bool done = false;
          for (int p = 0; p < kEraseJedecPolls && !done; ++p) {
            done = (read_cell() & 0x80) != 0;
            if (!done) port().delays.dly1m();
          }
          if (!done) {
            fail_address_ = sa;
            result = 1;
            break;
          }
          continue;
        }
        if (j == 0)
          set_address(sa + (st.type.vpp_index == 3 ? 0x40000 : 0));
        else
          advance_address(row.second);
        if (st.type.kind == FlashKind::BootBlock && st.has_boot && (sa == st.boot_start || st.type.vpp_index == 3) &&
            !unlock_on) {
          boot_unlock_on();
          unlock_on = true;
        }
        if (st.type.kind == FlashKind::TwoDies && sa >= st.split_address) die2_select();
        if (st.type.kind == FlashKind::BootBlockA18 && sa >= 0x40000) a18_extend();
        for (std::uint8_t c : {std::uint8_t(0x20), std::uint8_t(0xD0)}) {
          data_bus_write(c);
          ce_low();
          we_low();
          we_high();
          ce_high();
        }
        port().delays.waitms(800);
        bool done = false;
        for (int p = 0; p < kEraseStatusPolls && !done; ++p) {
          if ((p & 0x10) && esc_poll()) break;
          done = (status_read() & 0xB8) == 0x80;
          if (!done) port().delays.dly2m();
        }
        if (st.type.kind == FlashKind::BootBlock && unlock_on && !unlock_off) {
          boot_unlock_off();
          unlock_off = true;
        }
        if (!done) {
          fail_address_ = sa;
          result = 1;
          break;
        }
      }
    }
  }
  return result;
}

// --- protection ------------------------------------------------------------------------

int FlashEngine::sector_protect(bool all, char request) {
  if (!usable()) return device::kRefused;
  FlashState& st = s();
  int result = 0;
  {
    PowerScript down([&] { power_down({.a9_off = true, .wait_ms = 200, .vhh = true, .wait_after_ms = 200}); });
    port().pins.setvcc(st.type.vcc_code);
    envcc();
    port().delays.waitms(200);
    port().pins.setvhh(kVhhLevel);
    for (int i = 0; i < st.block_count() && result == 0; ++i) {
      const BlockEntry& row = st.blocks->rows[std::size_t(i)];
      if (!all && !(st.protect_marks[std::size_t(i)] == 1 && request == 'P')) continue;
      const int sectors = st.type.kind == FlashKind::JedecUniform ? 1 : row.sectors;
      for (int j = 0; j < sectors && result == 0; ++j) {
        const std::uint32_t a = j == 0 ? row.start : row.sectors <= 2 ? row.second : row.start + std::uint32_t(j) * row.second;
        jedec_address(a | 0x202);
        a9_vhh_on();
        bool done = false;
        for (int p = 0; p < kProtectPulses && !done; ++p) {
          ce_low();
          oe_vhh_on();
          we_low();
          port().delays.dly01m();
          we_high();
          oe_vhh_off();
          done = (read_cell() & 1) != 0;
        }
        if (!done) {
          fail_address_ = a;
          result = 1;
        }
      }
      a9_vhh_off();
    }
  }
  return result;
}

int FlashEngine::protectop(char request) {
  if (!usable()) return device::kRefused;
  if (wrong_adaptor) return 1;
  FlashState& st = s();
  if (st.protect_mode == 2) {
    int result = 0;
    // Vpp off before the supply goes.
    PowerScript down([&] {
      power_down({.vpp_off = true, .wait_ms = 200, .vop = true, .vhh = true, .wait_after_ms = 200});
    });
    program_power_up(false);
    if (!global_unlock()) {
      result = 1;
    } else if (request == 'P' && st.protect_marks[std::size_t(st.block_count() - 1)] == 1) {
      // The lock covers the whole device: it is set when the whole-device row is marked.
      cmd2_write(0x57);
      port().delays.waitms(800);
      if (!poll_status(kLockPolls, 0xF8, 0x80, &port::Delays::dly1m)) result = 1;
    }
    return result;
  }
  if (st.protect_mode < 0) return device::kNoOperation;
  if (sector_protect(true, request) != 0) return 1;
  const bool uniform = st.type.kind == FlashKind::JedecUniform;
  bool done = false;
  {
    // A9 back from VHH before the supply goes.
    PowerScript down([&] { power_down({.a9_off = true, .wait_ms = 200, .vhh = true, .wait_after_ms = 200}); });
    port().pins.setvcc(st.type.vcc_code);
    envcc();
    port().delays.waitms(200);
    port().pins.setvhh(uniform ? kVhhUniformUnprotect : kVhhLevel);
    port().delays.waitms(50);
    int row = 0;
    for (int attempt = 0; attempt < kUnprotectAttempts && !done; ++attempt) {
      const std::uint32_t start = st.blocks->rows[std::size_t(row)].start;
      jedec_address(uniform ? (start | 0x62) : (start | 0x242));
      if (uniform) {
        oe_we_vhh_on();
        control_refresh();
        ce_low();
        port().delays.dly5m();
        ce_high();
        oe_vhh_off();
        a9_vhh_on();
      } else {
        a9_vhh_on();
        oe_vhh_on();
        ce_low();
        we_low();
        port().delays.dly10m();
        we_high();
        oe_vhh_off();
      }
      done = true;
      for (int i = row; i < st.block_count() && done; ++i) {
        const BlockEntry& r = st.blocks->rows[std::size_t(i)];
        const int sectors = uniform ? 1 : r.sectors;
        for (int j = 0; j < sectors; ++j) {
          const std::uint32_t a = j == 0 ? r.start : r.sectors <= 2 ? r.second : r.start + std::uint32_t(j) * r.second;
          jedec_address(a | (uniform ? 0x262 : 0x242));
          if ((read_cell() & 1) != 0) {
            a9_vhh_off();
            row = i;
            done = false;
            break;
          }
        }
      }
    }
  }
  if (!done) return 1;
  return sector_protect(false, request) != 0 ? 1 : 0;
}

// --- lock bits -------------------------------------------------------------------------

int FlashEngine::lock_clear(char request) {
  if (!usable()) return device::kRefused;
  if (wrong_adaptor) return 1;
  if (s().lockbit_mode != 1) return device::kNoOperation;
  bool cleared;
  {
    PowerScript down([&] { power_down(kLockDown); });
    program_power_up(false);
    set_address(0xF0002);
    strobed_command(0x60);
    strobed_command(0xD0);
    cleared = poll_status(kLockPolls, 0xF9, 0x80, &port::Delays::dly1m);
  }
  const int set = lock_set(true, request);
  return set == 1 || !cleared ? 1 : 0;
}

int FlashEngine::lock_set(bool all, char request) {
  if (!usable()) return device::kRefused;
  FlashState& st = s();
  if (request != 'P' || !(all || st.lock_marks[0] == 1)) return 0;
  int result = 0;
  PowerScript down([&] { power_down(kLockDown); });
  program_power_up(false);
  for (int i = 0; i + 1 < st.block_count() && std::size_t(i) < kLockMarks && result == 0; ++i) {
    const BlockEntry& row = st.blocks->rows[std::size_t(i)];
    if (st.lock_marks[std::size_t(i)] != 1) continue;
    for (int j = 0; j < row.sectors; ++j) {
      if (j == 0) {
        fail_address_ = row.start + 2;
        set_address(fail_address_);
      } else {
        advance_address(row.second);
        fail_address_ += row.second;
      }
      strobed_command(0x60);
      strobed_command(0x01);
      if (!poll_status(kLockSetPolls, 0xF9, 0x80, &port::Delays::dly1m)) {
        result = 1;
        break;
      }
    }
  }
  return result;
}

void FlashEngine::readprotop() {
  if (!usable() || !s().jedec()) return;
  FlashState& st = s();
  PowerScript down([&] { power_down({.wait_ms = 200, .vop = true}); });
  port().pins.setvcc(128);
  envcc();
  port().delays.waitms(200);
  jedec_command(0x90);
  data_bus_release();
  const std::uint32_t eighth = zone_().devend / 8 + 1;
  for (std::uint32_t i = 0; i < 8; ++i) {
    const std::uint32_t base = i * eighth;
    // Each eighth's protection cell: its byte address + 2, or its word address + 2.
    jedec_address(st.word_wide() ? base / 2 + 2 : base + 2);
    st.protect_marks[i] = read_cell() & 1;
  }
  derive_whole_mark(st.protect_marks, st.block_count());
  write_labels(st, LabelForm::Protect);
}

// --- identification and checks ---------------------------------------------------------

void FlashEngine::readid_once() {
  FlashState& st = s();
  PowerScript down([&] { power_down({.wait_ms = 200, .vop = true, .vhh = true}); });
  port().pins.setvcc(128);
  port().pins.setvop(121);
  port().pins.setvhh(kVhhLevel);
  envcc();
  port().delays.waitms(200);
  if (st.jedec()) {
    jedec_command(0x90);
    a9_vhh_on();
    jedec_address(0);
    data_bus_release();
    id_maker_ = read_cell();
    jedec_address(1);
    id_device_ = read_cell();
    a9_vhh_off();
  } else if (st.lockbit_mode == 1) {
    strobed_command(0x90);
    counter_reset();
    id_maker_ = read_cell();
    advance_address(1);
    id_device_ = read_cell();
  } else {
    id_maker_ = 0x55;
    id_device_ = 0xAA;
  }
}

void FlashEngine::readid() {
  if (usable()) readid_once();
}

namespace {
bool maker_known(std::uint16_t code) {
  const std::uint8_t m = std::uint8_t(code);
  return m == 0x01 || m == 0x04;
}
}  // namespace

int FlashEngine::id_check() {
  if (!usable()) return device::kRefused;
  FlashState& st = s();
  if (!st.jedec() || !st.check_id) return 0;
  st.wiring_pending = false;
  readid_once();
  if (maker_known(id_maker_)) return 0;
  if (st.type.kind == FlashKind::JedecBoot) {
    st.bus_wiring = st.bus_wiring == 1 ? 2 : 1;
    readid_once();
    if (maker_known(id_maker_)) return 0;
    st.bus_wiring = 1;
  }
  return kCheckFailed;
}

int FlashEngine::jumper_check() {
  if (!usable()) return device::kRefused;
  port().pins.setvcc(125);
  envcc();
  port().delays.waitms(200);
  const bool set = (port().lines.read_pins(kE3) & 0x04) != 0;
  const FlashKind kind = s().type.kind;
  const bool pass =
      kind == FlashKind::FlashFile || ((kind == FlashKind::BootBlock || kind == FlashKind::FlashFileJumper) && set);
  if (pass) return 0;
  power_down({});
  return kCheckFailed;
}

int FlashEngine::checks(bool with_jumper) {
  if (!usable()) return device::kRefused;
  FlashState& st = s();
  if (st.jedec()) {
    if (st.check_id) {
      if (id_check() != 0) return kCheckFailed;
    } else if (st.wiring_pending) {
      // The wiring is still to be found: one ID read in each wiring, kept where the
      // maker answers.
      st.wiring_pending = false;
      readid_once();
      if (!maker_known(id_maker_)) {
        st.bus_wiring = 2;
        readid_once();
        if (!maker_known(id_maker_)) st.bus_wiring = 1;
      }
    }
  }
  if (with_jumper && st.type.package == FlashPackage::Tsop40) return jumper_check();
  return 0;
}

}  // namespace flash
