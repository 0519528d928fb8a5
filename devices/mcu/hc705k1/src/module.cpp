#include "hc705k1/module.hpp"

#include <algorithm>

#include "port/latch_lines.hpp"

namespace hc705k1 {
namespace {

using port::DelayId;

constexpr std::array<TypeRow, 5> kTypes{{{.name = "MC68HC705K1S(WIN)", .size = 0x0400, .group = Group::K1},
                                         {.name = "MC68HC705K1P(OTP)", .size = 0x0400, .group = Group::K1},
                                         {.name = "MC68HC705J1A", .size = 0x0800, .group = Group::J1A},
                                         {.name = "MC68HR705J1A", .size = 0x0800, .group = Group::J1A},
                                         {}}};
constexpr std::array<device::MakerEntry<TypeRow>, 1> kMakers{{{.name = "MOTOROLA", .types = kTypes}}};

constexpr GroupLayout kK1Layout{0x0200, 0x03FF, 0x03FF, 0x03F0, 0x0017};
constexpr GroupLayout kJ1aLayout{0x0300, 0x07FF, 0x07F7, 0x07D0, 0x07F1};

// Socket pins: the run-mode pins of the J1A, the mode and control levels, the status
// inputs of the J1A, the reset, the RAM's strobes, the mode levels and the supplies.
constexpr int kJ1aMode15 = 15, kJ1aMode16 = 16, kPin17 = 17, kPin18 = 18, kPin19 = 19, kPin23 = 23, kPin24 = 24;
constexpr int kReset = 25, kOutputEnable = 26, kWriteStrobe = 27, kPin28 = 28, kPin29 = 29;
constexpr int kVopPin = 30, kVccPin = 31, kVhhPin = 32;
constexpr port::LatchLine kVccEnable{0xED, 0x10};
constexpr port::LatchLine kJ1aStatus{0xE2, 0x30};
constexpr std::uint8_t kDataLatch = 0xE4;

constexpr int kVcc = 127, kK1Vhh = 81, kJ1aVhh = 82, kK1VopEarlier = 165, kK1VopLater = 163;
constexpr int kJ1aVop = 158, kJ1aMorVop = 165;

sram_selfprog::SramWiring wiring() {
  sram_selfprog::SramWiring w;
  w.output_enable = port::ttl_pin(kOutputEnable);
  w.write_strobe = port::ttl_pin(kWriteStrobe);
  w.address_low = 0xE0;
  w.address_high = 0xE1;
  w.address_high_bits = 0x1F;
  w.strobe_low = {DelayId::dly01m};
  w.strobe_high = {DelayId::dly01m};
  return w;
}

}  // namespace

device::TypeTables<TypeRow> tables() { return device::TypeTables<TypeRow>::counted(kMakers, 4); }

const GroupLayout& layout(Group group) { return group == Group::K1 ? kK1Layout : kJ1aLayout; }

Pcode serial_next(Pcode code) {
  for (std::uint8_t& byte : code)
    if (++byte != 0x00) break;
  return code;
}

K1Module::K1Module(port::Port& port, ModuleInputs inputs, console::Buffer& buffer)
    : PortControl(port), in_(std::move(inputs)), buffer_(buffer), sram_(port.lines, port.delays, wiring()) {}

Group K1Module::group() const {
  const TypeRow* row = tables().row(0, in_.typno ? in_.typno() : 0);
  return row ? row->group : Group::K1;
}

void K1Module::pin(int n, bool high) { port().lines.drive(port::ttl_pin(n), high); }

// The TTL bit, dly01m, the enable; off in the reverse order.
void K1Module::supply(port::LatchLine ttl, port::LatchLine enable, bool on) {
  if (on) {
    port().lines.raise(ttl);
    port().delays.dly01m();
    port().lines.raise(enable);
  } else {
    port().lines.lower(enable);
    port().delays.dly01m();
    port().lines.lower(ttl);
  }
}

void K1Module::vcc(bool on) { supply(port::ttl_pin(kVccPin), kVccEnable, on); }
void K1Module::vop(bool on) { supply(port::ttl_pin(kVopPin), port::vop_switch(port::ttl_pin(kVopPin)), on); }
void K1Module::vhh(bool on) { supply(port::ttl_pin(kVhhPin), port::vhh_switch(port::ttl_pin(kVhhPin)), on); }

void K1Module::adrset(std::uint16_t address) {
  port::LineSet set;
  set.keep = {0x00, 0xE0, 0xFF, 0xFF, 0xFF};
  set.set = {std::uint8_t(address), std::uint8_t(address >> 8 & 0x1F), 0, 0, 0};
  set.writes = 0x03;
  port().lines.apply(set);
}

void K1Module::strobes_high() {
  port().lines.drive(port::LatchLine{0xE3, 0x06}, true);
}

bool K1Module::esc() { return port().checks.chk_key() == 1; }

// The part in reset, the TTL levels of the load, the supply levels set and VCC on.
void K1Module::power_up(bool mor_load) {
  port::Delays& d = port().delays;
  pin(kReset, false);
  port::LineSet init;
  if (group() == Group::K1) {
    init.keep = {0xFF, 0xFF, 0x78, 0x16, 0xFF};
    init.set = {0, 0, 0x86, 0x08, 0};
    init.writes = 0x0C;
    port().lines.apply(init);
    strobes_high();
    setvcc(kVcc);
    setvhh(kK1Vhh);
    setvop(port().io.is_tm300 ? kK1VopEarlier : kK1VopLater);
    vcc(true);
    d.waitms(100);
    return;
  }
  init.keep = {0xFF, 0x27, 0x00, 0x16, 0xFF};
  init.set = {0, 0xC0, 0xF7, 0x08, 0};
  init.writes = 0x0E;
  port().lines.apply(init);
  strobes_high();
  setvcc(kVcc);
  vcc(true);
  d.waitms(mor_load ? 100 : 200);
  setvhh(kJ1aVhh);
  setvop(mor_load ? kJ1aMorVop : kJ1aVop);
  d.waitms(100);
  pin(kReset, false);
  pin(kPin24, false);
  pin(kPin23, true);
  pin(kPin17, true);
  pin(kPin19, true);
  pin(kPin18, false);
}

int K1Module::load(Loader which, std::uint16_t first, std::span<const std::uint8_t> data, bool mor_load) {
  const std::span<const std::uint8_t> code = loader(group(), which);
  for (std::size_t i = 0; i < kLoaderBytes; ++i)
    buffer_.WriteToBuffer(i < code.size() ? code[i] : 0xFF, kLoaderFirst + std::uint32_t(i));
  std::vector<std::uint8_t> staged(kLoaderBytes);
  for (std::size_t i = 0; i < kLoaderBytes; ++i) staged[i] = std::uint8_t(buffer_.ReadBuffer(kLoaderFirst + std::uint32_t(i)));
  power_up(mor_load);
  const bool j1a = group() == Group::J1A;
  const std::span<const std::uint8_t> table = vectors(group());
  sram_.write(staged, kLoaderFirst);
  sram_.write(table, kVectorFirst);
  strobes_high();
  std::optional<std::uint32_t> failed = sram_.check(staged, {}, kLoaderFirst);
  if (!failed) {
    strobes_high();
    failed = sram_.check(table, {}, kVectorFirst);
  }
  if (!failed) {
    strobes_high();
    if (j1a) {
      pin(kPin24, true);
      pin(kPin23, false);
      pin(kPin19, true);
      pin(kPin18, false);
    }
    sram_.write(data, first);
    strobes_high();
    failed = sram_.check(data, {}, first);
  }
  if (failed) {
    fail_address_ = *failed;
    work_off();
    return kLoadError;
  }
  if (j1a) {
    pin(kPin24, true);
    pin(kPin23, true);
  }
  strobes_high();
  return kPass;
}

int K1Module::load_data_area(Loader which, bool zero) {
  const GroupLayout& g = layout(group());
  std::vector<std::uint8_t> data;
  for (std::uint32_t a = g.data_first; a <= g.load_last; ++a) data.push_back(zero ? 0x00 : std::uint8_t(buffer_.ReadBuffer(a)));
  return load(which, g.data_first, data, false);
}

int K1Module::load_sram(char op) {
  switch (op) {
    case 'P': return load_data_area(Loader::Program, false);
    case 'V': return load_data_area(Loader::Compare, false);
    case 'B': return load_data_area(Loader::Compare, true);
    case 'R': return load_data_area(Loader::Read, true);
    default: return kLoadError;
  }
}

int K1Module::load_mailbox(Loader which, std::uint8_t value) {
  const std::array<std::uint8_t, 1> data{value};
  return load(which, layout(group()).mailbox, data, true);
}

// The part released with the programming supplies in the run's mode.
void K1Module::run_start(bool read_form) {
  port::Delays& d = port().delays;
  port().lines.load(kDataLatch, 0xFF);
  if (group() == Group::K1) {
    adrset(0xFFFF);
    strobes_high();
    pin(kReset, false);
    pin(kPin19, false);
    pin(kPin28, read_form);
    if (read_form) pin(kPin24, false);
    pin(kPin17, true);
    pin(kPin18, false);
    vhh(true);
    d.waitms(50);
    vop(true);
    d.waitms(200);
    pin(kReset, true);
    return;
  }
  adrset(0x07FF);
  pin(kPin17, false);
  pin(kPin19, false);
  pin(kPin18, true);
  pin(kPin28, true);
  pin(kPin29, true);
  strobes_high();
  pin(kPin24, true);
  pin(kPin23, true);
  pin(kJ1aMode15, read_form);
  pin(kJ1aMode16, !read_form);
  pin(kReset, false);
  vop(true);
  d.waitms(200);
  vhh(true);
  d.waitms(200);
}

// The part stopped and its supplies off, the RAM the programmer's again.
void K1Module::read_back_setup() {
  port::Delays& d = port().delays;
  pin(kReset, false);
  d.waitms(20);
  vop(false);
  d.waitms(50);
  vhh(false);
  d.waitms(50);
  if (group() == Group::K1) {
    pin(kPin19, true);
    pin(kPin17, false);
    pin(kPin18, true);
    pin(kPin28, true);
    pin(kPin24, true);
    strobes_high();
    d.waitms(20);
    return;
  }
  pin(kPin24, true);
  pin(kPin23, false);
  pin(kPin28, true);
  pin(kPin29, true);
  strobes_high();
  pin(kPin17, true);
  pin(kPin19, true);
  pin(kPin18, false);
  pin(kJ1aMode15, true);
  pin(kJ1aMode16, true);
}

K1Module::Poll K1Module::poll_of(Run run) const {
  if (group() == Group::K1) {
    switch (run) {
      case Run::Program: return {4000, 4, 1, false};
      case Run::Compare: return {2000, 4, 1, false};
      default: return {2000, 4, 1, true};
    }
  }
  switch (run) {
    case Run::Program: return {9000, 4, 1, false};
    case Run::MorProgram: return {2000, 2, 1, false};
    case Run::MorRead: return {4000, 1, 2, false};
    default: return {6000, 1, 2, false};
  }
}

K1Module::Status K1Module::status(bool done_only) {
  if (group() == Group::K1) {
    const std::uint8_t s = port().lines.read_pins(0xE0);
    if ((port().lines.read_pins(0xE1) & 0x03) != 0x01) return Status::Busy;
    if (s == 0xC0 || s == 0xC1) return Status::Pass;
    if (!done_only && (s == 0xB0 || s == 0xB1)) return Status::Fail;
    return Status::Busy;
  }
  port().lines.drive(kJ1aStatus, true);
  switch (port().lines.read_pins(0xE2) >> 4 & 0x03) {
    case 0x02: return Status::Pass;
    case 0x01: return Status::Fail;
    default: return Status::Busy;
  }
}

int K1Module::poll(Run run) {
  const Poll p = poll_of(run);
  for (int pass = 0; pass < p.passes; ++pass) {
    for (int read = 0; read < p.reads; ++read) {
      if (esc()) return kTimeOut;
      port().delays.waitms(std::uint16_t(p.wait_ms));
      const Status s = status(p.done_only);
      if (s != Status::Busy) return s == Status::Pass ? kPass : kFail;
    }
  }
  return kTimeOut;
}

int K1Module::run(Run run, std::uint16_t first, std::uint16_t last, std::uint8_t* into) {
  const bool read_form = run == Run::Read || run == Run::MorRead || run == Run::PcodeRead;
  run_start(read_form);
  const int result = poll(run);
  if (result == kPass && into) {
    read_back_setup();
    for (std::uint32_t a = first; a <= last; ++a) into[a - first] = sram_.read_at(a);
  }
  work_off();
  return result;
}

int K1Module::progop() { return run(Run::Program); }
int K1Module::blankop() { return run(Run::Compare); }
int K1Module::verifyop() { return run(Run::Compare); }

int K1Module::read_device(std::vector<std::uint8_t>& image) {
  const GroupLayout& g = layout(group());
  const TypeRow* row = tables().row(0, in_.typno ? in_.typno() : 0);
  const std::uint16_t last = std::uint16_t(std::min<std::uint32_t>(row ? row->size - 1 : g.data_last, g.data_last));
  image.assign(std::size_t(last) + 1, 0x00);
  return run(Run::Read, g.data_first, last, image.data() + g.data_first);
}

int K1Module::readop() {
  std::vector<std::uint8_t> image;
  const int result = read_device(image);
  if (result == kPass)
    for (std::uint32_t a = layout(group()).data_first; a < image.size(); ++a) buffer_.WriteToBuffer(image[a], a);
  return result;
}

int K1Module::mor_read() {
  const int loaded = load_mailbox(Loader::MorRead, 0x00);
  if (loaded != kPass) return loaded;
  std::uint8_t value = 0;
  const std::uint16_t mailbox = layout(group()).mailbox;
  const int result = run(Run::MorRead, mailbox, mailbox, &value);
  if (result == kPass) buffer_.WriteToBuffer(value, mailbox);
  return result;
}

int K1Module::mor_prog(std::uint8_t value) {
  const int loaded = load_mailbox(Loader::MorProgram, value);
  return loaded != kPass ? loaded : run(Run::MorProgram);
}

int K1Module::pcode_read() {
  if (group() != Group::K1) return kFail;
  const Pcode zero{};
  const int loaded = load(Loader::PcodeRead, kPcodeFirst, zero, false);
  if (loaded != kPass) return loaded;
  Pcode code{};
  const int result = run(Run::PcodeRead, kPcodeFirst, kPcodeFirst + kPcodeBytes - 1, code.data());
  if (result == kPass)
    for (std::size_t i = 0; i < kPcodeBytes; ++i) buffer_.WriteToBuffer(code[i], kPcodeFirst + std::uint32_t(i));
  return result;
}

int K1Module::pcode_prog(const Pcode& code) {
  if (group() != Group::K1) return kFail;
  const int loaded = load(Loader::PcodeProgram, kPcodeFirst, code, false);
  return loaded != kPass ? loaded : run(Run::PcodeProgram);
}

void K1Module::work_off() {
  port::Delays& d = port().delays;
  pin(kReset, false);
  d.waitms(20);
  vop(false);
  d.waitms(200);
  vhh(false);
  d.waitms(200);
  vcc(false);
  d.waitms(200);
  setvop(0);
  setvhh(0);
  setvcc(0);
  d.waitms(200);
  initio();
  d.waitms(500);
}

}  // namespace hc705k1
