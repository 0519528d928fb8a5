#include "pml/driver.hpp"

#include <array>

namespace pml {
namespace {

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kED = 0xED, kF3 = 0xF3;

// XY goes to E3 bits 7 and 3-0, Z to E2 bits 7-4.
constexpr std::array<std::uint16_t, kColumnIndexes> kColumnCodes{
    0x063, 0x067, 0x066, 0x065, 0x064, 0x068, 0x069, 0x06A, 0x06B, 0x06F, 0x06E, 0x06D, 0x06C, 0x070, 0x071, 0x072,
    0x073, 0x077, 0x076, 0x075, 0x074, 0x078, 0x079, 0x07A, 0x07B, 0x07F, 0x07E, 0x07D, 0x07C, 0x080, 0x081, 0x082,
    0x083, 0x087, 0x086, 0x085, 0x084, 0x088, 0x089, 0x08A, 0x08B, 0x08F, 0x08E, 0x08D, 0x08C, 0x090, 0x091, 0x092,
    0x093, 0x097, 0x096, 0x095, 0x094, 0x052, 0x051, 0x050, 0x04C, 0x04D, 0x04E, 0x04F, 0x04B, 0x04A, 0x049, 0x048,
    0x044, 0x045, 0x046, 0x047, 0x043, 0x042, 0x041, 0x040, 0x03C, 0x03D, 0x03E, 0x03F, 0x03B, 0x03A, 0x039, 0x038,
    0x034, 0x035, 0x036, 0x037, 0x033, 0x032, 0x031, 0x030, 0x02C, 0x02D, 0x02E, 0x02F, 0x02B, 0x02A, 0x029, 0x028,
    0x024, 0x01E, 0x025, 0x01F, 0x026, 0x01B, 0x027, 0x01A, 0x023, 0x019, 0x022, 0x018, 0x021, 0x014, 0x020, 0x015,
    0x01C, 0x016, 0x01D, 0x017, 0x013, 0x009, 0x012, 0x008, 0x011, 0x004, 0x010, 0x005, 0x00C, 0x006, 0x00D, 0x007,
    0x00E, 0x003, 0x00F, 0x002, 0x00B, 0x001, 0x00A, 0x000, 0x053, 0x057, 0x056, 0x055, 0x054, 0x058, 0x059, 0x05A,
    0x05B, 0x05F, 0x05E, 0x05D, 0x05C, 0x060, 0x061, 0x062, 0x0D2, 0x0D3, 0x0D7, 0x0D6, 0x0D5, 0x0D4, 0x0D8, 0x0D9,
    0x0DA, 0x0DB, 0x0DF, 0x0DE, 0x0DD, 0x0DC, 0x0E0, 0x0E1, 0x0E2, 0x0E3, 0x0E7, 0x0E6, 0x0E5, 0x0E4, 0x0E8, 0x0E9,
    0x0EA, 0x0EB, 0x0EF, 0x0EE, 0x0ED, 0x0EC, 0x0F0, 0x0F1, 0x0F2, 0x0F3, 0x0F7, 0x0F6, 0x0F5, 0x0F4, 0x0F8, 0x0F9,
    0x0FA, 0x0FB, 0x0FF, 0x0FE, 0x0FD, 0x0FC, 0x800, 0x801, 0x0BD, 0x0BC, 0x0BF, 0x0BE, 0x0BA, 0x0BB, 0x0B8, 0x0B9,
    0x0B5, 0x0B4, 0x0B7, 0x0B6, 0x0B2, 0x0B3, 0x0B0, 0x0B1, 0x0AD, 0x0AC, 0x0AF, 0x0AE, 0x0AA, 0x0AB, 0x0A8, 0x0A9,
    0x0A5, 0x0A4, 0x0A7, 0x0A6, 0x0A2, 0x0A3, 0x0A0, 0x0A1, 0x09D, 0x09C, 0x09F, 0x09E, 0x09A, 0x09B, 0x098, 0x099,
    0x0D0, 0x0D1, 0x0CD, 0x0CC, 0x0CF, 0x0CE, 0x0CA, 0x0CB, 0x0C8, 0x0C9, 0x0C5, 0x0C4, 0x0C7, 0x0C6, 0x0C2, 0x0C3,
    0x0C0, 0x0C1, 0x809, 0x808, 0x80B, 0x80A, 0x80E, 0x80F, 0x80C, 0x80D, 0x81D, 0x81E, 0x81B, 0x81A, 0x810, 0x811,
    0x812, 0x813, 0x817, 0x816, 0x815, 0x814, 0x818, 0x819, 0x000};

// The row code and data bit of MAIN row j.
struct MainPlace {
  int code, bit;
};
constexpr MainPlace main_place(int j) {
  if (j < 12) return {j + 2, 8};
  if (j < 98) return {(j - 12) % 14, 9 + (j - 12) / 14};
  if (j < 111) return {j - 97, 0};
  return {(j - 111) % 14, 1 + (j - 111) / 14};
}

constexpr std::array<std::uint8_t, kRowIndexes> make_row_codes() {
  std::array<std::uint8_t, kRowIndexes> t{};
  for (int j = 0; j < kMainRows; ++j) t[std::size_t(j)] = std::uint8_t(main_place(j).code);
  for (int r = 0; r < kClockRows; ++r) t[std::size_t(kClockRowIndex + r)] = std::uint8_t(2 - r % 3);
  t[kConfigRowIndex] = 0x11;
  t[kConfigRowIndex + 1] = 0x12;
  t[kConfigRowIndex + 2] = 0x13;
  t[kSecurityRowIndex] = 0x14;
  return t;
}
constexpr std::array<std::uint8_t, kRowIndexes> kRowCodes = make_row_codes();

// Row codes that MAIN rows use (0-13) and the main row at (code, bit), -1 for none.
constexpr int kMainCodes = 14;
constexpr std::array<std::array<int, 16>, kMainCodes> make_main_rows() {
  std::array<std::array<int, 16>, kMainCodes> t{};
  for (auto& row : t) row.fill(-1);
  for (int j = 0; j < kMainRows; ++j) {
    const MainPlace p = main_place(j);
    t[std::size_t(p.code)][std::size_t(p.bit)] = j;
  }
  return t;
}
constexpr auto kMainRowAt = make_main_rows();

constexpr Variant k2852{216, 130, 115, 0xE3, 200, false};
constexpr Variant k2552{213, 123, 105, 0x33, 150, true};

}  // namespace

std::optional<std::uint8_t> row_code(int index) {
  if (index < 0 || index >= kRowIndexes) return std::nullopt;
  return kRowCodes[std::size_t(index)];
}

std::optional<std::uint16_t> column_code(int index) {
  if (index < 0 || index >= kColumnIndexes) return std::nullopt;
  return kColumnCodes[std::size_t(index)];
}

std::optional<FuseSite> fuse_site(std::uint32_t fuse) {
  if (fuse < kClockStart) {
    const int j = int(fuse / kMainColumns), c = int(fuse % kMainColumns);
    return FuseSite{j, c, main_place(j).bit};
  }
  if (fuse < kConfigStart) {
    const int r = int((fuse - kClockStart) / kClockColumns), c = int((fuse - kClockStart) % kClockColumns);
    return FuseSite{kClockRowIndex + r, kClockColumnIndex + c, 15 - r / 3};
  }
  if (fuse < kFuses) {
    const int k = int(fuse - kConfigStart);
    if (k < 16) return FuseSite{kConfigRowIndex, kConfigColumnIndex, k};
    if (k < 32) return FuseSite{kConfigRowIndex + 1, kConfigColumnIndex, k - 16};
    return FuseSite{kConfigRowIndex + 2, kConfigColumnIndex, 47 - k};
  }
  return std::nullopt;
}

const Variant& pml2852() { return k2852; }
const Variant& pml2552() { return k2552; }

// The frame every operation runs in, whatever its result.
template <class Pass>
int PmlDriver::frame(Pass pass) {
  port::PortState& io = port_.io;
  port::Delays& d = port_.delays;
  port_.pins.setvhh(variant_.vhh);
  setup();
  power_on();
  // latch_e2_b01_up: pin 17, then pin 18, on one select.
  io.change_shadow(kE2, 0xFF, 0x01);
  io.write_latch(kE2);
  d.dly01m();
  io.change_shadow(kE2, 0xFF, 0x02);
  io.DATA__WR(*io.shadow(kE2));
  d.dly01m();
  // vhh_on_f3b6
  d.dly1m();
  io.change_shadow(kE3, 0xFF, 0x40);
  io.write_latch(kE3);
  d.dly01m();
  io.change_shadow(kF3, 0xFF, 0x40);
  io.write_latch(kF3);
  d.dly01m();

  const int result = pass();

  // vhh_off_f3b6
  d.dly1m();
  io.change_shadow(kF3, 0xBF, 0);
  io.write_latch(kF3);
  // latch_e2_b01_down
  d.dly1m();
  io.change_shadow(kE2, 0xFE, 0);
  io.write_latch(kE2);
  d.dly01m();
  io.change_shadow(kE2, 0xFC, 0);
  io.DATA__WR(*io.shadow(kE2));
  power_off();
  port_.pins.setvhh(0);
  port_.pins.setvop(0);
  port_.pins.setvcc(0);
  d.waitms(500);
  port_.pins.initio();
  d.waitms(variant_.final_wait_ms);
  return result;
}

void PmlDriver::setup() {
  port::PortState& io = port_.io;
  io.change_shadow(kE4, 0x9F, 0);
  io.change_shadow(kE3, 0x8F, 0);
  io.change_shadow(kE2, 0xFB, 0);
  io.write_latch(kE4);
  io.write_latch(kE3);
  io.write_latch(kE2);
  port_.pins.setvcc(variant_.vcc);
}

void PmlDriver::power_on() {
  port::PortState& io = port_.io;
  io.change_shadow(kE3, 0xFF, 0x40);
  io.change_shadow(kED, 0xFF, 0x10);
  io.write_latch(kE3);
  io.write_latch(kED);
  port_.delays.dly10m();
  port_.delays.dly10m();
  io.change_shadow(kE3, 0xFF, 0x50);
  io.change_shadow(kED, 0xFF, 0x50);
  io.write_latch(kE3);
  io.write_latch(kED);
  port_.delays.waitms(200);
}

void PmlDriver::power_off() {
  port::PortState& io = port_.io;
  port_.delays.dly10m();
  port_.delays.dly10m();
  io.change_shadow(kE3, 0xEF, 0);
  io.change_shadow(kED, 0xBF, 0);
  io.write_latch(kED);
  io.write_latch(kE3);
  port_.delays.dly10m();
  port_.delays.dly10m();
  io.change_shadow(kE3, 0xBF, 0);
  io.change_shadow(kED, 0xEF, 0);
  io.write_latch(kED);
  io.write_latch(kE3);
  port_.pins.setvcc(0);
}

// Every index the passes use lies in the tables; an index outside them selects nothing.
void PmlDriver::row_select(int index) {
  const std::optional<std::uint8_t> code = row_code(index);
  if (!code) return;
  port_.io.change_shadow(kE4, 0xE0, *code);
  port_.io.write_latch(kE4);
}

void PmlDriver::column_select(int index) {
  const std::optional<std::uint16_t> code = column_code(index);
  if (!code) return;
  const auto xy = std::uint8_t(*code >> 4), z = std::uint8_t(*code & 0x0F);
  port_.io.change_shadow(kE2, 0x0F, std::uint8_t(z << 4));
  port_.io.change_shadow(kE3, 0x70, std::uint8_t(xy & 0x8F));
  port_.io.write_latch(kE2);
  port_.io.write_latch(kE3);
}

void PmlDriver::write_word(std::uint16_t word) {
  port::PortState& io = port_.io;
  ++words_;
  io.set_shadow(kE0, std::uint8_t(word & 0xFF));
  io.set_shadow(kE1, std::uint8_t(word >> 8));
  io.write_latch(kE0);
  io.write_latch(kE1);
  io.change_shadow(kE2, 0xFE, 0);
  io.write_latch(kE2);
  port_.delays.dly10m();
  io.change_shadow(kE2, 0xFF, 0x01);
  io.write_latch(kE2);
  io.set_shadow(kE0, 0xFF);
  io.set_shadow(kE1, 0xFF);
  io.write_latch(kE0);
  io.write_latch(kE1);
}

char PmlDriver::read_bit(int bit) {
  port::PortState& io = port_.io;
  io.change_shadow(kE2, 0xFD, 0);
  io.write_latch(kE2);
  io.write_latch(kE2);
  const std::uint8_t byte = io.read_index(bit < 8 ? kE0 : kE1);
  io.change_shadow(kE2, 0xFF, 0x02);
  io.write_latch(kE2);
  return byte >> (bit % 8) & 1 ? '0' : '1';
}

int PmlDriver::progop() {
  return frame([this] {
    const auto fuse_on = [this](std::uint32_t fuse) { return work_.ReadBuffer(fuse) == '1'; };
    // MAIN: the high byte of every word, then the low byte, each under its own row index.
    for (int half = 0; half < 2; ++half)
      for (int code = 0; code < kMainCodes; ++code)
        for (int c = 0; c < kMainColumns; ++c) {
          std::uint16_t word = 0;
          for (int bit = half == 0 ? 8 : 0; bit < (half == 0 ? 16 : 8); ++bit) {
            const int j = kMainRowAt[std::size_t(code)][std::size_t(bit)];
            if (j >= 0 && fuse_on(std::uint32_t(j * kMainColumns + c))) word = std::uint16_t(word | 1u << bit);
          }
          if (!word) continue;
          row_select(half == 0 ? 12 + code : 111 + code);
          column_select(c);
          write_word(std::uint16_t(~word));
        }
    // CLOCK: row codes 2, 1, 0, data bits 15-12.
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < kClockColumns; ++c) {
        std::uint16_t word = 0;
        for (int r = i; r < kClockRows; r += 3)
          if (fuse_on(kClockStart + std::uint32_t(r * kClockColumns + c))) word = std::uint16_t(word | 1u << (15 - r / 3));
        if (!word) continue;
        row_select(kClockRowIndex + i);
        column_select(kClockColumnIndex + c);
        write_word(std::uint16_t(~word));
      }
    // CONFIGURATION: three words in column 280.
    for (int w = 0; w < 3; ++w) {
      std::uint16_t word = 0;
      for (std::uint32_t k = 0; k < kConfigCount; ++k) {
        const FuseSite s = *fuse_site(kConfigStart + k);
        if (s.row_index == kConfigRowIndex + w && fuse_on(kConfigStart + k)) word = std::uint16_t(word | 1u << s.bit);
      }
      if (!word) continue;
      row_select(kConfigRowIndex + w);
      column_select(kConfigColumnIndex);
      write_word(std::uint16_t(~word));
    }
    return 0;
  });
}

template <class Visit>
int PmlDriver::read_all(Visit visit) {
  int last_row = -1;
  for (std::uint32_t fuse = 0; fuse < kFuses; ++fuse) {
    const FuseSite s = *fuse_site(fuse);
    if (s.row_index != last_row) row_select(s.row_index);
    last_row = s.row_index;
    column_select(s.column_index);
    if (const int code = visit(fuse, read_bit(s.bit))) return code;
  }
  return 0;
}

void PmlDriver::readop() {
  frame([this] {
    return read_all([this](std::uint32_t fuse, char c) {
      work_.WriteToBuffer(std::uint8_t(c), fuse);
      return 0;
    });
  });
}

int PmlDriver::fail(std::uint32_t fuse) {
  if (fuse < kClockStart) {
    err_term = int(fuse / kMainColumns);
    err_fuse = int(fuse % kMainColumns);
    return kMainError;
  }
  if (fuse < kConfigStart) {
    err_term = int((fuse - kClockStart) / kClockColumns);
    err_fuse = int((fuse - kClockStart) % kClockColumns);
    return kClockError;
  }
  err_term = int(fuse - kConfigStart);
  err_fuse = 0;
  return kConfigError;
}

int PmlDriver::compare(bool blank) {
  return read_all([this, blank](std::uint32_t fuse, char c) {
    const char expected = blank ? '0' : char(work_.ReadBuffer(fuse));
    return c == expected ? 0 : fail(fuse);
  });
}

int PmlDriver::verifyop() {
  return frame([this] { return compare(false); });
}
int PmlDriver::blankop() {
  return frame([this] { return compare(true); });
}

// The zero word at the security row; the data lines are released again before the
// verify, so the verify reads the part and not the zero word still on the latches.
int PmlDriver::securityop() {
  return frame([this] {
    column_select(kConfigColumnIndex);
    row_select(kSecurityRowIndex);
    write_word(0x0000);
    return compare(false) == 0 ? 1 : 0;
  });
}

int PmlDriver::scan() {
  port::PortState& io = port_.io;
  port::Delays& d = port_.delays;
  const bool b = variant_.scan_2552;
  port_.pins.setvcc(variant_.scan_vcc);
  power_on();
  io.change_shadow(kE3, 0xFF, 0x20);
  io.write_latch(kE3);
  io.change_shadow(kE4, 0x1F, b ? 0xC0 : 0x40);
  io.write_latch(kE4);
  if (!b) d.dly01m();
  for (int n = 0; n < 36; ++n) {
    io.change_shadow(kE2, b ? 0xF3 : 0xFF, b ? 0 : 0x04);
    io.write_latch(kE2);
    d.dly01m();
    io.change_shadow(kE2, b ? 0xFF : 0xF3, b ? 0x04 : 0);
    io.write_latch(kE2);
    d.dly01m();
  }
  io.change_shadow(kE2, 0xF3, 0);
  io.write_latch(kE2);
  std::uint8_t pattern = b ? 0xFF : 0x00;
  for (int n = 0; n < 36; ++n) {
    if (b ? (n == 2 || n == 4 || n == 6) : (n == 3 || n == 6)) pattern = std::uint8_t(~pattern);
    io.set_shadow(kE4, std::uint8_t((*io.shadow(kE4) & (b ? 0xBF : 0x3F)) | pattern));
    io.write_latch(kE4);
    if (b) d.dly50u();
    else d.dly01m();
    io.change_shadow(kE2, 0xFF, 0x04);
    io.write_latch(kE2);
    d.dly01m();
    if (!b) d.dly01m();
    io.change_shadow(kE2, 0xF3, 0);
    io.write_latch(kE2);
    d.dly01m();
  }
  io.set_shadow(kE0, 0xFF);
  io.write_latch(kE0);
  io.change_shadow(kE4, 0xBB, 0);
  io.write_latch(kE4);
  const std::uint8_t answer = io.read_index(kE0);
  power_off();
  port_.pins.initio();
  d.waitms(b ? 50 : 200);
  return answer == variant_.scan_answer ? 0 : 1;
}

}  // namespace pml
