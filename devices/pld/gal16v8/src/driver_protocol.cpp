// The signature check and the sequences of the V8 gang driver.
#include <algorithm>
#include <cstdio>

#include "gal16v8/driver.hpp"

namespace gal16v8 {

namespace {
// An empty socket drives no data-out line: its signature reads all ones.
bool holds_part(const Signature& sig) {
  return std::any_of(sig.begin(), sig.end(), [](std::uint8_t b) { return b != 0xFF; });
}
}  // namespace

std::vector<int> arch_fuses(ArchOrder order, const FuseLayout& f) {
  std::vector<int> fuses;
  auto run = [&fuses](int first, int count) {
    for (int i = 0; i < count; ++i) fuses.push_back(first + i);
  };
  switch (order) {
    case ArchOrder::A:
      run(f.xorbase, 4);
      run(f.ac0, 1);
      run(f.ac1base, 4);
      run(f.ptdbase, 64);
      run(f.ac1base + 4, 4);
      run(f.syn, 1);
      run(f.xorbase + 4, 4);
      break;
    case ArchOrder::B:
      run(f.ptdbase, 32);
      run(f.xorbase, 4);
      run(f.ac0, 1);
      run(f.ac1base, 8);
      run(f.syn, 1);
      run(f.xorbase + 4, 4);
      run(f.ptdbase + 32, 32);
      break;
    case ArchOrder::None: break;
  }
  return fuses;
}

ArchOrder GalDriver::arch_order() const {
  bool some_a = false, some_first = false;
  for (int s = 0; s <= checked_last_; ++s) {
    const std::uint8_t code = sigbytes[std::size_t(s)][2];
    some_a = some_a || code == variant_.a_code;
    some_first = some_first || code == variant_.first_code;
  }
  const int type = selection_.typno;
  if (type == 1 || (ns() && type == 0 && some_a)) return ArchOrder::A;
  if (type == 0 && some_first) return ArchOrder::B;
  return ArchOrder::None;
}

bool GalDriver::same_class7_values(const Signature& a, const Signature& b) const {
  const bool class7 = variant_.code5_from_signature && (a[1] & 0x7F) == 5;
  if (!class7) return true;
  const auto x = class7_from_signature(a), y = class7_from_signature(b);
  return x && y && x->vpp == y->vpp && x->pulse_ms == y->pulse_ms && x->erase_ms == y->erase_ms;
}

bool GalDriver::accepts(std::uint8_t code) const {
  const int maker = selection_.mfgno, type = selection_.typno;
  if (maker == kVlsi) return true;
  if (type == 1) return code == variant_.a_code;
  if (maker == kNs) return code == variant_.first_code || code == variant_.a_code;
  return code == variant_.first_code;
}

int GalDriver::stop(device::SocketResults& results, const char* reason) {
  if (reason) results.stopped(reason);
  powerdown_gal();
  return 2;
}

void GalDriver::read_sig_gal(int s) {
  stb_pulse_long_gal();
  Signature& sig = sigbytes[std::size_t(s)];
  for (std::uint8_t& byte : sig) {
    byte = 0;
    for (int j = 0; j < 8; ++j)
      if (read_bit_gal(s) == '1') byte |= std::uint8_t(1 << j);
  }
}

int GalDriver::sigcheck_gal(int last, device::SocketResults& results) {
  ttl_alllow();
  if (ns()) pins_idle_gal();
  port_.pins.envcc_ramp();
  port_.delays.waitms(200);
  port_.pins.setvop(120);
  port_.delays.dly10m();
  if (!ns()) pins_idle_gal();
  lines().raise(variant_.pins.stb);
  port_.delays.dly01m();
  edit_on_gal();
  pins_edit_gal();
  port_.delays.dly10m();

  sockstat.fill(kRefused);
  algorithm.fill(-1);
  checked_last_ = last;
  for (int s = 0; s <= last; ++s) {
    set_row_gal(kSignatureRow);
    read_sig_gal(s);
  }

  for (int s = 0; s <= last; ++s) {
    const Signature& sig = sigbytes[std::size_t(s)];
    const int code = sig[1] & 0x7F;
    // A class that takes its values from the signature must find them in its tables
    // before any of them reaches a voltage.
    const bool values_in_table =
        !(variant_.code5_from_signature && code == 5) || class7_from_signature(sig).has_value();
    if (holds_part(sig) && accepts(sig[2]) && values_in_table) {
      algorithm[std::size_t(s)] = code;
      sockstat[std::size_t(s)] = kUsable;
      char text[16];
      std::snprintf(text, sizeof text, "Algo=%x", code);
      results.accepted(s, text);
    } else {
      results.refused(s, "Device error");
    }
  }

  // A refused part shares the programming lines with the others: nothing may go on.
  for (int s = 0; s <= last && last != 0; ++s) {
    if (sockstat[std::size_t(s)] == kUsable || !holds_part(sigbytes[std::size_t(s)])) continue;
    char text[64];
    std::snprintf(text, sizeof text, "Device error in TEXTOOL %d ! Can't continue.", s + 1);
    return stop(results, text);
  }

  if (last != 0 && ns() && selection_.typno == 0) {
    bool first = false, a = false;
    for (int s = 0; s <= last; ++s) {
      first = first || sigbytes[std::size_t(s)][2] == variant_.first_code;
      a = a || sigbytes[std::size_t(s)][2] == variant_.a_code;
    }
    if (first && a) return stop(results, "Device code different ! Can't continue.");
  }

  int reference = -1;
  for (int s = 0; s <= last; ++s) {
    if (sockstat[std::size_t(s)] != kUsable) continue;
    if (reference < 0) {
      reference = s;
    } else if (algorithm[std::size_t(s)] != algorithm[std::size_t(reference)] ||
               !same_class7_values(sigbytes[std::size_t(s)], sigbytes[std::size_t(reference)])) {
      return stop(results, "Algorithm different ! Can't continue.");
    }
  }
  if (reference < 0) return stop(results, nullptr);

  results.checked();
  const auto cls = algorithm_class(algorithm[std::size_t(reference)], ns(), variant_.code5_from_signature,
                                   sigbytes[std::size_t(reference)]);
  if (!cls) return stop(results, "Algorithm error !");
  algo_class = *cls;
  return cls->number;
}

int GalDriver::program_gal(const FuseLayout& f, device::SocketResults& results) {
  if (sigcheck_gal(kSockets - 1, results) == 2) return 2;
  const AlgorithmClass c = algo_class;
  vpp_ramp(c.vpp);
  set_row_gal(kEraseRow);
  erase_pulse_gal(c.erase_ms);

  port_.delays.dly01m();
  ttl_e1e2_low();
  pins_idle_gal();
  port_.delays.dly01m();
  edit_off_gal();
  port_.delays.dly01m();
  port_.pins.setvop(121);
  port_.delays.dly10m();
  edit_on_gal();
  const int top = std::min(c.vpp + 1, kVppCeiling);
  for (int level = 121; level <= top; ++level) {
    port_.pins.setvop(std::uint16_t(level));
    port_.delays.dly1m();
  }
  if (top < 121) {
    // A signature that asks for less than 12.0 V programs at that level + 0.1 V too.
    port_.pins.setvop(std::uint16_t(top));
    port_.delays.dly1m();
  }
  pins_edit_gal();
  port_.delays.dly10m();

  auto fuse = [this](int n) { return std::uint8_t(work_.ReadBuffer(std::uint32_t(n))); };
  for (int l = 0; l < f.cols; ++l) {
    set_row_gal(l);
    for (int p = 0; p < f.terms; ++p) shift_bit_gal(fuse(p * f.cols + l));
    pgm_pulse_gal(c.pulse_ms);
  }
  set_row_gal(f.cols);
  for (int b = 0; b < f.uesn; ++b) shift_bit_gal(fuse(f.uesbase + b));
  pgm_pulse_gal(c.pulse_ms);
  set_row_gal(kArchRow);
  for (int n : arch_fuses(arch_order(), f)) shift_bit_gal(fuse(n));
  pgm_pulse_gal(c.pulse_ms);
  powerdown_gal();
  return 0;
}

int GalDriver::read_gal(const FuseLayout& f, int last, device::SocketResults& results) {
  if (sigcheck_gal(last, results) == 2) return 2;
  vpp_ramp(algo_class.vpp);
  const std::vector<int> arch = arch_fuses(arch_order(), f);
  for (int s = 0; s < kSockets; ++s) {
    const std::uint32_t image = std::uint32_t(s * f.fusecount);
    auto store = [&](int n) { work_.WriteToBuffer(std::uint8_t(read_bit_gal(s)), image + std::uint32_t(n)); };
    for (int l = 0; l < f.cols; ++l) {
      set_row_gal(l);
      stb_pulse_gal();
      for (int p = 0; p < f.terms; ++p) store(p * f.cols + l);
    }
    set_row_gal(f.cols);
    stb_pulse_gal();
    for (int b = 0; b < f.uesn; ++b) store(f.uesbase + b);
    set_row_gal(kArchRow);
    stb_pulse_gal();
    for (int n : arch) store(n);
  }
  powerdown_gal();
  return 0;
}

template <class Pulse>
int GalDriver::one_pulse(int row, device::SocketResults& results, Pulse pulse) {
  if (sigcheck_gal(kSockets - 1, results) == 2) return 2;
  vpp_ramp(algo_class.vpp);
  set_row_gal(row);
  pulse();
  powerdown_gal();
  return 0;
}

int GalDriver::erase_gal(device::SocketResults& results) {
  return one_pulse(kEraseRow, results, [this] { erase_pulse_gal(algo_class.erase_ms); });
}

int GalDriver::security_gal(device::SocketResults& results) {
  return one_pulse(kSecurityRow, results, [this] { pgm_pulse_gal(algo_class.pulse_ms); });
}

}  // namespace gal16v8
