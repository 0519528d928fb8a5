#include "x2212/module.hpp"

#include <algorithm>
#include <array>

#include "port/latch_lines.hpp"

namespace x2212 {
namespace {

using mcu_eprom_family::McuRow;

constexpr McuRow row(const char* name, std::uint32_t size) {
  return {.name = name, .size = size, .vpp = 0, .vcc = 0, .pulse_limit = 0, .adaptor = nullptr};
}
constexpr std::array<McuRow, 3> kXicor{{row("X2210/I/M", 64), row("X2212/I/M", 256), {}}};
constexpr std::array<McuRow, 2> kFujitsu{{row("MBM2212", 256), {}}};
constexpr std::array<McuRow, 3> kCatalyst{{row("CAT22C10/I", 64), row("CAT22C12/I", 256), {}}};
constexpr std::array<McuRow, 5> kSeiko{
    {row("S22H10R/I", 64), row("S22S10R/I", 64), row("S22H12R/I", 256), row("S22S12R/I", 256), {}}};
constexpr std::array<device::MakerEntry<McuRow>, 4> kMakers{
    {{.name = "XICOR", .types = kXicor}, {.name = "FUJITSU", .types = kFujitsu}, {.name = "CATALYST", .types = kCatalyst}, {.name = "SEIKO", .types = kSeiko}}};
constexpr std::array<const char*, 7> kVppNames{"5V", "21V", "12V", "12.5V", "12.75V", "13.0V", "13.5V"};
constexpr std::array<std::uint16_t, 7> kVppCodes{50, 210, 120, 125, 128, 130, 135};

// The two sizes a NOVRAM of the family has: 64 or 256 nibbles.
constexpr device::RowRule<McuRow> kRules[] = {
    {"size neither 64 nor 256 nibbles", [](const McuRow& r) { return r.size == 64 || r.size == 256; }},
};
// The parts run from 5 V alone: no row selects a level above it.
constexpr int kVppLimitMv = 5000;

constexpr std::uint8_t kAddress = 0xE0, kData = 0xE1;
// E4h bits 0 to 3 (pins 33 to 36), each active low.
constexpr port::LatchLine kChipEnable{0xE4, 0x01}, kWriteEnable{0xE4, 0x02}, kRecall{0xE4, 0x04}, kStore{0xE4, 0x08};
constexpr port::LatchLine kNibble{kData, 0x0F};
constexpr std::uint16_t kVccCode = 128, kVopCode = 50;
constexpr int kCounterRow = 8, kCounterColumn = 72;

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.maker_count = int(kMakers.size());
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = kVppLimitMv;
  t.rules = kRules;
  return t;
}

std::optional<even_odd::Walk> X2212Module::walk(char mode) const {
  const mcu_eprom::Zone z = in_.zone();
  return even_odd::walk(mode, {z.bufstart, z.bufend, z.devstart, z.devsize}, buffer_.BufferLength());
}

void X2212Module::defio() {
  port().delays.waitms(200);
  initio();
}

void X2212Module::supply_on(bool programming) {
  port().pins.setvcc(kVccCode);
  if (programming) port().pins.setvop(kVopCode);  // no Vop switch is closed
  port().lines.load(0xEF, 0);
  port().lines.load(0xED, 0x20);
  port().delays.waitms(200);
}

void X2212Module::supply_off(bool vop) {
  disvcc();
  if (vop) port().pins.setvop(0);
  port().pins.setvcc(0);
  defio();
}

void X2212Module::address(std::uint32_t a) { port().lines.load(kAddress, std::uint8_t(a)); }

void X2212Module::write_cycle(std::uint8_t nibble) {
  port().lines.load(kData, nibble & 0x0F);
  port().lines.lower(kChipEnable);
  port().lines.lower(kWriteEnable);
  port().lines.raise(kWriteEnable);
  port().lines.raise(kChipEnable);
}

std::uint8_t X2212Module::read_back() {
  port().lines.raise(kNibble);
  port().lines.lower(kChipEnable);
  return read_selected();
}

std::uint8_t X2212Module::read_selected() { return port().lines.read_pins(kData) & 0x0F; }

void X2212Module::recall() {
  port::LatchLines& l = port().lines;
  l.lower(kChipEnable);
  l.raise(kWriteEnable);
  l.stage(kChipEnable, false);
  l.stage(kRecall, false);
  l.write(kRecall);
  port().delays.dly01m();
  l.raise(kRecall);
  l.raise(kChipEnable);
  port().delays.dly01m();
  l.raise(kChipEnable);
}

void X2212Module::store() {
  port().lines.lower(kStore);
  port().lines.raise(kStore);
  const port::Delays::Step step(port().delays, "store");
  port().delays.dly20m();
}

bool X2212Module::chk_key() { return port().checks.chk_key() == 1; }

int X2212Module::progop(char mode) {
  const std::optional<even_odd::Walk> found = walk(mode);
  fail_address_ = in_.zone().devstart;
  if (!found) return kFailed;
  const eprom_gang::ZoneWalk& w = found->steps;
  supply_on(true);
  const eprom_gang::PowerScript down([this] {
    port().delays.waitms(200);
    supply_off(true);
  });
  std::uint32_t a = w.devstart;
  int result = kOk;
  for (std::uint32_t x = w.first; x <= w.last; x += w.stride, ++a) {
    address(a);
    if ((a & 0xFF) == 0) {
      even_odd::show_counter(screen_, kCounterRow, kCounterColumn, a);
      if (chk_key()) {
        result = kFailed;
        break;
      }
    }
    const std::uint8_t nibble = buffer_.ReadBuffer(found->buffer_index(x)) & 0x0F;
    write_cycle(nibble);
    const std::uint8_t back = read_back();
    port().lines.raise(kChipEnable);
    if (back != nibble) {
      result = kFailed;
      break;
    }
  }
  // The EEPROM takes the RAM only after a whole pass that read back right.
  if (result == kOk) store();
  fail_address_ = result == kOk ? a - 1 : a;
  even_odd::show_counter(screen_, kCounterRow, kCounterColumn, fail_address_);
  return result;
}

int X2212Module::read_walk(char mode, bool vop, const std::function<bool(std::uint32_t, std::uint8_t)>& each) {
  const std::optional<even_odd::Walk> found = walk(mode);
  fail_address_ = in_.zone().devstart;
  if (!found) return kFailed;
  const eprom_gang::ZoneWalk& w = found->steps;
  supply_on(false);
  const eprom_gang::PowerScript down([this, vop] {
    port().delays.waitms(200);
    supply_off(vop);
  });
  recall();
  std::uint32_t a = w.devstart;
  for (std::uint32_t x = w.first; x <= w.last; x += w.stride, ++a) {
    const std::uint32_t index = found->buffer_index(x);
    if ((x & 0xFF) == 0 && chk_key()) {
      fail_address_ = a;
      return kFailed;
    }
    address(a);
    port().lines.lower(kChipEnable);
    const std::uint8_t nibble = read_selected();
    port().lines.raise(kChipEnable);
    if (!each(index, nibble)) {
      fail_address_ = a;
      return kFailed;
    }
  }
  fail_address_ = a - 1;
  return kOk;
}

int X2212Module::readop(char mode) {
  return read_walk(mode, false, [this](std::uint32_t x, std::uint8_t nibble) {
    buffer_.WriteToBuffer(nibble, x);
    return true;
  });
}

int X2212Module::verifyop(char mode) {
  return read_walk(mode, false,
                   [this](std::uint32_t x, std::uint8_t nibble) { return nibble == (buffer_.ReadBuffer(x) & 0x0F); });
}

int X2212Module::blankop() {
  return read_walk('Y', true, [](std::uint32_t, std::uint8_t nibble) { return nibble == kBlankNibble; });
}

int X2212Module::read_begin(int) {
  supply_on(false);
  port().delays.dly01m();
  recall();
  reading_ = true;
  return 0;
}

int X2212Module::read_byte(std::uint32_t a) {
  if (!reading_) return device::kNoAnswer;
  address(a);
  port().lines.lower(kChipEnable);
  const std::uint8_t nibble = read_selected();
  port().lines.raise(kChipEnable);
  return nibble;
}

void X2212Module::read_end() {
  if (!reading_) return;
  reading_ = false;
  port().delays.waitms(200);
  supply_off(false);
}

}  // namespace x2212
