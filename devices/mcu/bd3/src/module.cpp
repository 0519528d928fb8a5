#include "bd3/module.hpp"

#include <optional>

#include "device/row_rules.hpp"
#include "port/latch_lines.hpp"
#include "sram_selfprog/status_wait.hpp"

namespace bd3 {
namespace {

using port::DelayId;
using sram_selfprog::Coded;

constexpr std::array<TypeRow, 2> kTypes{{{.name = "MC68HC705BD3", .size = 0x4000, .vpp_label = 1, .blank = 0xFF, .adaptor = "68HC705BDX"}, {}}};
constexpr std::array<device::MakerEntry<TypeRow>, 1> kMakers{{{.name = "MOTOROLA", .types = kTypes}}};

constexpr std::uint16_t kVcc = 125, kVhh = 83, kVopLow = 90;
constexpr int kModeProgram = 0x08, kModeVerify = 0x09, kModeDump = 0x02;
constexpr int kLoadSide = 5, kPin6 = 6, kPin7 = 7, kClock = 9, kCounterReset = 10;
constexpr int kOutputEnable = 17, kWriteStrobe = 18, kPin19 = 19, kBus25 = 25, kBus26 = 26, kReset = 27;
constexpr int kVppPin = 28, kVhhPin = 29;
constexpr std::uint8_t kStatusIndex = 0xE2, kStatusDone = 0x40, kStatusBusy = 0x10;

sram_selfprog::SramWiring wiring() {
  sram_selfprog::SramWiring w;
  w.output_enable = port::ttl_pin(kOutputEnable);
  w.write_strobe = port::ttl_pin(kWriteStrobe);
  w.counter = sram_selfprog::CounterLines{port::ttl_pin(kClock), port::ttl_pin(kCounterReset)};
  w.counter_reset_high = {DelayId::dly10u};
  w.settle_before_read = true;
  return w;
}

}  // namespace

device::TypeTables<TypeRow> tables() { return device::TypeTables<TypeRow>::counted(kMakers, 1); }

std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables) {
  static constexpr device::IndexRule<TypeRow> kIndices[] = {
      {"vpp label", [](const TypeRow& r) -> unsigned { return unsigned(r.vpp_label); }, kVppLabels.size()},
  };
  // 13.5 V: the level the part programs at.
  const device::LevelRule<TypeRow> levels[] = {{"Vpp",
                                                [](const TypeRow& r) -> std::optional<int> {
                                                  const auto label = device::table_entry(std::span<const VppLabel>(kVppLabels), unsigned(r.vpp_label));
                                                  if (!label) return std::nullopt;
                                                  return device::vop_mv(label->code);
                                                },
                                                13500}};
  return device::row_faults<TypeRow>(tables, kIndices, {}, levels);
}

Bd3Module::Bd3Module(port::Port& port, ModuleInputs inputs, console::Buffer& buffer)
    : PortControl(port), in_(std::move(inputs)), buffer_(buffer), sram_(port.lines, port.delays, wiring()) {}

void Bd3Module::pin(int n, bool high) { port().lines.drive(port::ttl_pin(n), high); }

std::uint32_t Bd3Module::zone_size() const {
  const WalkZone z = in_.zone ? in_.zone() : WalkZone{};
  return z.bufend >= z.bufstart ? z.bufend - z.bufstart + 1 : 0;
}

// ESC ends the step; any other key goes back for the screen's prompt.
bool Bd3Module::esc() { return port().checks.chk_key() == 1; }

// Pin 27 low; pins 1-4 and 27-32 low.
void Bd3Module::start_state() {
  pin(kReset, false);
  port::LineSet low;
  low.keep[0] = 0xF0;
  low.keep[3] = 0x03;
  low.writes = 0x09;
  port().lines.apply(low);
}

void Bd3Module::setmode_bd3(int mode) {
  for (int b = 0; b < 4; ++b) port().lines.stage(port::ttl_pin(1 + b), mode >> b & 1);
  port().lines.write(port::ttl_pin(1));
}

void Bd3Module::vcc_on_e3b57() {
  port().lines.drive(port::LatchLine{0xE3, 0xE0}, true);
  port().lines.drive(port::LatchLine{0xED, 0x38}, true);
}

void Bd3Module::vhh_on_f3b4(bool on) {
  const port::LatchLine ttl = port::ttl_pin(kVhhPin);
  if (on) port().lines.raise(ttl);
  port().lines.drive(port::vhh_switch(ttl), on);
  if (!on) port().lines.lower(ttl);
}

void Bd3Module::vop_on_e3b3(bool on) {
  const port::LatchLine ttl = port::ttl_pin(kVppPin);
  if (on) port().lines.raise(ttl);
  port().lines.drive(port::vop_switch(ttl), on);
  if (!on) port().lines.lower(ttl);
}

// Steps 1 and 2 of a load: Vcc up, the SRAM the programmer's, the counter reset.
void Bd3Module::load_opening() {
  start_state();
  pin(kPin7, true);
  setvcc(kVcc);
  vcc_on_e3b57();
  port().delays.waitms(200);
  pin(kLoadSide, true);
  pin(kPin6, true);
  wait10u();
  port().lines.stage(port::ttl_pin(kBus25), true);
  port().lines.stage(port::ttl_pin(kBus26), false);
  port().lines.write(port::ttl_pin(kBus25));
  wait10u();
  pin(kOutputEnable, true);
  pin(kWriteStrobe, true);
  pin(kPin19, false);
  wait10u();
  pin(kClock, true);
  pin(kCounterReset, true);
  wait10u();
  pin(kCounterReset, false);
  wait10u();
}

int Bd3Module::bootload_bd3(bool blank) {
  if (guarded()) return 1;
  const WalkZone z = in_.zone ? in_.zone() : WalkZone{};
  std::vector<std::uint8_t> image;
  for (std::uint32_t a = z.bufstart; a <= z.bufend && a < buffer_.BufferLength(); ++a)
    image.push_back(blank ? tables().row(0, 0)->blank : std::uint8_t(buffer_.ReadBuffer(a)));
  load_opening();
  sram_.write(image);
  sram_.write(kTrailer);
  sram_.reset_counter();
  pin(kWriteStrobe, true);
  wait10u();
  sram_.output(true);
  const auto key_test = [this] { return esc(); };
  std::optional<std::uint32_t> failed = sram_.check(image, key_test);
  if (!failed) failed = sram_.check(kTrailer, key_test, std::uint32_t(image.size()));
  if (failed) {
    fail_address_ = *failed;
    poweroff_bd3();
    return 1;
  }
  sram_.output(false);
  return 0;
}

int Bd3Module::trailer_load_bd3() {
  if (guarded()) return 1;
  const std::uint32_t size = zone_size();
  load_opening();
  sram_.skip(size);
  sram_.write(kTrailer);
  sram_.reset_counter();
  pin(kWriteStrobe, true);
  wait10u();
  sram_.output(true);
  sram_.skip(size);
  if (const auto failed = sram_.check(kTrailer, {}, size)) {
    fail_address_ = *failed;
    poweroff_bd3();
    return 1;
  }
  sram_.output(false);
  return 0;
}

// The SRAM the part's, its data lines released, the part's pins at their start levels.
void Bd3Module::preparation(int mode) {
  start_state();
  const auto step = [this](int n, bool high) {
    pin(n, high);
    wait10u();
  };
  step(kPin19, false);
  port().lines.stage(port::ttl_pin(kBus25), true);
  port().lines.stage(port::ttl_pin(kBus26), false);
  port().lines.write(port::ttl_pin(kBus25));
  wait10u();
  sram_.reset_counter();
  port().lines.stage(port::ttl_pin(kBus25), false);
  port().lines.stage(port::ttl_pin(kBus26), true);
  port().lines.write(port::ttl_pin(kBus25));
  wait10u();
  port().lines.load(0xE4, 0xFF);
  wait10u();
  step(kWriteStrobe, true);
  step(kOutputEnable, true);
  step(kLoadSide, false);
  step(kPin6, true);
  setmode_bd3(mode);
}

namespace {

// Pins 21-23 released, then the coded status of pins 23 and 21.
Coded read_status(port::Port& p) {
  p.lines.drive(port::LatchLine{kStatusIndex, 0x70}, true);
  p.delays.dly01m();
  const std::uint8_t s = p.lines.read_pins(kStatusIndex);
  if (!(s & kStatusDone)) return Coded::Done;
  return s & kStatusBusy ? Coded::Busy : Coded::Failed;
}

}  // namespace

int Bd3Module::status_result(int passes) {
  const Coded c = sram_selfprog::wait_coded([this] { return read_status(port()); }, passes, 2,
                                            [this] { return esc(); }, port().delays);
  return c == Coded::Done ? 0 : 1;
}

// VHH, then Vpp onto the part, the part released (and `start_ms` for it to start).
void Bd3Module::release_part(int start_ms) {
  port::Delays& d = port().delays;
  vhh_on_f3b4(true);
  d.waitms(100);
  vop_on_e3b3(true);
  d.waitms(100);
  pin(kReset, true);
  if (start_ms) d.waitms(std::uint16_t(start_ms));
}

// The levels settled, the part released; the coded status awaited.
int Bd3Module::start_and_wait(int passes) {
  port().delays.waitms(100);
  release_part(72);
  return status_result(passes);
}

int Bd3Module::selfprog_bd3() {
  if (guarded()) return 1;
  preparation(kModeProgram);
  pin(kPin7, true);
  setvhh(kVhh);
  setvop(kVppLabels[std::size_t(tables().row(0, 0)->vpp_label)].code);
  const int result = start_and_wait(5000);
  poweroff_bd3();
  return result;
}

int Bd3Module::verify_bd3() {
  if (guarded()) return 1;
  preparation(kModeVerify);
  port().delays.dly1m();
  pin(kPin7, true);
  port().delays.dly02m();
  setvhh(kVhh);
  setvop(kVopLow);
  const int result = start_and_wait(3000);
  poweroff_bd3();
  return result;
}

// The verify mode against the FFh image; VHH at the verify's level before it goes on.
int Bd3Module::blank_bd3() {
  if (guarded()) return 1;
  start_state();
  pin(4, true);
  setvop(kVopLow);
  port().delays.waitms(200);
  port().lines.load(0xE4, 0xFF);
  preparation(kModeVerify);
  setvhh(kVhh);
  release_part(72);
  const int result = status_result(3000);
  poweroff_bd3();
  return result;
}

int Bd3Module::dump_bd3() {
  if (guarded()) return 1;
  port::Delays& d = port().delays;
  start_state();
  setvcc(kVcc);
  setvhh(kVhh);
  setvop(kVopLow);
  vcc_on_e3b57();
  d.waitms(200);
  preparation(kModeDump);
  release_part(0);
  int result = status_result(3000);
  if (result == 0) {
    pin(kReset, false);
    d.waitms(5);
    vop_on_e3b3(false);
    d.waitms(50);
    vhh_on_f3b4(false);
    d.waitms(50);
    port().lines.stage(port::ttl_pin(kBus25), true);
    port().lines.stage(port::ttl_pin(kBus26), false);
    port().lines.write(port::ttl_pin(kBus25));
    pin(kPin19, false);
    pin(kWriteStrobe, true);
    sram_.output(true);
    wait10u();
    pin(kClock, true);
    sram_.reset_counter();
    const WalkZone z = in_.zone ? in_.zone() : WalkZone{};
    for (std::uint32_t a = z.bufstart; a <= z.bufend && a < buffer_.BufferLength(); ++a) {
      if (((a - z.bufstart) & 0xFF) == 0 && esc()) {
        result = 1;
        break;
      }
      buffer_.WriteToBuffer(sram_.read_next(), a);
    }
  }
  poweroff_bd3();
  return result;
}

void Bd3Module::poweroff_bd3() {
  port::Delays& d = port().delays;
  pin(kReset, false);
  d.waitms(10);
  pin(kPin19, true);
  port().lines.drive(port::LatchLine{0xE3, 0x03}, true);
  pin(kLoadSide, true);
  d.waitms(10);
  vop_on_e3b3(false);
  d.waitms(50);
  vhh_on_f3b4(false);
  d.waitms(50);
  port().lines.drive(port::LatchLine{0xED, 0x38}, false);
  port().lines.drive(port::LatchLine{0xE3, 0xE0}, false);
  d.waitms(50);
  setvop(0);
  setvhh(0);
  setvcc(0);
  d.waitms(500);
  initio();
  d.waitms(200);
}

}  // namespace bd3
