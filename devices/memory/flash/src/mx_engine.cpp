/*
 * Works a 16-bit flash part over the adaptor's port lines: programming, reading, verifying, blank
 * check, compare, erase, group protection and identification. operate() picks the operation, which
 * checks usable(), hands its power-down steps to a PowerScript, powers up and then sends command,
 * address and data cycles built from the small bus helpers. Address and data share ports E0 and
 * E1, so an address has to be latched before data goes out or comes in. Buffer addresses and the
 * device address k count bytes, while the part is addressed in words, hence k / 2. Failing
 * operations return 1, and fail_address_ carries the place to the caller and the display.
 */
#include "flash/mx_engine.hpp"


#include "eprom_gang/gang_core.hpp"

namespace flash {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;
constexpr std::uint8_t kEA = 0xEA, kEB = 0xEB, kED = 0xED, kEE = 0xEE, kEF = 0xEF, kF2 = 0xF2;
// E2: the address latch's strobe, CE, WE, OE.
constexpr std::uint8_t kStrobe = 0x02, kCe = 0x10, kWe = 0x20, kOe = 0x40, kCeWe = kCe | kWe;
constexpr std::uint8_t kProtectLine = 0x40;  // E4, pin 39
constexpr std::uint8_t kA9 = 0x02;           // E3 and EB, pin 26
constexpr std::uint16_t kVcc = 125, kVccProtectionRead = 128, kVopId = 121;
constexpr int kProgressRow = 7, kProgressColumn = 72;
constexpr int kEsc = 1;
constexpr int kStatusPolls = 1000, kProtectAttempts = 25;
// Must stay a power of two: program_pages finds the start of a page by masking with kPageWords -
// 1.
constexpr std::uint32_t kPageWords = 64;
// Word addresses of the unlock writes. command() sends the same two addresses already split over
// E0, E1 and E3.
constexpr std::uint32_t kUnlock1 = 0x5555, kUnlock2 = 0x2AAA;

using eprom_gang::PowerScript;

}  // namespace

// The operations rely on this check before they use s() or st.blocks without testing them again.
bool MxEngine::usable() const {
  const FlashState* st = state_();
  return st && st->blocks && st->type.program_mode != ProgramMode::None;
}

int MxEngine::operate(device::Op op, const device::OpArgument& argument) {
  if (!usable()) return device::kRefused;
  const char key = char(device::argument_value<device::Key>(argument, 'Y'));
  switch (op) {
    case device::Op::Program: return progop(key);
    case device::Op::Read: return readop(key);
    case device::Op::Verify: return verifyop(key);
    case device::Op::Blank: return blankop();
    // Selector 1 erases all blocks and is also the fallback value; another selector erases just
    // the marked ones.
    case device::Op::Erase: return eraseop(device::argument_value<device::Selector>(argument, 1) == 1);
    case device::Op::Security: {
      const char k = char(device::argument_value<device::Selector>(argument, 'Y'));
      return k == 'N' || k == '3' || k == '4' ? unprotect(k) : protect(k);
    }
    default: return device::kNoOperation;
  }
}

// --- the adaptor's bus ------------------------------------------------------------------

void MxEngine::e2(std::uint8_t bits, bool high) { port().lines.drive({kE2, bits}, high); }

// The latch takes what stands on E0 and E1, which are then free for data. A8-A11 do not pass
// through it, so E3 has to hold them until the read or write cycle is over.
void MxEngine::address_strobe() {
  e2(kStrobe, false);
  e2(kStrobe, true);
}

// A0-A7 on E0, A12-A19 on E1 into the latch; A8-A11 straight from E3's low nibble.
void MxEngine::latch_address(std::uint32_t word) {
  auto& l = port().lines;
  l.load(kE0, std::uint8_t(word));
  // Word 12345h, for example, puts 45h on E0, 3 in the low nibble of E3 and 12h on E1. The nibble
  // is staged as a clear and then a set, so the upper bits of E3 are not part of the change.
  l.stage({kE3, 0x0F}, false);
  l.stage({kE3, std::uint8_t((word >> 8) & 0x0F)}, true);
  l.write({kE3, 0});
  l.load(kE1, std::uint8_t(((word >> 12) & 0x0F) | ((word >> 16) & 0x0F) << 4));
  address_strobe();
}

// Leaves A8-A11 as the last latch_address set them, so it suits only steps inside one 64-word
// page, where those lines do not change.
void MxEngine::latch_address_low(std::uint32_t word) {
  port().lines.load(kE0, std::uint8_t(word));
  port().lines.load(kE1, std::uint8_t(((word >> 12) & 0x0F) | ((word >> 16) & 0x0F) << 4));
  address_strobe();
}

// Needs the address latched beforehand, since the data replaces it on E0 and E1. The part takes
// the data when CE and WE rise, so the bytes are loaded while both are low.
void MxEngine::write_data(std::uint16_t value) {
  e2(kCeWe, false);
  port().lines.load(kE0, std::uint8_t(value));
  port().lines.load(kE1, std::uint8_t(value >> 8));
  e2(kCeWe, true);
}

std::uint16_t MxEngine::read_word() {
  auto& l = port().lines;
  // The part is about to drive these same pins, so the address or data left on them is replaced by
  // FFh before OE falls.
  l.load(kE0, 0xFF);
  l.load(kE1, 0xFF);
  e2(kCe, false);
  e2(kOe, false);
  const std::uint8_t low = l.read_pins(kE0);
  const std::uint8_t high = l.read_pins(kE1);
  e2(kOe, true);
  e2(kCe, true);
  return std::uint16_t(high << 8 | low);
}

// Sends AAh to 5555h, 55h to 2AAAh and then the code to 5555h. The first address splits into 55h
// on E0, 5 on E1 for A12-A15 and 5 on E3 for A8-A11. E3 is loaded whole here, not just its low
// nibble.
void MxEngine::command(std::uint8_t code) {
  auto& l = port().lines;
  const auto cycle = [&](std::uint8_t a_low, std::uint8_t a_high, std::uint8_t a_mid, std::uint8_t data) {
    l.load(kE0, a_low);
    l.load(kE1, a_high);
    l.load(kE3, a_mid);
    address_strobe();
    l.load(kE0, data);
    e2(kOe, true);
    e2(kCeWe, false);
    e2(kCeWe, true);
  };
  cycle(0x55, 0x05, 0x05, 0xAA);
  cycle(0xAA, 0x02, 0x0A, 0x55);
  cycle(0x55, 0x05, 0x05, code);
}

// Sends the status command anew for each reading, so a poll costs three write cycles and one read.
// The high byte of the word is dropped.
std::uint8_t MxEngine::read_status() {
  command(0x70);
  return std::uint8_t(read_word());
}

void MxEngine::unlock_cycles() {
  latch_address(kUnlock1);
  write_data(0xAA);
  latch_address(kUnlock2);
  write_data(0x55);
}

// Until (status AND mask) reads 80h; each failing poll followed by `wait` when given.
bool MxEngine::poll_status(int polls, std::uint8_t mask, bool wait_between) {
  const port::Delays::Step step(port().delays, "status poll");
  for (int i = 0; i < polls; ++i) {
    // With mask 90h, status 80h passes: bit 7 set, bit 4 clear. Status 90h does not pass and is
    // polled again until the count runs out, so an error bit shows up as a timeout.
    if ((read_status() & mask) == 0x80) return true;
    if (wait_between) port().delays.dly01m();
  }
  return false;
}

// The wait for the part's program time, before its status is polled.
void MxEngine::program_time() {
  const port::Delays::Step step(port().delays, "program time");
  port().delays.dly01m();
}

// --- power ------------------------------------------------------------------------------

void MxEngine::envcc() {
  port().lines.load(kEF, 0);
  port().lines.load(kED, 0x01);
  port().lines.load(kEE, 0x80);
  // CE and WE go high before the settling wait, so the part is not being written to while its
  // supply comes up.
  e2(kCeWe, true);
  address_strobe();
}

void MxEngine::disvcc() {
  port().lines.load(kED, 0);
  port().lines.load(kEE, 0);
}

void MxEngine::defio() {
  port().delays.waitms(200);
  initio();
}

void MxEngine::power_up() {
  const port::Delays::Step step(port().delays, "power-up");
  port().pins.setvcc(kVcc);
  envcc();
  port().delays.waitms(200);
}

void MxEngine::power_down() {
  const port::Delays::Step step(port().delays, "power-down");
  // Together with the wait in defio() this gives 200 ms before the supply is cut and another 200
  // ms before the port is set up again.
  port().delays.waitms(200);
  disvcc();
  port().pins.setvcc(0);
  defio();
}

// --- shared steps -----------------------------------------------------------------------

bool MxEngine::esc_poll() { return port().checks.chk_key() == kEsc; }

void MxEngine::show(int row, int column, const char* format, unsigned long value) {
  screen_.show_value(row, column, format, std::uint32_t(value));
}

// The low byte comes first: 34h at t and 12h at t + 1 give 1234h.
std::uint16_t MxEngine::buffer_word(std::uint32_t t) const {
  return std::uint16_t(buffer_.ReadBuffer(t) | buffer_.ReadBuffer(t + 1) << 8);
}

// Program and erase refuse a part with a protected group.
bool MxEngine::refuse_protected() {
  read_protection();
  if (protection_[0] != 1 && protection_[1] != 1) return false;
  screen_.show_text(21, 41, " Protect bit programed ! ");
  return true;
}

// --- program ----------------------------------------------------------------------------

int MxEngine::progop(char mode) {
  if (!usable()) return device::kRefused;
  const auto walk = walk_of(2, mode);
  if (!walk) return device::kNoOperation;
  if (wrong_adaptor) return 1;
  if (refuse_protected()) return 1;
  int result;
  {
    // The display step reads fail_address_, so both program routines set it on every way out,
    // success included.
    PowerScript down([&] {
      const port::Delays::Step step(port().delays, "power-down");
      show(kProgressRow, kProgressColumn, "%06lX", fail_address_ & 0xFFFFFF);
      port().lines.drive({kEA, 0x40}, false);
      port().lines.drive({kF2, 0x02}, false);
      port().delays.waitms(200);
      disvcc();
      port().pins.setvop(0);
      port().pins.setvcc(0);
      defio();
    });
    power_up();
    // Low for programming and erasing; group_pass drives the same line high.
    port().lines.drive({kE4, kProtectLine}, false);
    result = s().type.program_mode == ProgramMode::Page ? program_pages(*walk) : program_words(*walk);
  }
  return result;
}

int MxEngine::program_words(const Walk& walk) {
  const FlashZone z = zone_();
  std::uint32_t k = z.devstart;
  // t moves by the step of the chosen walk, but k always moves by one word, so the part is filled
  // without gaps even when the walk skips buffer bytes.
  for (std::uint32_t t = z.bufstart + walk.first; t <= z.bufend; t += walk.step, k += 2) {
    // True once per 512 device bytes, which keeps the display and the key check from slowing every
    // word.
    if ((k & 0x1FF) == 0) {
      show(kProgressRow, kProgressColumn, "%06lX", k & 0xFFFFFF);
      if (esc_poll()) {
        fail_address_ = k;
        return 1;
      }
    }
    const std::uint16_t d = buffer_word(t);
    command(0xA0);
    latch_address(k / 2);
    write_data(d);
    program_time();
    if (!poll_status(kStatusPolls, 0x90, false)) {
      fail_address_ = k;
      return 1;
    }
  }
  // On success this is the last byte programmed: four words from 0 leave k at 8 and show 000007.
  fail_address_ = k - 1;
  return 0;
}

// Page by page of 64 words. The words of each page come from the zone's walk (any
// mode, any buffer start); a page word outside the zone is written as FFFFh, which
// leaves the cell as it is.
int MxEngine::program_pages(const Walk& walk) {
  const FlashZone z = zone_();
  std::uint32_t t = z.bufstart + walk.first;
  std::uint32_t k = z.devstart;
  while (t <= z.bufend) {
    // Rounds the word address down to its page. With k = 20h the word is 10h and the page starts
    // at 0, so words 0 to 0Fh go out as FFFFh and buffer data begins at word 10h.
    const std::uint32_t page = (k / 2) & ~(kPageWords - 1);
    show(kProgressRow, kProgressColumn, "%06lX", k & 0xFFFFFF);
    if (esc_poll()) {
      fail_address_ = k;
      return 1;
    }
    command(0xA0);
    // Sets the full address of the first word, A8-A11 included; the following words rely on
    // latch_address_low.
    latch_address(page);
    for (std::uint32_t w = page; w < page + kPageWords; ++w) {
      e2(kCeWe, false);
      std::uint16_t d = 0xFFFF;
      // Each match uses up one buffer word and moves k on, so the next w matches in turn. Once t
      // passes bufend, the rest of the page is filled with FFFFh.
      if (w == k / 2 && t <= z.bufend) {
        d = buffer_word(t);
        t += walk.step;
        k += 2;
      }
      // The address of the following word, latched while WE is low: the part took
      // this word's address as WE fell.
      latch_address_low(w + 1);
      port().lines.load(kE0, std::uint8_t(d));
      port().lines.load(kE1, std::uint8_t(d >> 8));
      e2(kCeWe, true);
    }
    program_time();
    if (!poll_status(kStatusPolls, 0x90, false)) {
      // One status covers the whole page, so a failure is reported at the page's first byte rather
      // than at a word.
      fail_address_ = page * 2;
      return 1;
    }
  }
  fail_address_ = k - 1;
  return 0;
}

// --- read side --------------------------------------------------------------------------

int MxEngine::readop(char mode) { return read_walk(ReadWalk::Read, mode, nullptr); }
int MxEngine::verifyop(char mode) { return read_walk(ReadWalk::Verify, mode, nullptr); }
int MxEngine::blankop() { return read_walk(ReadWalk::Blank, 'Y', nullptr); }
int MxEngine::compareop(char mode, const std::function<bool(const Difference&)>& listed) {
  return read_walk(ReadWalk::Compare, mode, &listed);
}

// Common loop for the four read operations. A key stop, or the first wrong word in Verify or
// Blank, sets fail_address_ and returns 1. Compare goes on past differences while the callback
// returns true, and returns 1 at the end if there were any. listed may be null for the other
// kinds, as only Compare uses it.
int MxEngine::read_walk(ReadWalk kind, char mode, const std::function<bool(const Difference&)>* listed) {
  if (!usable()) return device::kRefused;
  const auto walk = walk_of(2, mode);
  if (!walk) return device::kNoOperation;
  if (wrong_adaptor) return 1;
  const FlashZone z = zone_();
  int result = 0;
  PowerScript down([&] {
    const port::Delays::Step step(port().delays, "power-down");
    if (kind != ReadWalk::Read) port().delays.waitms(200);
    disvcc();
    port().pins.setvcc(0);
    if (kind == ReadWalk::Blank) port().pins.setvop(0);
    defio();
  });
  power_up();
  std::uint32_t k = z.devstart;
  for (std::uint32_t t = z.bufstart + walk->first; t <= z.bufend; t += walk->step, k += 2) {
    if ((t & 0xFF) == 0 && esc_poll()) {
      fail_address_ = k;
      return 1;
    }
    latch_address(k / 2);
    const std::uint16_t v = read_word();
    const std::uint16_t b = buffer_word(t);
    switch (kind) {
      case ReadWalk::Read:
        buffer_.WriteToBuffer(std::uint8_t(v), t);
        buffer_.WriteToBuffer(std::uint8_t(v >> 8), t + 1);
        break;
      case ReadWalk::Verify:
      case ReadWalk::Blank:
        if (v != (kind == ReadWalk::Blank ? 0xFFFF : b)) {
          fail_address_ = k;
          return 1;
        }
        break;
      case ReadWalk::Compare:
        if (v == b) break;
        result = 1;
        // Both bytes of a differing word are reported, low byte first, even if just one differs. A
        // false from the first call skips the second and ends the walk.
        if (!(*listed)({k, std::uint8_t(v), t, std::uint8_t(b)}) ||
            !(*listed)({k + 1, std::uint8_t(v >> 8), t + 1, std::uint8_t(b >> 8)}))
          return 1;
        break;
    }
  }
  return result;
}

// Hands the part's words to the callback until it returns false or the zone ends. t only measures
// the length of the zone; the buffer is neither read nor written.
void MxEngine::dspmasop(const std::function<bool(std::uint32_t, std::uint16_t)>& shown) {
  if (!usable() || wrong_adaptor) return;
  const FlashZone z = zone_();
  PowerScript down([&] { power_down(); });
  power_up();
  std::uint32_t k = z.devstart;
  for (std::uint32_t t = z.bufstart; t <= z.bufend; t += 2, k += 2) {
    latch_address(k / 2);
    if (!shown(k, read_word())) break;
  }
}

// --- erase ------------------------------------------------------------------------------

int MxEngine::eraseop(bool all) {
  if (!usable()) return device::kRefused;
  if (wrong_adaptor) return 1;
  if (refuse_protected()) return 1;
  FlashState& st = s();
  int result = 0;
  {
    PowerScript down([&] {
      const port::Delays::Step step(port().delays, "power-down");
      // Has to go out before power_down(), while the part still has its supply.
      write_data(0xFF);
      power_down();
      port().delays.waitms(200);
    });
    power_up();
    port().lines.drive({kE4, kProtectLine}, false);
    for (int i = 0; i + 1 < st.block_count() && result == 0; ++i) {
      if (!all && st.erase_marks[std::size_t(i)] != 1) continue;
      const BlockEntry& row = st.blocks->rows[std::size_t(i)];
      std::uint32_t sa = 0;
      for (int j = 0; j < row.sectors; ++j) {
        // The previous address is passed back in, so the sectors of a block are taken in order,
        // starting from 0 for each block.
        sa = sector_address(row, st.type, j, sa);
        // Six write cycles in all: three from command(), two unlock cycles, then 30h at the
        // sector's address.
        command(0x80);
        unlock_cycles();
        latch_address(sa);
        write_data(0x30);
        // A sector erase takes 1.3 s typical: the 1000 polls are 10 ms apart.
        bool done = false;
        for (int p = 0; p < kStatusPolls && !done; ++p) {
          // Bit 7 must be set and bit 5 clear: 80h ends the wait, A0h does not.
          done = (read_status() & 0xA0) == 0x80;
          if (!done) port().delays.dly10m();
        }
        if (!done) {
          // This is the word address given to latch_address, not a byte address like those the
          // program routines store.
          fail_address_ = sa;
          result = 1;
          break;
        }
      }
    }
  }
  return result;
}

// --- protection -------------------------------------------------------------------------

int MxEngine::protect(char key) { return group_pass(key, true); }
int MxEngine::unprotect(char key) { return group_pass(key, false); }

// The key chooses the groups: 1 or 3 the top one, 2 or 4 the bottom one, Y or N both. The
// direction comes from protecting alone. A failure in the top group ends the pass before the
// bottom one is tried.
int MxEngine::group_pass(char key, bool protecting) {
  if (!usable()) return device::kRefused;
  if (wrong_adaptor) return 1;
  const char k = char(key >= 'a' && key <= 'z' ? key - 0x20 : key);
  const bool top = k == '1' || k == '3' || k == 'Y' || k == 'N';
  const bool bottom = k == '2' || k == '4' || k == 'Y' || k == 'N';
  if (!top && !bottom) return device::kNoOperation;
  int result = 0;
  {
    PowerScript down([&] {
      const port::Delays::Step step(port().delays, "power-down");
      port().delays.waitms(200);
      disvcc();
      port().pins.setvcc(0);
      defio();
      port().delays.waitms(200);
    });
    power_up();
    port().lines.drive({kE4, kProtectLine}, true);
    for (int g = 0; g < 2 && result == 0; ++g) {
      if (!(g == 0 ? top : bottom)) continue;
      const std::uint32_t group = kMxGroupAddress[std::size_t(g)];
      bool done = false;
      // A group that does not read back as wanted is pulsed again, up to 25 times. A part that
      // never turns ready ends the attempts at once.
      for (int attempt = 0; attempt < kProtectAttempts && !done; ++attempt) {
        command(0x60);
        unlock_cycles();
        latch_address(group);
        write_data(protecting ? 0x20 : 0x40);
        bool ready = false;
        for (int p = 0; p < kStatusPolls && !ready; ++p) {
          ready = (read_status() & 0x80) != 0;
          if (!ready) port().delays.dly01m();
        }
        if (!ready) break;
        command(0x90);
        latch_address(group + 2);
        const std::uint16_t v = read_word();
        // Protecting asks for the exact word 00C2h, while unprotecting looks at the low byte alone
        // and wants 0.
        done = protecting ? v == 0x00C2 : (v & 0xFF) == 0;
      }
      if (!done) {
        fail_address_ = group;
        result = 1;
      }
    }
  }
  return result;
}

// Leaves its result in protection_, index 0 for the top group and 1 for the bottom. It does its
// own power-up and power-down, with a supply setting different from the other operations.
void MxEngine::read_protection() {
  if (!usable()) return;
  PowerScript down([&] { power_down(); });
  port().pins.setvcc(kVccProtectionRead);
  envcc();
  {
    const port::Delays::Step step(port().delays, "power-up");
    port().delays.waitms(200);
  }
  command(0x90);
  port().lines.load(kE0, 0xFF);
  port().lines.load(kE1, 0xFF);
  for (std::size_t g = 0; g < 2; ++g) {
    latch_address(kMxGroupAddress[g] + 2);
    const int v = read_word() & 0xC2;
    // Only a full C2h becomes 1. The mask has bit 0 clear, so a partial pattern such as 80h stays
    // as it is and cannot be mistaken for 1.
    protection_[g] = v == 0xC2 ? 1 : v;
  }
}

// --- identification ---------------------------------------------------------------------

void MxEngine::readid() {
  if (!usable()) return;
  PowerScript down([&] {
    const port::Delays::Step step(port().delays, "power-down");
    // Vop is switched off before power_down() takes away VCC, the reverse of the order in which
    // they came on.
    port().pins.setvop(0);
    power_down();
  });
  port().pins.setvcc(kVcc);
  port().pins.setvop(kVopId);
  envcc();
  {
    const port::Delays::Step step(port().delays, "power-up");
    port().delays.waitms(200);
  }
  command(0x90);
  port().lines.drive({kE3, kA9}, true);
  port().lines.drive({kEB, kA9}, true);
  latch_address(0);
  id_maker_ = read_word();
  latch_address(1);
  id_device_ = read_word();
  port().delays.waitms(200);
  port().lines.drive({kE3, kA9}, false);
  port().lines.drive({kEB, kA9}, false);
}

// Reads the identification a second time if the first maker word is not known. The whole 16-bit
// word must match, so 01C2h would fail; id_device_ is read but plays no part in the result.
int MxEngine::id_check() {
  if (!usable()) return device::kRefused;
  const auto known = [this] { return id_maker_ == 0x0001 || id_maker_ == 0x00C2; };
  readid();
  if (known()) return 0;
  readid();
  return known() ? 0 : kCheckFailed;
}

}  // namespace flash
