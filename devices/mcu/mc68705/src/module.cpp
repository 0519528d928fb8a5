#include "mc68705/module.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "device/row_rules.hpp"
#include "port/latch_lines.hpp"
#include "sram_selfprog/status_wait.hpp"

namespace mc68705 {
namespace {

using port::DelayId;
using sram_selfprog::Wait;

constexpr std::array<TypeRow, 10> kMotorolaTypes{{
    {.name = "MC 68705R3", .size = 0x1000, .vpp = "21V", .group = Group::M68705, .adaptor = "-68705", .vop_run = 220, .vop_secure = 0, .part = "mc68705r3"},
    {.name = "MC 68705U3", .size = 0x1000, .vpp = "21V", .group = Group::M68705, .adaptor = "-68705", .vop_run = 220, .vop_secure = 0, .part = "mc68705u3"},
    {.name = "MC 68705R5", .size = 0x1000, .vpp = "21V", .group = Group::M68705, .adaptor = "-68705", .vop_run = 220, .vop_secure = 0, .part = "mc68705r5"},
    {.name = "MC 68705U5", .size = 0x1000, .vpp = "21V", .group = Group::M68705, .adaptor = "-68705", .vop_run = 220, .vop_secure = 0, .part = "mc68705u5"},
    {.name = "MC 68705P3", .size = 0x0800, .vpp = "21V", .group = Group::M68705, .adaptor = "-68705/P3", .vop_run = 220, .vop_secure = 0, .part = "mc68705p3"},
    {.name = "MC 68705P5", .size = 0x0800, .vpp = "21V", .group = Group::M68705, .adaptor = "-68705/P3", .vop_run = 220, .vop_secure = 0, .part = "mc68705p5"},
    {.name = "MC 68HC705C8", .size = 0x2000, .vpp = "14.75V", .group = Group::Hc705, .adaptor = "-68HC705", .vop_run = 151, .vop_secure = 149, .part = "mc68hc705c8"},
    {.name = "MC 68HC705C8.0B67H", .size = 0x2000, .vpp = "14V", .group = Group::Hc705, .adaptor = "-68HC705", .vop_run = 144, .vop_secure = 140, .part = "mc68hc705c8"},
    {.name = "MC 68HC705C8A", .size = 0x2000, .vpp = "14.75V", .group = Group::Hc705, .adaptor = "-68HC705", .vop_run = 151, .vop_secure = 149, .part = "mc68hc705c8a"},
    {},
}};
constexpr std::array<device::MakerEntry<TypeRow>, 1> kMakers{{{.name = "MOTOROLA", .types = kMotorolaTypes}}};

constexpr std::uint16_t kVcc = 125, kVopBlank68705 = 222, kVhh68705 = 200;
// 68705 adaptor.
constexpr int kReset68705 = 6, kCounterClock = 31, kCounterReset = 32, kBus25 = 25, kBus26 = 26;
// 68HC705 adaptor.
constexpr int kReset705 = 8;
constexpr int kModeProgram = 0, kModeVerify = 4, kModeSecure = 5;
// Both.
constexpr int kOutputEnable = 21, kWriteStrobe = 22;
constexpr port::LatchLine kVccEe45{0xEE, 0x30}, kVccEe34{0xEE, 0x18}, kOtherBit3{0xEF, 0x08}, kOtherBit2{0xEF, 0x04};
constexpr port::LatchLine kVpp68705{0xE9, 0x02}, kVhh68705Pin9{0xF1, 0x01}, kVpp705{0xE8, 0x40};
constexpr std::uint8_t kVhhF1 = 0xF1, kVccEd = 0xED, kVccEe = 0xEE;
// Status inputs: (index, bit), active low.
constexpr std::uint8_t kIndexE0 = 0xE0, kIndexE2 = 0xE2, kIndexE3 = 0xE3, kIndexE1 = 0xE1;
constexpr std::uint8_t kProgrammed68705 = 0x10, kVerified68705 = 0x20;  // pins 29, 30
constexpr std::uint8_t kVerified705 = 0x08, kProgrammed705 = 0x40;      // pins 4, 23
constexpr std::uint16_t kEsc = 0x1B;

sram_selfprog::SramWiring counter_wiring() {
  sram_selfprog::SramWiring w;
  w.output_enable = port::ttl_pin(kOutputEnable);
  w.write_strobe = port::ttl_pin(kWriteStrobe);
  w.counter = sram_selfprog::CounterLines{port::ttl_pin(kCounterClock), port::ttl_pin(kCounterReset)};
  w.strobe_low = {DelayId::dly01m, DelayId::dly20u};
  w.write_clock_low = {DelayId::dly01m};
  w.read_clock_low = {DelayId::dly01m, DelayId::dly20u};
  w.counter_reset_high = {DelayId::dly01m};
  return w;
}

sram_selfprog::SramWiring direct_wiring() {
  sram_selfprog::SramWiring w;
  w.output_enable = port::ttl_pin(kOutputEnable);
  w.write_strobe = port::ttl_pin(kWriteStrobe);
  w.address_low = 0xE1;
  w.address_high = 0xE3;
  w.strobe_low = {DelayId::dly01m};
  return w;
}

}  // namespace

device::TypeTables<TypeRow> tables() { return device::TypeTables<TypeRow>::counted(kMakers, 1); }

// A row's run and secure Vop levels, when it is of `group`.
std::optional<int> group_vop_mv(const TypeRow& r, Group group) {
  if (r.group != group) return std::nullopt;
  return std::max(device::vop_mv(r.vop_run), device::vop_mv(r.vop_secure));
}

std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables) {
  static constexpr device::RowRule<TypeRow> kRules[] = {
      {"no EPROM, Vpp label, adaptor or part",
       [](const TypeRow& r) { return r.size > 0 && r.vpp && *r.vpp && r.adaptor && *r.adaptor && r.part && *r.part; }},
  };
  // The highest Vop each group is driven at: the 68705 blank check's 22.2 V, the
  // MC68HC705C8's 15.1 V run level.
  const device::LevelRule<TypeRow> levels[] = {
      {"Vop", [](const TypeRow& r) { return group_vop_mv(r, Group::M68705); }, device::vop_mv(kVopBlank68705)},
      {"Vop", [](const TypeRow& r) { return group_vop_mv(r, Group::Hc705); }, device::vop_mv(151)},
  };
  return device::row_faults<TypeRow>(tables, {}, kRules, levels);
}

Mc68705Module::Mc68705Module(port::Port& port, console::Console& console, ModuleInputs inputs, console::Buffer& buffer)
    : PortControl(port),
      console_(console),
      in_(std::move(inputs)),
      buffer_(buffer),
      counter_sram_(port.lines, port.delays, counter_wiring()),
      direct_sram_(port.lines, port.delays, direct_wiring()) {}

void Mc68705Module::pin(int n, bool high) { port().lines.drive(port::ttl_pin(n), high); }

void Mc68705Module::vcc_on_ee45() { port().lines.drive(kVccEe45, true); }

void Mc68705Module::vcc_prog_on() {
  port().lines.drive(kOtherBit3, true);
  port().lines.drive(kOtherBit2, false);
  port().lines.drive(kVccEe34, true);
}

void Mc68705Module::vcc_off_705(bool also_ee) {
  port().lines.load(kVccEd, 0);
  if (also_ee) port().lines.load(kVccEe, 0);
}

void Mc68705Module::setmode_705(int mode) {
  for (int b = 0; b < 3; ++b) port().lines.stage(port::ttl_pin(17 + b), mode >> b & 1);
  port().lines.write(port::ttl_pin(17));
}

bool Mc68705Module::status_low(std::uint8_t index, std::uint8_t mask) {
  return (port().lines.read_pins(index) & mask) == 0;
}

// The 68705 group's key test: ESC, any other key read and dropped.
bool Mc68705Module::esc_dropping_others() {
  if (!console_.kb_hit()) return false;
  return console_.getkey() == kEsc;
}

std::vector<std::uint8_t> Mc68705Module::zone_image() const {
  const WalkZone z = in_.zone ? in_.zone() : WalkZone{};
  std::vector<std::uint8_t> image;
  for (std::uint32_t a = z.bufstart; a <= z.bufend && a < buffer_.BufferLength(); ++a)
    image.push_back(std::uint8_t(buffer_.ReadBuffer(a)));
  return image;
}

int Mc68705Module::sramload() {
  const TypeRow* row = type();
  if (!row) return device::kNoOperation;
  return row->group == Group::M68705 ? sramload_68705() : sramload_705c8();
}

int Mc68705Module::finish_load(std::optional<std::uint32_t> failed, bool also_ee) {
  port::Delays& d = port().delays;
  if (!failed) {
    pin(kOutputEnable, true);
    return 0;
  }
  fail_address_ = *failed;
  vcc_off_705(also_ee);
  d.waitms(200);
  setvcc(0);
  initio();
  pin(kOutputEnable, true);
  return kFailed;
}

int Mc68705Module::sramload_68705() {
  port::Delays& d = port().delays;
  const std::vector<std::uint8_t> image = zone_image();
  pin(kReset68705, false);
  setvcc(kVcc);
  vcc_on_ee45();
  d.waitms(200);
  port().lines.stage(port::ttl_pin(kBus25), false);
  port().lines.stage(port::ttl_pin(kBus26), true);
  port().lines.write(port::ttl_pin(kBus25));
  pin(kCounterReset, false);
  d.dly01m();
  counter_sram_.write(image);
  counter_sram_.reset_counter();
  counter_sram_.output(true);
  d.dly01m();
  return finish_load(counter_sram_.check(image, [this] { return esc_dropping_others(); }), true);
}

int Mc68705Module::sramload_705c8() {
  port::Delays& d = port().delays;
  const std::vector<std::uint8_t> image = zone_image();
  pin(kReset705, false);
  setvcc(kVcc);
  vcc_on_ee45();
  d.waitms(200);
  direct_sram_.write(image);
  return finish_load(direct_sram_.check(image, [this] { return esc_dropping_others(); }), false);
}

int Mc68705Module::selfprog(const std::function<void()>& programmed) {
  const TypeRow* row = type();
  if (!row) return device::kNoOperation;
  return row->group == Group::M68705 ? selfprog_68705(programmed) : selfprog_705c8(programmed);
}

void Mc68705Module::powerdown_68705(int final_wait_ms) {
  port::Delays& d = port().delays;
  port().lines.drive(kVpp68705, false);
  d.waitms(200);
  pin(kReset68705, false);
  d.waitms(10);
  port().lines.load(kVhhF1, 0);
  d.waitms(200);
  vcc_off_705(true);
  d.waitms(200);
  setvop(0);
  d.waitms(100);
  setvhh(0);
  d.waitms(100);
  setvcc(0);
  d.waitms(std::uint16_t(final_wait_ms));
  initio();
}

int Mc68705Module::selfprog_68705(const std::function<void()>& programmed) {
  port::Delays& d = port().delays;
  const TypeRow& row = *type();
  port().lines.stage(port::ttl_pin(kBus25), true);
  port().lines.stage(port::ttl_pin(kBus26), false);
  port().lines.write(port::ttl_pin(kBus25));
  pin(kCounterReset, true);
  pin(kOutputEnable, false);
  setvop(row.vop_run);
  setvhh(kVhh68705);
  vcc_prog_on();
  d.waitms(200);
  port().lines.drive(kVhh68705Pin9, true);
  d.waitms(100);
  port().lines.drive(kVpp68705, true);
  d.waitms(100);
  pin(kReset68705, true);

  const auto esc = [this] { return esc_dropping_others(); };
  int result = 0;
  if (sram_selfprog::wait_for_line([this] { return status_low(kIndexE3, kProgrammed68705); }, 15000,
                                   [&d] {
                                     d.dly10m();
                                     d.dly2m();
                                     d.dly2m();
                                   }, esc, d) == Wait::TimedOut) {
    result = kResult2;
  } else {
    if (programmed) programmed();
    if (sram_selfprog::wait_for_line([this] { return status_low(kIndexE3, kVerified68705); }, 25000,
                                     [&d] { d.dly01m(); }, esc, d) == Wait::TimedOut)
      result = kResult3;
    else
      d.waitms(1000);
  }
  powerdown_68705(500);
  return result;
}

// The SRAM's address lines are the part's while it runs: the programmer's latches
// released, so that its lows (the failing address) show.
void Mc68705Module::release_address_pins() {
  port().lines.load(0xE1, 0xFF);
  port().lines.drive(port::LatchLine{0xE3, 0x1F}, true);
}

std::uint32_t Mc68705Module::fail_addr_pins() {
  const std::uint32_t high = port().lines.read_pins(kIndexE3) & 0x1F;
  return high << 8 | port().lines.read_pins(kIndexE1);
}

int Mc68705Module::selfprog_705c8(const std::function<void()>& programmed) {
  port::Delays& d = port().delays;
  const TypeRow& row = *type();
  pin(kOutputEnable, false);
  pin(kReset705, false);
  release_address_pins();
  setvop(row.vop_run);
  vcc_prog_on();
  d.waitms(200);
  setmode_705(kModeProgram);
  d.waitms(100);
  port().lines.drive(kVpp705, true);
  d.waitms(100);
  pin(kReset705, true);

  const auto esc = [this] { return esc_dropping_others(); };
  int result = 0;
  if (sram_selfprog::wait_for_line([this] { return status_low(kIndexE2, kProgrammed705); }, 8191,
                                   [&d] { d.dly2m(); }, esc, d) == Wait::TimedOut) {
    result = kResult3;
  } else if (sram_selfprog::wait_for_line([this] { return status_low(kIndexE0, kVerified705); }, 8191,
                                          [&d] {
                                            d.dly2m();
                                            d.dly2m();
                                            d.dly1m();
                                            d.dly1m();
                                          }, esc,
                                          d) == Wait::TimedOut) {
    fail_address_ = fail_addr_pins();
    result = kResult2;
  } else {
    d.waitms(100);
    if (programmed) programmed();
  }
  port().lines.drive(kVpp705, false);
  d.waitms(200);
  pin(kReset705, false);
  d.waitms(10);
  pin(kOutputEnable, true);
  d.waitms(200);
  vcc_off_705(false);
  d.waitms(200);
  setvop(0);
  d.waitms(100);
  setvcc(0);
  d.waitms(500);
  initio();
  return result;
}

int Mc68705Module::blank() {
  const TypeRow* row = type();
  if (!row) return device::kNoOperation;
  return row->group == Group::M68705 ? blank_68705() : verify_705c8(true);
}

int Mc68705Module::blank_68705() {
  port::Delays& d = port().delays;
  pin(kReset68705, false);
  port().lines.load(0xE4, 0x00);
  setvcc(kVcc);
  vcc_on_ee45();
  d.waitms(200);
  pin(kOutputEnable, true);
  pin(kWriteStrobe, true);
  setvop(kVopBlank68705);
  setvhh(kVhh68705);
  vcc_prog_on();
  d.waitms(200);
  port().lines.drive(kVhh68705Pin9, true);
  d.waitms(200);
  port().lines.drive(kVpp68705, true);
  d.waitms(200);
  pin(kReset68705, true);
  const auto esc = [this] { return esc_dropping_others(); };
  const bool ok =
      sram_selfprog::wait_for_line([this] { return status_low(kIndexE3, kProgrammed68705); }, 6000,
                                   [&d] { d.waitms(1); }, esc, d) == Wait::Seen &&
      sram_selfprog::wait_for_line([this] { return status_low(kIndexE3, kVerified68705); }, 25000,
                                   [&d] { d.dly01m(); }, esc, d) == Wait::Seen;
  powerdown_68705(200);
  return ok ? 0 : kFailed;
}

int Mc68705Module::verify() {
  const TypeRow* row = type();
  if (!row) return device::kNoOperation;
  if (row->group != Group::Hc705) return device::kNoOperation;
  return verify_705c8(false);
}

// The verify mode; a blank check verifies against 00h held on the data lines.
int Mc68705Module::verify_705c8(bool blank) {
  port::Delays& d = port().delays;
  if (blank) port().lines.load(0xE4, 0x00);
  pin(kReset705, false);
  setvcc(kVcc);
  vcc_on_ee45();
  d.waitms(200);
  release_address_pins();
  vcc_prog_on();
  d.waitms(200);
  setmode_705(kModeVerify);
  d.waitms(100);
  pin(kReset705, true);
  const auto esc = [this] { return esc_dropping_others(); };
  int result = 0;
  if (sram_selfprog::wait_for_line([this] { return status_low(kIndexE0, kVerified705); }, 8191,
                                   [&d] { d.dly1m(); }, esc, d) == Wait::TimedOut) {
    fail_address_ = fail_addr_pins();
    result = kFailed;
  }
  verify_answered_ = sram_selfprog::debounced([this] { return status_low(kIndexE2, kProgrammed705); }, d);
  if (blank) {
    port().lines.drive(kVpp705, false);
    d.waitms(200);
  }
  pin(kReset705, false);
  d.waitms(blank ? 100 : 10);
  vcc_off_705(false);
  d.waitms(200);
  if (blank) {
    setvop(0);
    d.waitms(100);
  }
  setvcc(0);
  d.waitms(200);
  initio();
  return result;
}

int Mc68705Module::secure() {
  const TypeRow* row = type();
  if (!row || row->group != Group::Hc705) return device::kNoOperation;
  port::Delays& d = port().delays;
  pin(kReset705, false);
  setvcc(kVcc);
  vcc_on_ee45();
  d.waitms(200);
  setvop(row->vop_secure);
  d.waitms(100);
  setmode_705(kModeSecure);
  d.waitms(100);
  vcc_prog_on();
  d.waitms(200);
  port().lines.drive(kVpp705, true);
  d.waitms(100);
  pin(kReset705, true);
  d.waitms(500);
  pin(kReset705, false);
  d.waitms(100);
  port().lines.drive(kVpp705, false);
  d.waitms(100);
  vcc_off_705(false);
  d.waitms(200);
  setvcc(0);
  d.waitms(200);
  setvop(0);
  d.waitms(200);
  initio();
  return 0;
}

}  // namespace mc68705
