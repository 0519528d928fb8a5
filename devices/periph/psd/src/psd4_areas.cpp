#include "psd/psd4_areas.hpp"

#include "psd/psd4_types.hpp"

namespace psd {
namespace {

constexpr int kEpromPulses = 25, kZpldPulses = 50;

}  // namespace

int Psd4Areas::page_limit() const {
  const int pages = psd4_page_count(d_.eprom_end());
  return d_.psd_id == 0xFC && pages > 1 ? pages / 2 : pages;
}

void Psd4Areas::codes_set(std::initializer_list<int> codes) {
  for (int c : codes) d_.psd4_ctrl_set(c);
}
void Psd4Areas::codes_clear(std::initializer_list<int> codes) {
  for (int c : codes) d_.psd4_ctrl_clear(c);
}

bool Psd4Areas::esc() { return d_.port().checks.chk_key() == 1; }

int Psd4Areas::fail(std::uint32_t address, int result) {
  fail_addr = address;
  d_.WorkOFF();
  return result;
}

// --- EPROM

int Psd4Areas::eprom_check(std::uint16_t vop, const Check& good) {
  codes_set({0, 6});
  d_.port().pins.setvop(vop);
  d_.port().delays.waitms(200);
  d_.addr_keep = 0;
  const int pages = page_limit();
  for (int page = 0; page < pages; ++page) {
    d_.select_page(page, pages);
    for (std::uint32_t a = 0; a <= d_.eprom_end(); ++a) {
      if ((a & 0xFF) == 0 && esc()) return fail(a, 3);
      d_.psd4_addr(a);
      if (!good(a, d_.read_cycle())) return fail(a, 1);
    }
  }
  codes_clear({0, 6});
  d_.WorkOFF();
  return 0;
}

int Psd4Areas::eprom_blank() {
  d_.power_up(113, 127);
  return eprom_check(45, [](std::uint32_t, std::uint8_t v) { return v == 0xFF; });
}

int Psd4Areas::eprom_verify() {
  d_.power_up(140, 127);
  return eprom_check(56, [this](std::uint32_t a, std::uint8_t v) { return v == buffer_[a]; });
}

int Psd4Areas::eprom_read() {
  d_.power_up(125, 127);
  codes_set({0, 6});
  d_.port().pins.setvop(50);
  d_.port().delays.waitms(100);
  d_.addr_keep = 0;
  d_.select_page(0, psd4_page_count(d_.eprom_end()));
  for (std::uint32_t a = 0; a <= d_.eprom_end(); ++a) {
    if ((a & 0xFF) == 0 && esc()) return fail(a, 3);
    d_.psd4_addr(a);
    buffer_[a] = d_.read_cycle();
  }
  codes_clear({0, 6});
  d_.WorkOFF();
  return 0;
}

int Psd4Areas::eprom_prog() {
  d_.power_up(160, 128);
  codes_set({0});
  d_.pin21_high();
  d_.addr_keep = 0;
  const int pages = page_limit();
  for (int page = 0; page < pages; ++page) {
    d_.select_page(page, pages);
    for (std::uint32_t a = 0; a <= d_.eprom_end(); ++a) {
      if ((a & 0xFF) == 0) {
        show(a);
        if (esc()) return fail(a, 3);
      }
      d_.psd4_addr(a);
      bool done = false;
      for (int n = 0; n < kEpromPulses && !done; ++n)
        done = d_.program_pulse(buffer_[a], port::DelayId::dly01m) == buffer_[a];
      if (!done) return fail(a, 1);
    }
  }
  show(d_.eprom_end());
  codes_clear({0});
  d_.WorkOFF();
  return 0;
}

// --- ZPLD

int Psd4Areas::zpld_blank() {
  d_.power_up(113, 127);
  codes_set({1});
  for (std::uint32_t o = 0; o < kZpldBytes; ++o) {
    d_.psd4_addr14(zpld_device_address(o));
    if (zpld_forced(o, d_.read_cycle()) != 0xFF) return fail(kZpldStart + o, 1);
  }
  codes_clear({1});
  d_.WorkOFF();
  return 0;
}

int Psd4Areas::zpld_read() {
  d_.power_up(125, 127);
  codes_set({1});
  for (std::uint32_t o = 0; o < kZpldBytes; ++o) {
    d_.psd4_addr14(zpld_device_address(o));
    buffer_[kZpldStart + o] = d_.read_cycle();
  }
  codes_clear({1});
  d_.WorkOFF();
  for (std::uint32_t o = 0; o < kZpldBytes; ++o) {
    std::uint8_t& b = buffer_[kZpldStart + o];
    b = zpld_dont_care(o) ? 0 : std::uint8_t(b & ~zpld_missing_bits(o));
  }
  return 0;
}

int Psd4Areas::zpld_verify() {
  d_.power_up(140, 127);
  codes_set({3, 1});
  for (std::uint32_t o = 0; o < kZpldBytes; ++o) {
    d_.psd4_addr14(zpld_device_address(o));
    if (zpld_forced(o, d_.read_cycle()) != zpld_forced(o, buffer_[kZpldStart + o])) return fail(kZpldStart + o, 1);
  }
  codes_clear({1, 3});
  d_.WorkOFF();
  return 0;
}

// One nibble pass: the low nibble with codes 3 and 1, the high nibble with 3 and 2.
int Psd4Areas::zpld_pass(int code, bool high_nibble) {
  const std::uint8_t nibble = high_nibble ? 0xF0 : 0x0F;
  codes_set({3, code});
  d_.pin21_high();
  for (std::uint32_t o = 0; o < kZpldBytes; ++o) {
    const std::uint32_t a = kZpldStart + o;
    show(a);
    const std::uint8_t forced = zpld_forced(o, buffer_[a]);
    const std::uint8_t data = high_nibble ? forced : std::uint8_t(forced | 0xF0);
    d_.psd4_addr14(zpld_device_address(o));
    bool done = false;
    for (int n = 0; n < kZpldPulses && !done; ++n)
      done = ((zpld_forced(o, d_.program_pulse(data, port::DelayId::dly1m)) ^ data) & nibble) == 0;
    if (!done) {
      codes_clear({3, code});
      return fail(a, 1);
    }
  }
  codes_clear({3, code});
  d_.port().delays.waitms(100);
  return 0;
}

int Psd4Areas::zpld_prog() {
  d_.power_up(155, 128);
  if (int r = zpld_pass(1, false)) return r;
  if (int r = zpld_pass(2, true)) return r;
  show(kZpldStart + kZpldBytes - 1);
  d_.WorkOFF();
  return 0;
}

// --- ACR

int Psd4Areas::acr_pass() {
  for (std::uint32_t o = 0; o < kAcrBytes; ++o) {
    const std::uint8_t c = acr_fixed_ones(o);
    d_.psd4_addr8(std::uint8_t(acr_device_address(o)));
    if ((d_.read_cycle() | c) != (buffer_[kAcrStart + o] | c)) {
      codes_clear({4});
      return fail(kAcrStart + o, 1);
    }
  }
  return 0;
}

int Psd4Areas::acr_blank() {
  d_.power_up(113, 127);
  codes_set({4});
  d_.pin21_high();
  for (std::uint32_t o = 0; o < kAcrBytes; ++o) {
    d_.psd4_addr8(std::uint8_t(acr_device_address(o)));
    if ((d_.read_cycle() | acr_fixed_ones(o)) != 0xFF) return fail(kAcrStart + o, 1);
  }
  codes_clear({4});
  d_.WorkOFF();
  return 0;
}

int Psd4Areas::acr_read() {
  d_.power_up(125, 127);
  codes_set({4});
  d_.pin21_high();
  for (std::uint32_t o = 0; o < kAcrBytes; ++o) {
    d_.psd4_addr8(std::uint8_t(acr_device_address(o)));
    const std::uint8_t c = acr_fixed_ones(o);
    buffer_[kAcrStart + o] = std::uint8_t(d_.read_cycle() | (c & 0x01));
  }
  codes_clear({4});
  d_.WorkOFF();
  return 0;
}

int Psd4Areas::acr_verify() {
  d_.power_up(140, 127);
  codes_set({4});
  d_.pin21_high();
  if (int r = acr_pass()) return r;
  codes_clear({4});
  d_.WorkOFF();
  return 0;
}

int Psd4Areas::acr_prog() {
  d_.power_up(157, 128);
  codes_set({4});
  d_.pin21_high();
  for (std::uint32_t o = 0; o < kAcrBytes; ++o) {
    const std::uint32_t a = kAcrStart + o;
    const std::uint8_t c = acr_fixed_ones(o);
    const std::uint8_t written = std::uint8_t(buffer_[a] | c);
    show(a);
    d_.psd4_addr8(std::uint8_t(acr_device_address(o)));
    if ((d_.program_pulse(written, port::DelayId::dly50m) | c) != written) {
      codes_clear({4});
      return fail(a, 1);
    }
  }
  show(kAcrStart + kAcrBytes - 1);
  return 0;
}

int Psd4Areas::acr_verify_on() {
  d_.pin21_high();
  if (int r = acr_pass()) return r;
  codes_clear({4});
  d_.WorkOFF();
  return 0;
}

}  // namespace psd
