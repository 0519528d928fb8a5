/*
 * Simulates microcontrollers that program their own EPROM: the programmer fills an SRAM on the
 * adaptor, and the part's firmware copies it when reset is released. A run takes a copy of the
 * SRAM at its start and works out its end times at once; no step is simulated as it happens. The
 * effects are applied when a later latch change or read finds that the time has passed, or in part
 * when reset cuts the run short. In between, the SRAM passes between programmer and part, and
 * low-driven pins report progress and result.
 */
#include "sim/chips/mcu/selfprog_mcu.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1'000'000;
constexpr int kVddMinMv = 4500, kVddMaxMv = 5500;
constexpr std::uint32_t kTrailerBytes = 16;
constexpr std::array<std::uint8_t, kTrailerBytes> kTrailer{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01,
                                                           0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE};
constexpr std::uint64_t kSecureNs = 100 * kMs;

// How an adaptor wires the part and its SRAM to the socket.
struct Wiring {
  std::array<int, 3> vdd;  // 0: unused
  int reset, vpp, select;  // select: the bootstrap select pin (0: none)
  int select_min_mv, select_max_mv, select_abs_mv;
  int vpp_min_mv, vpp_max_mv, vpp_abs_mv, vpp_programming_mv;
  bool counter;
  int clock, counter_reset, programmer_pin, part_pin;  // counter-addressed SRAM
  int oe, we;
  std::array<int, 4> mode;  // bit i of the mode on mode[i] (0: none)
  std::uint64_t byte_ns;    // the firmware's time to program a byte
  std::uint64_t compare_ns; // to compare or dump one
};

constexpr Wiring kMc68705{{1, 5, 0}, 6, 10, 9, 9000, 15000, 16000, 20000, 22500, 23000, 12000,
                          true, 31, 32, 26, 25, 21, 22, {0, 0, 0, 0}, 40 * kMs, 100 * kUs};
constexpr Wiring kHc705c8{{1, 5, 0}, 8, 7, 0, 0, 0, 0, 13000, 15500, 16000, 10000,
                          false, 0, 0, 0, 0, 21, 22, {17, 18, 19, 0}, 1 * kMs, 50 * kUs};
constexpr Wiring kHc705bd3{{30, 31, 32}, 27, 28, 29, 3500, 6000, 7000, 12500, 14500, 16000, 10000,
                           true, 9, 10, 25, 26, 17, 18, {1, 2, 3, 4}, 500 * kUs, 25 * kUs};

const Wiring& wiring(SelfprogFirmware f) {
  switch (f) {
    case SelfprogFirmware::Mc68705: return kMc68705;
    case SelfprogFirmware::Hc705c8: return kHc705c8;
    case SelfprogFirmware::Hc705bd3: break;
  }
  return kHc705bd3;
}

constexpr std::array<int, 8> kDataPins{33, 34, 35, 36, 37, 38, 39, 40};
// The 68HC705C8 adaptor's SRAM address: bits 0-7 on pins 9-16, bits 8-12 on pins 25-29.
constexpr int kC8Programmed = 23, kC8Verified = 4;
constexpr int k68705Programmed = 29, k68705Verified = 30;
constexpr int kBd3Status = 23, kBd3Failed = 21;

std::uint64_t data_mask() { return pin_mask(kDataPins.data(), kDataPins.size()); }
std::uint8_t data_latch(const SocketLevels& l) { return std::uint8_t(l.ttl >> 32); }
std::uint64_t c8_address_mask() { return std::uint64_t(0xFF) << 8 | std::uint64_t(0x1F) << 24; }
// Pin n is bit n - 1, so pins 9-16 sit at bits 8-15 and pins 25-29 at bits 24-28. Address 0x1234
// comes from levels 0x12003400.
std::uint32_t c8_address(std::uint64_t levels) {
  return std::uint32_t(levels >> 8 & 0xFF) | std::uint32_t(levels >> 24 & 0x1F) << 8;
}
std::uint64_t c8_address_levels(std::uint32_t a) {
  return std::uint64_t(a & 0xFF) << 8 | std::uint64_t(a >> 8 & 0x1F) << 24;
}

PartRules rules_of(const Wiring& w) {
  PartRules r;
  r.supply = {"VDD", kVddMinMv, kVddMaxMv, 7000};
  r.pins = {{"VPP", w.vpp_abs_mv, w.vpp_programming_mv},
            {"bootstrap select", w.select ? w.select_abs_mv : 7000, 0},
            {"logic", 7000, 0}};
  r.order = {kMs, kMs};
  return r;
}

}  // namespace

// kind_ has to be declared before the members that take their sizes and times from it. The byte
// time of the wiring is used unless a fault replaces it.
SelfprogMcuChip::SelfprogMcuChip(SelfprogKind kind, const SelfprogFaults& faults)
    : kind_(std::move(kind)),
      cells_([&] {
        EpromPart p;
        p.cells = kind_.bytes;
        p.erased_zero = kind_.firmware != SelfprogFirmware::Hc705bd3;
        p.stuck = faults.stuck;
        return p;
      }()),
      sram_(0x8000, faults.sram_fault),
      rules_(rules_of(wiring(kind_.firmware))),
      silent_(faults.silent),
      byte_ns_(faults.byte_us ? *faults.byte_us * kUs : wiring(kind_.firmware).byte_ns),
      compare_ns_(wiring(kind_.firmware).compare_ns),
      secured_(faults.secured) {}

bool SelfprogMcuChip::in_eprom(std::uint32_t a) const {
  return std::any_of(kind_.eprom.begin(), kind_.eprom.end(), [a](const auto& r) { return a >= r.first && a <= r.second; });
}

// Without a counter, the SRAM is the programmer's until a run starts, and again once that run is
// dropped, finished or not. With one, two pins choose; if both are high or both low, neither side
// has it.
bool SelfprogMcuChip::programmer_side(const SocketLevels& l) const {
  const Wiring& w = wiring(kind_.firmware);
  if (!w.counter) return !run_;
  return l.high(w.programmer_pin) && !l.high(w.part_pin);
}

bool SelfprogMcuChip::part_side(const SocketLevels& l) const {
  const Wiring& w = wiring(kind_.firmware);
  return !w.counter || (l.high(w.part_pin) && !l.high(w.programmer_pin));
}

int SelfprogMcuChip::vpp_mv(const SocketLevels& l) const { return l.max_mv(latch::pin_bit(wiring(kind_.firmware).vpp)); }

bool SelfprogMcuChip::vpp_programming(const SocketLevels& l) const {
  const Wiring& w = wiring(kind_.firmware);
  const int mv = vpp_mv(l);
  return mv >= w.vpp_min_mv && mv <= w.vpp_max_mv;
}

bool SelfprogMcuChip::running_conditions(const SocketLevels& l) const {
  const Wiring& w = wiring(kind_.firmware);
  int vdd = 0;
  for (int pin : w.vdd)
    if (pin) vdd = std::max(vdd, l.vcc_on(pin));
  if (vdd < kVddMinMv || vdd > kVddMaxMv) return false;
  if (!w.select) return true;
  const int select = l.max_mv(latch::pin_bit(w.select));
  return select >= w.select_min_mv && select <= w.select_max_mv;
}

void SelfprogMcuChip::check_rules(const SocketLevels& l, std::uint64_t now, Socket& socket) {
  const Wiring& w = wiring(kind_.firmware);
  std::uint64_t vdd_pins = 0;
  int vdd = 0;
  for (int pin : w.vdd)
    if (pin) {
      vdd_pins |= latch::pin_bit(pin);
      vdd = std::max(vdd, l.vcc_on(pin));
    }
  const std::uint64_t vpp = latch::pin_bit(w.vpp), select = w.select ? latch::pin_bit(w.select) : 0;
  const int pins[] = {l.max_mv(vpp), select ? l.max_mv(select) : 0,
                      l.max_mv(latch::kAllPins & ~(vdd_pins | vpp | select))};
  rules_.check(now, vdd, pins);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void SelfprogMcuChip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  const Wiring& w = wiring(kind_.firmware);
  check_rules(l, now, socket);
  // Completes a run whose time is up before reset can stop it; the other way round, its compare,
  // dump or secure step would be lost.
  advance(now);

  const bool reset_high = l.high(w.reset);
  const bool conditions = running_conditions(l);
  if (run_ && (!reset_high || !conditions)) stop(now);
  // Supply and select level have to be right when reset rises. If they come later, nothing starts
  // until reset has gone low and high again.
  if (reset_high && !reset_high_ && conditions) start(socket, l, now);
  reset_high_ = reset_high;
  // A single look at Vpp out of range before program_end_ns spoils the run, and program_bytes then
  // writes nothing at all. After that time Vpp may drop.
  if (run_ && !run_->finished && now < run_->program_end_ns &&
      (run_->job == Job::Program || run_->job == Job::Secure) && !vpp_programming(l))
    run_->level_held = false;

  sram_access(socket, l);
  outputs(socket, now);
}

void SelfprogMcuChip::sram_access(Socket& socket, const SocketLevels& l) {
  const Wiring& w = wiring(kind_.firmware);
  if (!programmer_side(l)) {
    // The counter is held in reset while the part has the SRAM, and clearing we_low_ forgets a
    // write that was in progress.
    if (w.counter) counter_.levels(l.high(w.clock), true);
    we_low_ = false;
    socket.release(data_mask());
    return;
  }
  if (w.counter) counter_.levels(l.high(w.clock), l.high(w.counter_reset));
  const std::uint32_t address = w.counter ? counter_.address() : c8_address(l.ttl);
  const bool we_low = !l.high(w.we);
  if (we_low) {
    we_address_ = address;
  } else if (we_low_) {
    // The write happens as WE rises, to the address last seen with WE low and with the data
    // present at the rise.
    sram_.write(we_address_, data_latch(l));
  }
  we_low_ = we_low;
  if (!we_low && !l.high(w.oe))
    drive_data(socket, kDataPins, data_mask(), sram_.read(address));
  else
    socket.release(data_mask());
}

void SelfprogMcuChip::start(Socket& socket, const SocketLevels& l, std::uint64_t now) {
  const Wiring& w = wiring(kind_.firmware);
  // Bit b is set by the pin in mode[b]: on the Hc705bd3 wiring, pins 1 and 4 high give 0x09, a
  // verify. A mode with no job is still recorded in runs_.
  int mode = 0;
  for (std::size_t b = 0; b < w.mode.size(); ++b)
    if (w.mode[b] && l.high(w.mode[b])) mode |= 1 << b;
  std::optional<Job> job;
  switch (kind_.firmware) {
    case SelfprogFirmware::Mc68705: job = Job::Program; break;
    case SelfprogFirmware::Hc705c8:
      if (mode == 0) job = Job::Program;
      if (mode == 4) job = Job::Verify;
      if (mode == 5) job = Job::Secure;
      break;
    case SelfprogFirmware::Hc705bd3:
      if (!part_side(l)) break;
      if (mode == 0x08) job = Job::Program;
      if (mode == 0x09) job = Job::Verify;
      if (mode == 0x02) job = Job::Dump;
      break;
  }
  runs_.push_back(mode);
  if (!job) return;

  Run r{*job, now, now, now, {}, true, true, false, std::nullopt};
  // The SRAM drives the data lines for the part: on the counter adaptors while it is
  // the part's side; the programmer's latch ANDs with it.
  const bool sram_on = part_side(l);
  const bool trailer = kind_.firmware == SelfprogFirmware::Hc705bd3;
  const std::uint32_t image_bytes = kind_.bytes + (trailer ? kTrailerBytes : 0);
  r.image.resize(image_bytes);
  // The image is fixed here, so later changes to the SRAM don't reach this run. Latch bits at 0
  // pull image bits down: SRAM 0xA5 with the latch at 0x0F gives 0x05, so the programmer has to
  // leave 0xFF there for a true copy.
  for (std::uint32_t a = 0; a < image_bytes; ++a)
    r.image[a] = std::uint8_t((sram_on ? sram_.read(a) : 0xFF) & data_latch(l));
  for (std::uint32_t k = 0; trailer && k < kTrailerBytes; ++k)
    if (r.image[kind_.bytes + k] != kTrailer[k]) r.trailer_ok = false;

  std::uint64_t eprom_bytes = 0, to_program = 0;
  for (const auto& [first, last] : kind_.eprom)
    for (std::uint32_t a = first; a <= last; ++a) {
      ++eprom_bytes;
      // Bytes equal to the erased value cost no programming time, and program_bytes has to skip
      // the same ones so that its last byte ends exactly at program_end_ns.
      if (r.image[a] != cells_.blank()) ++to_program;
    }
  const std::uint64_t compare_ns = eprom_bytes * compare_ns_;
  if (!r.trailer_ok) {
    r.program_end_ns = r.end_ns = now + kTrailerBytes * compare_ns_;
  } else if (r.job == Job::Program) {
    // On the Hc705c8 wiring, 100 bytes to program take 100 ms, and comparing all 8192 at 50 us
    // adds 409.6 ms. A secured part skips straight to a compare that fails.
    r.program_end_ns = now + (secured_ ? 0 : to_program * byte_ns_);
    r.end_ns = r.program_end_ns + compare_ns;
  } else if (r.job == Job::Secure) {
    r.program_end_ns = r.end_ns = now + kSecureNs;
  } else {
    // program_end_ns stays at the start time for these jobs, so outputs shows the programmed line
    // at once on a verify.
    r.end_ns = now + (r.job == Job::Dump ? kind_.bytes * compare_ns_ : compare_ns);
  }
  r.level_held = (r.job != Job::Program && r.job != Job::Secure) || vpp_programming(l);
  run_ = std::move(r);
  (void)socket;
}

// A byte counts if its full time has passed by until_ns. With 500 us a byte and a stop after 1200
// us, two bytes are written and the third is not.
void SelfprogMcuChip::program_bytes(const Run& run, std::uint64_t until_ns) {
  if (!run.level_held || secured_ || !run.trailer_ok) return;
  std::uint64_t t = run.start_ns;
  for (const auto& [first, last] : kind_.eprom)
    for (std::uint32_t a = first; a <= last; ++a) {
      if (run.image[a] == cells_.blank()) continue;  // nothing to program: the firmware goes on at once
      t += byte_ns_;
      if (t > until_ns) return;
      cells_.pulse(a, run.image[a], cells_.part().pulse_ns);
    }
}

// Does nothing until end_ns, then applies the whole result once; finished keeps later calls from
// repeating it.
void SelfprogMcuChip::advance(std::uint64_t now) {
  if (!run_ || run_->finished || now < run_->end_ns) return;
  Run& r = *run_;
  r.finished = true;
  if (!r.trailer_ok) {
    r.failed_at = 0;
    return;
  }
  switch (r.job) {
    // Programming is followed by the compare of a verify. If Vpp was out of range, nothing was
    // written and the compare finds the first byte that differs.
    case Job::Program: program_bytes(r, r.program_end_ns); [[fallthrough]];
    case Job::Verify:
      if (r.job == Job::Program) last_program_ns_ = r.program_end_ns - r.start_ns;
      if (secured_) {
        r.failed_at = 0;
        break;
      }
      for (const auto& [first, last] : kind_.eprom)
        for (std::uint32_t a = first; a <= last && !r.failed_at; ++a)
          if (byte(a) != r.image[a]) r.failed_at = a;
      break;
    case Job::Secure:
      if (r.level_held) secured_ = true;
      break;
    case Job::Dump:
      // Addresses outside the EPROM ranges are written as 0, so the dump overwrites the first
      // kind_.bytes of the SRAM.
      for (std::uint32_t a = 0; a < kind_.bytes; ++a) sram_.write(a, in_eprom(a) ? byte(a) : 0x00);
      break;
  }
}

// Of the jobs that reset can interrupt, only programming leaves a trace; an unfinished verify,
// dump or secure has no effect.
void SelfprogMcuChip::stop(std::uint64_t now) {
  if (run_ && !run_->finished && run_->job == Job::Program) program_bytes(*run_, now);
  run_.reset();
}

void SelfprogMcuChip::outputs(Socket& socket, std::uint64_t now) {
  // Needed for before_read, which comes without a latch change: time alone may have finished the
  // run.
  advance(now);
  const auto line = [&](int pin, bool active) {
    if (active)
      socket.drive_pin(pin, false);
    else
      socket.release(latch::pin_bit(pin));
  };
  // A silent part still does its work; only the reports are held back.
  const bool reporting = run_ && !silent_;
  // A secure run is left out here and in passed, so on the Hc705c8 wiring it ends without pulling
  // either line low.
  const bool programmed = reporting && now >= run_->program_end_ns && run_->job != Job::Secure;
  const bool done = reporting && run_->finished;
  const bool passed = done && !run_->failed_at && (run_->job == Job::Program || run_->job == Job::Verify);
  switch (kind_.firmware) {
    case SelfprogFirmware::Mc68705:
      line(k68705Programmed, programmed);
      line(k68705Verified, passed);
      break;
    case SelfprogFirmware::Hc705c8:
      line(kC8Programmed, programmed);
      line(kC8Verified, passed);
      if (done && run_->failed_at)
        socket.drive(c8_address_mask(), c8_address_levels(*run_->failed_at));
      else
        socket.release(c8_address_mask());
      break;
    case SelfprogFirmware::Hc705bd3:
      line(kBd3Status, done && !run_->failed_at);
      line(kBd3Failed, done && run_->failed_at.has_value());
      break;
  }
}

void SelfprogMcuChip::before_read(Socket& socket, int) {
  if (run_) outputs(socket, socket.now_ns());
}

std::unique_ptr<SelfprogMcuChip> make_selfprog_chip(std::string_view description) {
  const std::string_view kind_name = description.substr(0, description.find_first_of("+:"));
  const std::optional<PartDescription> part = single_part(description, kind_name);
  if (!part) return nullptr;
  const PartDescription& d = *part;
  SelfprogKind kind;
  const std::string& k = d.kind;
  if (k == "mc68705r3" || k == "mc68705u3" || k == "mc68705r5" || k == "mc68705u5") {
    kind = {SelfprogFirmware::Mc68705, 0x1000, {{0, 0xFFF}}};
  } else if (k == "mc68705p3" || k == "mc68705p5") {
    kind = {SelfprogFirmware::Mc68705, 0x800, {{0, 0x7FF}}};
  } else if (k == "mc68hc705c8" || k == "mc68hc705c8a") {
    kind = {SelfprogFirmware::Hc705c8, 0x2000, {{0, 0x1FFF}}};
  } else if (k == "mc68hc705bd3") {
    // The ranges are inclusive, and 0x3F00 to 0x3FEF lies in the image but in neither range, so it
    // is not programmed or compared.
    kind = {SelfprogFirmware::Hc705bd3, 0x4000, {{0x2000, 0x3EFF}, {0x3FF0, 0x3FFF}}};
  } else {
    return nullptr;
  }
  if (d.kind != kind_name) return nullptr;
  SelfprogFaults faults;
  // Stuck cells; secured only on the 68HC705C8, which has a secure mode.
  FaultPlaces at{{}, cells_in(faults.stuck), {}, {}, {}};
  if (kind.firmware == SelfprogFirmware::Hc705c8) at.secured = flag_in(faults.secured);
  std::string error;
  if (!apply_faults(d.faults, at, error)) return nullptr;
  for (const auto& [key, value] : d.flags) {
    // The 0x prefix is cut off before parsing: 0x40 is read as 40 in base 16, or 64, while 40
    // stays decimal.
    const bool hex = value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
    const auto n = parse_number(hex ? std::string_view(value).substr(2) : std::string_view(value), hex ? 16 : 10);
    if (key == "silent" && value.empty())
      faults.silent = true;
    else if (key == "sramfault" && n && *n >= 0 && *n < 0x8000)
      faults.sram_fault = std::uint32_t(*n);
    else if (key == "byte" && n && *n > 0 && *n <= 1'000'000)
      faults.byte_us = std::uint64_t(*n);
    else
      return nullptr;
  }
  return std::make_unique<SelfprogMcuChip>(std::move(kind), faults);
}

}  // namespace sim::chips
