#include "memory_card/engine.hpp"

#include <algorithm>

namespace memory_card {
namespace {

constexpr int kReadCardVcc = 81, kFiveVolts = 50;
constexpr int kProgramTries = 25, kStatusReads = 100, kFiveVoltReads = 1000;
constexpr int kPollRounds = 50000, kPollReads = 20;
constexpr int kErasePulses = 3000, kSectorRepeats = 20, kBlockReads = 6000, kScanErases = 768;
constexpr std::uint32_t kChipSpan = 0x400000;  // the 5 V flash's chip erase covers 4 MB

std::uint16_t buffer_word(const console::Buffer& b, std::uint32_t a) {
  return std::uint16_t(b.ReadBuffer(a) | b.ReadBuffer(a + 1) << 8);
}

// The error addresses of a word whose compare bits say which byte differed.
CardResult word_error(std::uint8_t differs, std::uint32_t a, std::uint32_t d) {
  if (differs & kLowDiffers) return {kError, a, d};
  return {kError, a + 1, d + 1};
}

CardResult refused(const char* why) { return {kRefused, 0, 0, why}; }

}  // namespace

// The zone as walked: buffer addresses first..last (within the buffer and the card),
// device addresses from devstart.
struct CardEngine::Walk {
  std::uint32_t first = 0, last = 0, devstart = 0;
};

namespace {

std::optional<std::uint32_t> last_of(const CardZone& z, std::uint64_t buffer_bytes) {
  if (z.bufstart > z.bufend || z.devstart > z.devend || z.bufstart >= buffer_bytes) return std::nullopt;
  std::uint64_t last = std::min<std::uint64_t>(z.bufend, buffer_bytes - 1);
  last = std::min<std::uint64_t>(last, std::uint64_t(z.bufstart) + (z.devend - z.devstart));
  return std::uint32_t(last);
}

}  // namespace

bool CardEngine::esc() {
  port_.checks.key_flag = 0;
  return port_.checks.chk_key() != 0;
}

void CardEngine::show(std::uint32_t value, const char* format, int column) {
  if (screen_.show) screen_.show(8, column, format, value);
}

void CardEngine::power_up_read(int card_vcc, int vcc) {
  const port::Delays::Step step(port_.delays, "power-up");
  adaptor_.setvcc(vcc);
  adaptor_.envcc();
  adaptor_.waitms(200);
  adaptor_.setvhh(card_vcc);
  adaptor_.card_vcc_on();
  adaptor_.waitms(200);
}

// Card VCC off before the adaptor's supply, every level back to 0, the latches idle.
void CardEngine::power_down() {
  const port::Delays::Step step(port_.delays, "power-down");
  adaptor_.card_vcc_off();
  adaptor_.waitms(200);
  adaptor_.disvcc();
  adaptor_.waitms(200);
  adaptor_.setvhh(0);
  adaptor_.waitms(200);
  adaptor_.setvcc(0);
  adaptor_.waitms(200);
  adaptor_.initio();
}

// Read switches the adaptor's supply off ahead of the card's.
void CardEngine::power_down_read() {
  const port::Delays::Step step(port_.delays, "power-down");
  adaptor_.disvcc();
  adaptor_.card_vcc_off();
  adaptor_.waitms(200);
  adaptor_.waitms(200);
  adaptor_.setvhh(0);
  adaptor_.waitms(200);
  adaptor_.setvcc(0);
  adaptor_.waitms(200);
  adaptor_.initio();
}

void CardEngine::vpp_on(int code) {
  const port::Delays::Step step(port_.delays, "Vpp on");
  adaptor_.setvop(code);
  adaptor_.card_vpp_on();
  adaptor_.waitms(200);
}

void CardEngine::vpp_off() {
  const port::Delays::Step step(port_.delays, "Vpp off");
  adaptor_.card_vpp_off();
  adaptor_.setvop(0);
  adaptor_.waitms(200);
}

// The operation start of the main memory: counter at 0, common memory selected.
void CardEngine::start(const CardRow& row, bool reading) {
  adaptor_.clear(0xE2, 0x80);
  adaptor_.e4b2_e3b3_write(12);
  const CardKind k = row.card_kind();
  if (k == CardKind::BlockFlash || k == CardKind::ScanFlash || k == CardKind::FiveVoltFlash) adaptor_.clear(0xE3, 0x10);
  if (reading)
    adaptor_.clear(0xE4, 0x01);
  else
    adaptor_.set(0xE4, 0x01);
  adaptor_.reset_counter();
  adaptor_.select_common();
}

// The zone walk every word routine shares, the counter standing on devstart: a first
// odd byte alone (its high half), words at the even device addresses (one clock per
// address), a last even byte alone (its low half). `stop` is asked at each even
// address and ends the walk as stopped; a result from `handle` ends it as that result.
// `reached`: the buffer address the walk ended at.
CardResult CardEngine::zone_walk(const Walk& w, const std::function<bool(std::uint32_t a, std::uint32_t d)>& stop,
                                 const std::function<std::optional<CardResult>(Piece, std::uint32_t a, std::uint32_t d)>& handle,
                                 std::uint32_t& reached) {
  std::uint32_t a = w.first, d = w.devstart;
  reached = a;
  if (d & 1) {
    if (const auto r = handle(Piece::FirstHigh, a, d)) return *r;
    if (a == w.last) return {};
    adaptor_.clock();
    ++a;
    ++d;
  } else if (a == w.last) {
    return handle(Piece::LastLow, a, d).value_or(CardResult{});
  }
  for (; a < w.last; ++a, ++d) {
    reached = a;
    if ((d & 1) == 0) {
      if (stop(a, d)) return {kStopped, a, d};
      if (const auto r = handle(Piece::Word, a, d)) return *r;
    }
    adaptor_.clock();
  }
  reached = a;
  if ((d & 1) == 0)
    if (const auto r = handle(Piece::LastLow, a, d)) return *r;
  return {};
}

// Blank check (no buffer) and verify.
CardResult CardEngine::check(const CardRow& row, const CardZone& zone, const console::Buffer* buffer) {
  const std::optional<std::uint32_t> last = last_of(zone, buffer ? buffer->BufferLength() : std::uint64_t(1) << 32);
  if (!last) return refused("The zone lies outside buffer or card");
  power_up_read(kReadCardVcc);
  start(row, false);
  adaptor_.clear(0xE2, 0x40);
  adaptor_.clocks(zone.devstart);
  adaptor_.load_word(0xFFFF);  // the blank check's expected word for the whole walk
  const std::uint32_t shown_a = buffer ? 1 : 0;  // the blank check names the device address only
  std::uint32_t reached = 0;
  const CardResult r = zone_walk(
      {zone.bufstart, *last, zone.devstart}, [this](std::uint32_t, std::uint32_t d) { return (d & 0xFF) == 0 && esc(); },
      [&](Piece piece, std::uint32_t a, std::uint32_t d) -> std::optional<CardResult> {
        const std::uint8_t bit = piece == Piece::FirstHigh ? kHighDiffers : piece == Piece::LastLow ? kLowDiffers : 0xFF;
        if (buffer) {
          if (piece == Piece::FirstHigh) adaptor_.load_word(std::uint16_t(buffer->ReadBuffer(a) << 8));
          if (piece == Piece::Word) adaptor_.load_word(buffer_word(*buffer, a));
          if (piece == Piece::LastLow) adaptor_.load_word(buffer->ReadBuffer(a));
        }
        const std::uint8_t differs = adaptor_.compare() & bit;
        if (!differs) return std::nullopt;
        if (piece != Piece::Word) return CardResult{kError, a * shown_a, d};
        CardResult e = word_error(differs, a, d);
        e.buffer_address *= shown_a;
        return e;
      },
      reached);
  adaptor_.idle_phase();
  power_down();
  return r;
}

CardResult CardEngine::blank(const CardRow& row, const CardZone& zone) { return check(row, zone, nullptr); }

CardResult CardEngine::verify(const CardRow& row, const CardZone& zone, const console::Buffer& buffer) {
  return check(row, zone, &buffer);
}

CardResult CardEngine::read(const CardRow& row, const CardZone& zone, console::Buffer& buffer) {
  const std::optional<std::uint32_t> last = last_of(zone, buffer.BufferLength());
  if (!last) return refused("The zone lies outside buffer or card");
  power_up_read(kReadCardVcc, 126);
  start(row, true);
  adaptor_.set(0xE2, 0x40);
  adaptor_.clocks(zone.devstart);
  std::uint32_t reached = 0;
  const CardResult r = zone_walk(
      {zone.bufstart, *last, zone.devstart}, [this](std::uint32_t, std::uint32_t d) { return (d & 0xFF) == 0 && esc(); },
      [&](Piece piece, std::uint32_t a, std::uint32_t) -> std::optional<CardResult> {
        const std::uint16_t w = adaptor_.read_word();
        if (piece != Piece::FirstHigh) buffer.WriteToBuffer(std::uint8_t(w), a);
        if (piece == Piece::FirstHigh) buffer.WriteToBuffer(std::uint8_t(w >> 8), a);
        if (piece == Piece::Word) buffer.WriteToBuffer(std::uint8_t(w >> 8), a + 1);
        return std::nullopt;
      },
      reached);
  adaptor_.idle_phase();
  power_down_read();
  return r;
}

CompareEnd CardEngine::compare(const CardRow& row, const CardZone& zone, const console::Buffer& buffer,
                               const std::function<bool(const CardDifference&)>& listed) {
  CompareEnd end;
  const std::optional<std::uint32_t> last = last_of(zone, buffer.BufferLength());
  if (!last) return end;
  power_up_read(kReadCardVcc);
  start(row, true);
  adaptor_.clocks(zone.devstart);
  std::uint32_t d = zone.devstart;
  for (std::uint32_t a = zone.bufstart;; ++a, ++d) {
    if ((a & 0xFF) == 0 && esc()) {
      end.stopped = true;
      break;
    }
    const std::uint8_t expected = buffer.ReadBuffer(a);
    const std::uint16_t w = adaptor_.read_word();
    const std::uint8_t card = std::uint8_t(d & 1 ? w >> 8 : w);
    if (card != expected) {
      end.listed = true;
      if (!listed({a, expected, d, card})) {
        end.stopped = true;
        break;
      }
    }
    adaptor_.clock();
    if (a == *last) break;
  }
  adaptor_.idle_phase();
  power_down();
  return end;
}

void CardEngine::display(const CardRow& row, const CardZone& zone,
                         const std::function<bool(std::uint32_t, const int (&)[16])>& line) {
  if (zone.devstart > zone.devend || zone.bufstart > zone.bufend) return;
  const std::uint32_t span = std::min(zone.devend - zone.devstart, zone.bufend - zone.bufstart);
  const std::uint64_t lines = span / 16 + 1;
  const std::uint64_t shown_last = std::uint64_t(zone.devstart) + (zone.bufend - zone.bufstart);
  power_up_read(kReadCardVcc);
  start(row, true);
  adaptor_.set(0xE2, 0x44);
  adaptor_.clocks(zone.devstart);
  std::uint64_t d = zone.devstart;
  std::uint16_t word = 0xFFFF;
  for (std::uint64_t n = 0; n < lines; ++n) {
    const std::uint32_t address = std::uint32_t(d);
    int bytes[16];
    for (int k = 0; k < 16; ++k, ++d) {
      if ((d & 1) == 0 || k == 0) {
        adaptor_.clear(0xE2, 0x04);
        word = adaptor_.read_latched_word();
        adaptor_.set(0xE2, 0x04);
      }
      const std::uint8_t b = std::uint8_t(d & 1 ? word >> 8 : word);
      bytes[k] = d <= shown_last ? b : -1;
      adaptor_.clock();
    }
    if (!line(address, bytes)) break;
  }
  // The levels go without the waits.
  adaptor_.idle_phase();
  adaptor_.release_memory();
  adaptor_.card_vcc_off();
  adaptor_.disvcc();
  adaptor_.setvhh(0);
  adaptor_.setvcc(0);
  adaptor_.initio();
}

// The word walk of SRAM, pulse, program-verify, embedded and 5 V programming: `unit`
// programs a word and returns the comparator's differ bits within `check`; the halves
// of a byte that is not in the zone come from the card (or FFh for the 5 V flash).
CardResult CardEngine::word_walk(const CardRow& row, const Walk& w, const console::Buffer& buffer) {
  const CardKind kind = row.card_kind();
  const bool five_volt = kind == CardKind::FiveVoltFlash;
  const CardSubKind sub = row.sub_kind;
  const bool embedded = sub == CardSubKind::SectorErase || sub == CardSubKind::Embedded;
  const std::optional<port::DelayId> pulse = pulse_delay(row.pulse_index);
  const int max_pulses = sub == CardSubKind::Plain ? 1 : kProgramTries;
  const auto pulse_once = [&] {
    adaptor_.strobe_low();
    const port::Delays::Step step(port_.delays, "program pulse");
    port_.delays.run(*pulse);
    adaptor_.strobe_high();
  };
  // The byte poll of the 5 V flash: rounds of compare reads until the byte's bit clears.
  const auto unit = [&](std::uint16_t word, std::uint8_t check, bool single_byte) -> std::uint8_t {
    switch (kind) {
      case CardKind::Sram:
        adaptor_.write_word(word);
        return adaptor_.compare() & check;
      case CardKind::OtpRom:
      case CardKind::Eprom: {
        std::uint8_t differs = check;
        int n = 0;
        while (n < max_pulses && differs) {
          ++n;
          adaptor_.load_word(word);
          pulse_once();
          differs = adaptor_.compare() & check;
        }
        if (differs) return differs;
        adaptor_.load_word(word);
        for (int extra = 0; extra < n - 2; ++extra) pulse_once();
        return 0;
      }
      case CardKind::Flash:
        if (embedded) {
          adaptor_.command(0x50);
          adaptor_.write_word(word);
          adaptor_.read_phase();
          std::uint8_t differs = check;
          for (int n = 0; n < kProgramTries && differs; ++n) differs = adaptor_.compare_read() & check;
          adaptor_.idle_phase();
          return differs;
        } else {
          std::uint8_t differs = check;
          for (int n = 0; n < kProgramTries && differs; ++n) {
            adaptor_.command(0x40);
            adaptor_.write_word(word);
            adaptor_.command(0xC0);
            adaptor_.load_word(word);
            differs = adaptor_.compare() & check;
          }
          return differs;
        }
      case CardKind::FiveVoltFlash: {
        const auto sequence = [&] {
          adaptor_.read_phase();
          adaptor_.idle_phase();
          adaptor_.command(0xAA);
          adaptor_.command(0x55);
          adaptor_.command(0xA0);
          adaptor_.write_word(word);
        };
        if (single_byte) {
          sequence();
          adaptor_.release_memory();
          adaptor_.load_word(word);
          adaptor_.select_common();
          return poll_byte(check == kHighDiffers, 0) ? 0 : check;
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
          sequence();
          std::uint8_t differs = check;
          for (int n = 0; n < kFiveVoltReads && differs; ++n) differs = adaptor_.compare() & check;
          if (!differs) return 0;
        }
        return check;
      }
      default: return check;
    }
  };

  adaptor_.clocks(w.devstart);
  if (kind == CardKind::Flash && !embedded) adaptor_.command(0xC0);
  const std::uint16_t card = adaptor_.read_word();
  const std::uint16_t other_low = five_volt ? 0x00FF : card & 0x00FF;
  const std::uint16_t other_high = five_volt ? 0xFF00 : card & 0xFF00;
  const bool pv = kind == CardKind::Flash && !embedded;
  std::uint32_t reached = w.first;
  const CardResult r = zone_walk(
      w,
      [&](std::uint32_t a, std::uint32_t d) {
        if (five_volt ? (d & 0x1FF) != 0 : (d & 0xFF) != 0) return false;
        show(five_volt ? d : a);
        return esc();
      },
      [&](Piece piece, std::uint32_t a, std::uint32_t d) -> std::optional<CardResult> {
        if (piece == Piece::Word) {
          if (const std::uint8_t differs = unit(buffer_word(buffer, a), kLowDiffers | kHighDiffers, false))
            return word_error(differs, a, d);
          return std::nullopt;
        }
        std::uint16_t word = 0;
        if (piece == Piece::FirstHigh) {
          word = std::uint16_t(buffer.ReadBuffer(a) << 8 | other_low);
        } else {
          // A last byte after words reads its word again; a single byte has the one read at the start.
          std::uint16_t high = other_high;
          if (a != w.first && !five_volt) {
            if (pv) adaptor_.command(0xC0);
            high = adaptor_.read_word() & 0xFF00;
          }
          word = std::uint16_t(high | buffer.ReadBuffer(a));
        }
        if (unit(word, piece == Piece::FirstHigh ? kHighDiffers : kLowDiffers, true)) return CardResult{kError, a, d};
        return std::nullopt;
      },
      reached);
  show(reached);
  return r;
}

// Whole words only: an odd start is taken one lower, so the word holding the first byte
// is programmed with the buffer byte below it.
CardResult CardEngine::status_program(const CardRow&, const Walk& w, const console::Buffer& buffer) {
  adaptor_.clocks(w.devstart);
  std::uint32_t a = w.first & ~1u;
  std::uint32_t d = w.devstart & ~1u;
  CardResult r;
  for (; a <= w.last; a += 2, d += 2) {
    if ((d & 0xFF) == 0) {
      show(a);
      if (esc()) {
        r = {kStopped, a, d};
        break;
      }
    }
    const std::uint16_t word = buffer_word(buffer, a);
    adaptor_.command(0x40);
    adaptor_.write_word(word);
    for (int n = 0; n < kStatusReads; ++n) {
      adaptor_.command(0x70);
      adaptor_.clear(0xE4, 0x01);
      adaptor_.read_phase();
      adaptor_.select_common();
      const std::uint16_t status = adaptor_.read_latched_word();
      adaptor_.release_memory();
      adaptor_.set(0xE4, 0x01);
      adaptor_.idle_phase();
      if ((status & 0xF8F8) == 0x8080) break;
    }
    adaptor_.select_common();
    adaptor_.command(0xFF);
    adaptor_.load_word(word);
    if (const std::uint8_t differs = adaptor_.compare()) {
      r = word_error(differs, a, d);
      break;
    }
    // The counter stands on the word's even address when the start was odd: one clock less.
    adaptor_.clocks(d == (w.devstart & ~1u) && (w.devstart & 1) ? 1 : 2);
  }
  show(std::min(a, w.last));
  adaptor_.release_memory();
  return r;
}

CardResult CardEngine::page_program(const CardRow& row, const CardZone&, const Walk& w, const console::Buffer& buffer,
                                    int top_row) {
  CardResult r;
  std::uint32_t reached = w.first;
  for (int pass = 0; pass < 2 && r.code == kDone; ++pass) {
    power_up_read(row.vcp_code());
    vpp_on(row.vpp_code());
    adaptor_.clear(0xE2, 0x80);
    adaptor_.e4b2_e3b3_write(12);
    adaptor_.set(0xE4, 0x01);
    adaptor_.reset_counter();
    adaptor_.set(0xE2, 0x02);
    adaptor_.set(0xE2, 0x04);
    adaptor_.set(0xE2, 0x40);
    adaptor_.select_attribute();
    show(w.first);
    adaptor_.clocks(std::uint64_t(w.devstart) + pass);
    adaptor_.clear(0xE2, 0x40);
    adaptor_.clear(0xE4, 0x80);
    // Four bytes two addresses apart, then one pulse; a byte past the zone is sent as
    // FFh, which programs nothing.
    for (std::uint64_t f = std::uint64_t(w.first) + pass; f <= w.last; f += 8) {
      if ((f & 0x0F) == std::uint64_t(pass)) {
        show(std::uint32_t(f));
        if (esc()) {
          r = {kStopped, std::uint32_t(f), std::uint32_t(w.devstart + (f - w.first))};
          break;
        }
      }
      for (int k = 0; k < 4; ++k) {
        const std::uint64_t at = f + 2 * std::uint64_t(k);
        adaptor_.load(0xE0, at <= w.last ? buffer.ReadBuffer(std::uint32_t(at)) : 0xFF);
        adaptor_.load(0xE1, 0xFF);
        adaptor_.clear(0xE2, 0x04);
        adaptor_.set(0xE2, 0x04);
        if (k < 3) adaptor_.clocks(2);
      }
      adaptor_.load_word(0xFFFF);
      adaptor_.strobe_low();
      port_.delays.dly02m();
      port_.delays.dly01m();
      adaptor_.strobe_high();
      adaptor_.clocks(2);
      reached = std::uint32_t(std::min<std::uint64_t>(f + 8, w.last + 1));
    }
    vpp_off();
    adaptor_.initio();
  }
  show(reached > w.first + 1 ? reached - 2 : w.first);
  if (r.code == kDone) {
    if (screen_.text) {
      screen_.text(top_row + 2, 40, "Programming now... ", false);
      screen_.text(top_row + 3, 40, "Program Completed.", false);
      screen_.text(top_row + 4, 40, "Verifying now... ", true);
    }
    CardZone zone{w.first, w.last, w.devstart, w.devstart + (w.last - w.first)};
    r = check(row, zone, &buffer);
    if (screen_.text) {
      screen_.text(top_row + 3, 40, "                  ", false);
      screen_.text(top_row + 4, 40, "                  ", false);
    }
  }
  return r;
}

CardResult CardEngine::program(const CardRow& row, const CardZone& zone, const console::Buffer& buffer, int top_row) {
  const CardKind kind = row.card_kind();
  if (row.read_only() || kind == CardKind::Eeprom) return refused("The card is read only");
  const bool pulsed = kind == CardKind::Eprom || (kind == CardKind::OtpRom && row.sub_kind != CardSubKind::PageProgram);
  if (pulsed && !pulse_delay(row.pulse_index)) return refused("Pulse index above the pulse table");
  const std::optional<std::uint32_t> last = last_of(zone, buffer.BufferLength());
  if (!last) return refused("The zone lies outside buffer or card");
  const Walk w{zone.bufstart, *last, zone.devstart};
  if (kind == CardKind::OtpRom && row.sub_kind == CardSubKind::PageProgram) {
    power_up_read(kReadCardVcc);
    if (protect_test(row)) {
      power_down();
      return {kWriteProtected};
    }
    adaptor_.initio();
    CardResult r = page_program(row, zone, w, buffer, top_row);
    vpp_off();
    adaptor_.idle_phase();
    adaptor_.release_memory();
    power_down();
    return r;
  }
  const bool five_volt = kind == CardKind::FiveVoltFlash;
  if (five_volt) {
    adaptor_.setvop(kFiveVolts);
    adaptor_.card_vpp_on();
  }
  power_up_read(five_volt ? row.vcp_code() : kReadCardVcc);
  CardResult r;
  if (protect_test(row)) {
    r = {kWriteProtected};
  } else {
    start(row, false);
    if (five_volt) adaptor_.set(0xE4, 0x02);
    show(zone.bufstart);
    const bool vpp = kind != CardKind::Sram && !five_volt;
    if (pulsed) adaptor_.setvhh(row.vcp_code());
    if (vpp) vpp_on(row.vpp_code());
    if (kind == CardKind::Flash) adaptor_.command(0x00);
    if (five_volt) adaptor_.command(0xF0);
    if (kind == CardKind::BlockFlash || kind == CardKind::ScanFlash)
      r = status_program(row, w, buffer);
    else
      r = word_walk(row, w, buffer);
    if (five_volt) adaptor_.command(0xF0);
    if (vpp || five_volt) vpp_off();
    adaptor_.idle_phase();
    if (kind == CardKind::Sram) adaptor_.release_memory();
  }
  power_down();
  return r;
}

// The 5 V flash's poll of one byte for `expected`'s bits (FFh after an erase, the data
// after a program): rounds of compare reads, 0.1 ms after each round that still differs.
bool CardEngine::poll_byte(bool high, std::uint8_t) {
  const std::uint8_t bit = high ? kHighDiffers : kLowDiffers;
  for (int round = 0; round < kPollRounds; ++round) {
    std::uint8_t differs = bit;
    for (int n = 0; n < kPollReads; ++n) differs = adaptor_.compare() & bit;
    if (!differs) return true;
    port_.delays.dly01m();
  }
  return false;
}

// An erase's close: the read command, VPP off, idle, the memory released.
void CardEngine::erase_end(std::uint8_t read_command) {
  adaptor_.command(read_command);
  vpp_off();
  adaptor_.idle_phase();
  adaptor_.release_memory();
}

CardResult CardEngine::bulk_erase(const CardRow& row) {
  const std::uint32_t end = row.size() - 1;
  start(row, false);
  vpp_on(row.vpp_code());
  adaptor_.command(0x00);
  CardResult r;
  show(0, "%05lX");
  std::uint32_t d = 0;
  // Every word to 0 first, so the erase starts from an even charge.
  for (; d < end; ++d) {
    if ((d & 1) == 0) {
      if ((d & 0xFF) == 0) {
        show(d);
        if (esc()) {
          r = {kStopped, 0, d};
          break;
        }
      }
      std::uint8_t differs = kLowDiffers | kHighDiffers;
      for (int n = 0; n < kProgramTries && differs; ++n) {
        adaptor_.command(0x40);
        adaptor_.write_word(0x0000);
        adaptor_.command(0xC0);
        adaptor_.load_word(0x0000);
        differs = adaptor_.compare();
      }
      if (differs) {
        r = {kError, 0, differs & kLowDiffers ? d : d + 1};
        break;
      }
    }
    adaptor_.clock();
  }
  show(d);
  adaptor_.command(0x00);
  std::uint32_t k = 0;
  if (r.code == kDone) {
    adaptor_.set(0xE4, 0x01);
    adaptor_.reset_counter();
    adaptor_.select_common();
    vpp_on(row.vpp_code());
    const auto erase_pulse = [&] {
      adaptor_.command(0x20);
      adaptor_.command(0x20);
      port_.delays.dly10m();
    };
    erase_pulse();
    int pulses = 1;
    for (; k <= end; k += 2) {
      if ((k & 0xFF) == 0) {
        show(k);
        if (esc()) {
          r = {kStopped, 0, k};
          break;
        }
      }
      for (;;) {
        adaptor_.command(0xA0);
        adaptor_.load_word(0xFFFF);
        const std::uint8_t differs = adaptor_.compare();
        if (!differs) break;
        if (pulses >= kErasePulses) {
          r = {kError, 0, differs & kLowDiffers ? k : k + 1};
          break;
        }
        erase_pulse();
        ++pulses;
      }
      if (r.code != kDone) break;
      adaptor_.clocks(2);
    }
    show(r.code == kDone ? k - 1 : k);
  }
  erase_end(0x00);
  return r;
}

// From card address 0 whatever the zone: sector after sector to the card's end.
CardResult CardEngine::sector_erase(const CardRow& row) {
  const std::uint32_t limit = row.sector_index < kSectorLimits.size() ? kSectorLimits[row.sector_index] : 0;
  if (limit == 0) return refused("The type has no sector size");
  const std::uint32_t sectors = (row.size() - 1) / limit;
  adaptor_.clear(0xE2, 0x80);
  adaptor_.e4b2_e3b3_write(12);
  adaptor_.command(0x00);
  CardResult r;
  show(0, "%05lX");
  show(0, "%06lX", 72);
  adaptor_.set(0xE4, 0x01);
  adaptor_.reset_counter();
  adaptor_.select_common();
  adaptor_.idle_phase();
  vpp_on(row.vpp_code());
  std::uint32_t d = 0;
  for (std::uint32_t s = 0; s < sectors && r.code == kDone; ++s) {
    adaptor_.command(0x30);
    adaptor_.command(0x30);
    port_.delays.waitms(5000);
    int repeats = 0;
    for (std::uint32_t offset = 0; offset <= limit; offset += 2, d += 2) {
      if ((d & 0xFF) == 0) {
        show(d, "%06lX", 72);
        if (esc()) {
          r = {kStopped, 0, d};
          break;
        }
      }
      for (;;) {
        adaptor_.load_word(0xFFFF);
        const std::uint8_t differs = adaptor_.compare();
        if (!differs) break;
        if (repeats >= kSectorRepeats) {
          r = {kError, 0, differs & kLowDiffers ? d : d + 1};
          break;
        }
        ++repeats;
        adaptor_.command(0x30);
        adaptor_.command(0x30);
        port_.delays.waitms(4000);
      }
      if (r.code != kDone) break;
      adaptor_.clocks(2);
    }
  }
  show(r.code == kDone && d ? d - 1 : d, "%06lX", 72);
  if (screen_.text) screen_.text(13, 40, "Eraseing now... ", false);
  erase_end(0x00);
  return r;
}

// The row's block table; a table that does not cover the card, or has no blocks, is
// refused rather than reported as erased.
CardResult CardEngine::block_erase(const CardRow& row) {
  const std::uint64_t covered = std::uint64_t(row.block_count) * row.block_size;
  if (row.block_count == 0 || row.block_size == 0) return refused("The type has no erase blocks");
  if (covered > row.size()) return refused("The erase blocks run past the card");
  start(row, false);
  adaptor_.idle_phase();
  vpp_on(row.vpp_code());
  CardResult r;
  std::uint64_t sum = 0;
  for (std::uint32_t b = 0; b < row.block_count; ++b) {
    show(std::uint32_t(sum));
    if (esc()) {
      r = {kStopped, 0, std::uint32_t(sum)};
      break;
    }
    adaptor_.command(0x20);
    adaptor_.command(0xD0);
    port_.delays.waitms(800);
    bool ready = false;
    for (int n = 0; n < kBlockReads && !ready; ++n) {
      adaptor_.command(0x70);
      adaptor_.clear(0xE4, 0x01);
      adaptor_.read_phase();
      const std::uint16_t status = adaptor_.read_latched_word();
      adaptor_.set(0xE4, 0x01);
      adaptor_.idle_phase();
      ready = (status & 0xF8F8) == 0x8080;
      if (!ready) port_.delays.dly1m();
    }
    sum += row.block_size;
    if (!ready) {
      r = {kError, 0, std::uint32_t(sum - 1)};
      break;
    }
    adaptor_.clocks(row.block_size);
  }
  show(std::uint32_t(sum - 1));
  adaptor_.command(0xFF);
  adaptor_.idle_phase();
  adaptor_.release_memory();
  vpp_off();
  return r;
}

// Every word to the card's end; a word that is not blank has its block erased.
CardResult CardEngine::scan_erase(const CardRow& row) {
  const std::uint32_t end = row.size() - 1;
  start(row, false);
  vpp_on(row.vpp_code());
  CardResult r;
  show(0);
  adaptor_.command(0xFF);
  adaptor_.reset_counter();
  vpp_on(row.vpp_code());
  std::uint32_t d = 0;
  for (; d <= end; d += 2) {
    if ((d & 0xFF) == 0) {
      show(d);
      if (esc()) {
        r = {kStopped, 0, d};
        break;
      }
    }
    int erases = 0;
    while (adaptor_.read_word() != 0xFFFF) {
      if (erases >= kScanErases) {
        r = {kError, 0, d};
        break;
      }
      ++erases;
      adaptor_.command(0x20);
      adaptor_.command(0xD0);
      adaptor_.command(0x70);
      adaptor_.read_phase();
      adaptor_.idle_phase();
      port_.delays.waitms(200);
      adaptor_.command(0x50);
      adaptor_.command(0xFF);
    }
    if (r.code != kDone) break;
    adaptor_.command(0xFF);
    adaptor_.clocks(2);
  }
  show(r.code == kDone ? d - 1 : d);
  erase_end(0xFF);
  return r;
}

// One chip erase at each 4 MB boundary, polled for FFh, to the card's end.
CardResult CardEngine::chip_erase(const CardRow& row) {
  const std::uint32_t end = row.size() - 1;
  adaptor_.clear(0xE3, 0x10);
  adaptor_.set(0xE4, 0x02);
  start(row, false);
  adaptor_.command(0xF0);
  port_.delays.dly1m();
  CardResult r;
  for (std::uint32_t d = 0; d <= end; d += 2) {
    if ((d & 0xFF) == 0) {
      show(d);
      if (esc()) {
        r = {kStopped, 0, d};
        break;
      }
    }
    if ((d & (kChipSpan - 1)) == 0) {
      adaptor_.load_word(0xFFFF);
      adaptor_.read_phase();
      adaptor_.idle_phase();
      for (std::uint8_t c : {0xAA, 0x55, 0x80, 0xAA, 0x55, 0x10}) adaptor_.command(c);
      adaptor_.load_word(0xFFFF);
      if (!poll_byte(false, 0xFF)) {
        r = {kError, 0, d};
        break;
      }
      adaptor_.clock();
      if (!poll_byte(true, 0xFF)) {
        r = {kError, 0, d + 1};
        break;
      }
      adaptor_.clock();
    } else {
      adaptor_.clocks(2);
    }
  }
  adaptor_.command(0xF0);
  adaptor_.idle_phase();
  adaptor_.release_memory();
  return r;
}

CardResult CardEngine::erase(const CardRow& row, const CardZone&, EraseCaller caller) {
  const CardKind kind = row.card_kind();
  if (!row.erasable()) return refused("The card has no erase");
  if (row.size() == 0) return refused("The type has no card size");
  if (kind == CardKind::FiveVoltFlash) {
    if (protect_test(row)) return {kWriteProtected};
    power_up_read(row.vcp_code());
  } else {
    power_up_read(kReadCardVcc);
    if (protect_test(row)) {
      power_down();
      return {kWriteProtected};
    }
  }
  CardResult r;
  switch (kind) {
    case CardKind::Flash:
      r = row.sub_kind == CardSubKind::SectorErase && caller == EraseCaller::Menu ? sector_erase(row) : bulk_erase(row);
      break;
    case CardKind::BlockFlash: r = block_erase(row); break;
    case CardKind::ScanFlash: r = scan_erase(row); break;
    default: r = chip_erase(row); break;
  }
  power_down();
  return r;
}

// Attribute memory.

void CardEngine::attribute_start(const CardRow&, bool writing) {
  power_up_read(kReadCardVcc);
  vpp_on(kFiveVolts);
  adaptor_.clear(0xE2, 0x80);
  adaptor_.e4b2_e3b3_write(12);
  if (writing)
    adaptor_.set(0xE4, 0x01);
  else
    adaptor_.clear(0xE4, 0x01);
  adaptor_.reset_counter();
  adaptor_.select_attribute();
  adaptor_.clear(0xE4, 0x02);
  adaptor_.idle_phase();
}

void CardEngine::attribute_power_down() {
  adaptor_.card_vpp_off();
  adaptor_.card_vcc_off();
  adaptor_.waitms(200);
  adaptor_.disvcc();
  adaptor_.waitms(200);
  adaptor_.setvhh(0);
  adaptor_.setvop(0);
  adaptor_.waitms(200);
  adaptor_.setvcc(0);
  adaptor_.waitms(200);
  adaptor_.initio();
}

std::uint8_t CardEngine::attribute_byte() {
  adaptor_.read_phase();
  const std::uint8_t b = std::uint8_t(adaptor_.read_latched_word());
  adaptor_.idle_phase();
  return b;
}

// The read side of the attribute memory: each byte from 0 to size - 1 to `seen`, which
// gives a result to end the walk with; ESC every 16 bytes.
CardResult CardEngine::attribute_walk(const CardRow& row, std::uint32_t size,
                                      const std::function<std::optional<CardResult>(std::uint32_t, std::uint8_t)>& seen) {
  if (size == 0) return refused("The card has no attribute memory");
  attribute_start(row, false);
  CardResult r;
  for (std::uint32_t i = 0; i < size; ++i) {
    if ((i & 0x0F) == 0 && esc()) {
      r = {kStopped, i, i};
      break;
    }
    if (const std::optional<CardResult> end = seen(i, attribute_byte())) {
      r = *end;
      break;
    }
    adaptor_.clocks(2);
  }
  attribute_power_down();
  return r;
}

CardResult CardEngine::attribute_read(const CardRow& row, console::Buffer& attribute) {
  const std::uint32_t size = std::uint32_t(std::min<std::uint64_t>(row.attribute_size(), attribute.BufferLength()));
  return attribute_walk(row, size, [&](std::uint32_t i, std::uint8_t b) -> std::optional<CardResult> {
    attribute.WriteToBuffer(b, i);
    return std::nullopt;
  });
}

CardResult CardEngine::attribute_verify(const CardRow& row, const console::Buffer& attribute) {
  const std::uint32_t size = std::uint32_t(std::min<std::uint64_t>(row.attribute_size(), attribute.BufferLength()));
  return attribute_walk(row, size, [&](std::uint32_t i, std::uint8_t b) -> std::optional<CardResult> {
    if (b != attribute.ReadBuffer(i)) return CardResult{kError, i, i};
    return std::nullopt;
  });
}

CardResult CardEngine::attribute_blank(const CardRow& row) {
  return attribute_walk(row, row.attribute_size(), [](std::uint32_t i, std::uint8_t b) -> std::optional<CardResult> {
    if (b != 0xFF) return CardResult{kError, 0, i};
    return std::nullopt;
  });
}

CardResult CardEngine::attribute_program(const CardRow& row, const console::Buffer& attribute) {
  const std::uint32_t size = std::min<std::uint64_t>(row.attribute_size(), attribute.BufferLength());
  if (size == 0) return refused("The card has no attribute memory");
  power_up_read(kReadCardVcc);
  vpp_on(kFiveVolts);
  CardResult r;
  if (protect_test(row)) {
    r = {kWriteProtected};
  } else {
    adaptor_.clear(0xE2, 0x80);
    adaptor_.e4b2_e3b3_write(12);
    adaptor_.set(0xE4, 0x01);
    adaptor_.reset_counter();
    adaptor_.select_attribute();
    adaptor_.clear(0xE4, 0x02);
    adaptor_.idle_phase();
    vpp_on(kFiveVolts);
    for (std::uint32_t i = 0; i < size; ++i) {
      show(i);
      if ((i & 0x0F) == 0 && esc()) {
        r = {kStopped, i, i};
        break;
      }
      const std::uint8_t b = attribute.ReadBuffer(i);
      adaptor_.load(0xE0, b);
      adaptor_.load(0xE1, 0xFF);
      adaptor_.strobe_low();
      port_.delays.dly1m();
      adaptor_.strobe_high();
      port_.delays.dly10m();
      adaptor_.clear(0xE4, 0x01);
      const std::uint8_t back = attribute_byte();
      adaptor_.set(0xE4, 0x01);
      if (back != b) {
        r = {kError, i, i};
        break;
      }
      adaptor_.clocks(2);
    }
  }
  attribute_power_down();
  return r;
}

}  // namespace memory_card
