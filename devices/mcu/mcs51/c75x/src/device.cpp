#include "c75x/device.hpp"

#include "device/code.hpp"
#include "device/row_rules.hpp"

namespace c75x {
namespace {

constexpr std::uint8_t kModeLines = 0xE0, kPort = 0xE1, kStrobes = 0xE2, kData = 0xE3, kHighData = 0xE4;
constexpr std::uint8_t kVppEnable = 0xEA, kVccEd = 0xED, kVccEe = 0xEE, kOtherEnable = 0xEF;
constexpr port::LatchLine kModeEnter{kModeLines, 0x10}, kModeLatch{kModeLines, 0x20};
constexpr port::LatchLine kAddressStrobe{kStrobes, 0x40};
constexpr std::uint8_t kPulseBit = 0x20;

constexpr std::uint8_t kModeBytes[2][5] = {{0x96, 0x92, 0x9A, 0x98, 0x86}, {0x79, 0x7D, 0x61, 0x67, 0x7F}};
constexpr std::uint16_t kVcc[4] = {128, 128, 130, 125};

const mcu_eprom::WalkRule kProgramWalk{0x0F, true, true, kCounterRow, kCounterColumn, 4};
const mcu_eprom::WalkRule kReadWalk{0xFF, true, true, kCounterRow, kCounterColumn, 4};

constexpr std::array<TypeRow, 8> kTypes{{
    {.name = "S87C751", .size = 0x800, .vpp = 127, .table = 16, .lock_bits = 2, .group = WiringGroup::Standard, .adaptor = "-751/-SS/751-PL"},
    {.name = "S87C752", .size = 0x800, .vpp = 127, .table = 16, .lock_bits = 2, .group = WiringGroup::SplitData, .adaptor = "-751/-SS/752-PL"},
    {.name = "S87C054", .size = 0xD000, .vpp = 127, .table = 0, .lock_bits = 0, .group = WiringGroup::DirectHigh, .adaptor = "-054           "},
    {.name = "S87C055", .size = 0xD000, .vpp = 127, .table = 0, .lock_bits = 0, .group = WiringGroup::DirectHigh, .adaptor = "-054           "},
    {.name = "S87C750", .size = 0x400, .vpp = 127, .table = 16, .lock_bits = 2, .group = WiringGroup::Standard, .adaptor = "-751/-SS/751-PL"},
    {.name = "S87C748", .size = 0x800, .vpp = 127, .table = 16, .lock_bits = 2, .group = WiringGroup::Standard, .adaptor = "-751/-SS/751-PL"},
    {.name = "S87C749", .size = 0x800, .vpp = 127, .table = 16, .lock_bits = 2, .group = WiringGroup::SplitData, .adaptor = "-751/-SS/752-PL"},
    {.name = "S87C542", .size = 0x1000, .vpp = 127, .table = 32, .lock_bits = 2, .group = WiringGroup::Wide, .adaptor = "-542-PL        "},
}};
constexpr std::array<device::MakerEntry<TypeRow>, kMakerCount> kMakers{{{.name = "PHILIPS", .types = kTypes}}};

}  // namespace

std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables) {
  static constexpr device::RowRule<TypeRow> kRules[] = {
      {"wiring group not a named one", [](const TypeRow& r) { return r.group <= WiringGroup::Wide; }},
      {"encryption table not 0, 16 or 32 bytes", [](const TypeRow& r) { return r.table == 0 || r.table == 16 || r.table == 32; }},
      {"lock bits not 0 or 2", [](const TypeRow& r) { return r.lock_bits == 0 || r.lock_bits == 2; }},
      {"EPROM empty or beyond 64K, or no adaptor",
       [](const TypeRow& r) { return r.size > 0 && r.size <= 0x10000 && r.adaptor && *r.adaptor; }},
  };
  // 12.7 V: the programming level of every type of the family.
  const device::LevelRule<TypeRow> levels[] = {{"Vpp", [](const TypeRow& r) { return device::vop_mv(r.vpp); }, 12700}};
  return device::row_faults<TypeRow>(tables, {}, kRules, levels);
}

std::span<const device::MakerEntry<TypeRow>> makers() { return kMakers; }

const TypeRow* row(int maker, int type) {
  if (maker != 0 || type < 0 || std::size_t(type) >= kTypes.size()) return nullptr;
  return &kTypes[std::size_t(type)];
}

void Device::setmode(const TypeRow& t, Mode m) {
  port::LatchLines& lines = port_.lines;
  lines.stage({kModeLines, 0x0D}, false);
  lines.stage({kModeLines, 0x02}, true);
  lines.load(kPort, kModeBytes[t.group == kWide][m]);
  lines.write({kModeLines, 0xFF});
  port_.delays.dly10m();
  lines.raise(kModeLatch);
  port_.delays.dly10m();
  lines.lower(kModeLatch);
  port_.delays.dly10m();
  lines.raise(kModeEnter);
  port_.delays.dly50m();
  lines.lower(kModeEnter);
}

void Device::setadr(const TypeRow& t, std::uint32_t a) {
  port::LatchLines& lines = port_.lines;
  const auto high = std::uint8_t(a >> 8), low = std::uint8_t(a);
  if (t.group != kDirectHigh) {
    lines.raise(kAddressStrobe);
    lines.load(kPort, high);
    port_.delays.dly01m();
    lines.lower(kAddressStrobe);
    port_.delays.dly01m();
    lines.load(kPort, low);
    port_.delays.dly01m();
    return;
  }
  port::LineSet set;
  set.keep[0] = 0x30;
  set.set[0] = std::uint8_t((high & 0x0F) | (high & 0x30) << 2);
  set.keep[4] = 0xFC;
  set.set[4] = std::uint8_t(high >> 6);
  set.writes = 0;
  port_.lines.apply(set);
  lines.write({kHighData, 0xFF});
  lines.load(kPort, high);
  lines.write({kModeLines, 0xFF});
  lines.raise(kAddressStrobe);
  port_.delays.dly50u();
  lines.lower(kAddressStrobe);
  port_.delays.dly50u();
  lines.load(kPort, low);
  port_.delays.dly50u();
}

void Device::wrdata(const TypeRow& t, std::uint8_t d) {
  if (t.group != kSplitData) {
    port_.lines.load(kData, d);
    return;
  }
  // D0-D3 on pins 33-36 with pin 40 high; D4 on pin 25, D5-D7 on pins 28-30, pin 27 high.
  port_.lines.load(kHighData, std::uint8_t((d & 0x0F) | 0x80));
  port_.lines.load(kData, std::uint8_t((d >> 4 & 1) | 0x04 | (d >> 5 & 7) << 3));
}

void Device::release(const TypeRow& t) {
  if (t.group != kSplitData) {
    port_.lines.load(kData, 0xFF);
    return;
  }
  port_.lines.raise({kHighData, 0x0F});
  port_.lines.load(kData, 0x3D);
}

std::uint8_t Device::rddata(const TypeRow& t) {
  const std::uint8_t x = port_.lines.read_pins(kData);
  if (t.group != kSplitData) return x;
  const std::uint8_t y = port_.lines.read_pins(kHighData);
  return std::uint8_t((y & 0x0F) | (x & 1) << 4 | (x >> 3 & 7) << 5);
}

// The pulse takes the bit low in the written value only; the shadow keeps it high.
void Device::pulses5() {
  port::LatchSequence bus(port_.io);
  const std::uint8_t idle = bus.shadow(kStrobes);
  for (int i = 0; i < 5; ++i) {
    bus.start();
    bus.out(kStrobes, std::uint8_t(idle & ~kPulseBit));
    port_.delays.dly50u();
    bus.out(kStrobes, idle);
    port_.delays.dly10u();
  }
}

void Device::vpp_on() { port_.lines.raise({kVppEnable, 0x10}); }
void Device::vpp_off() { port_.lines.load(kVppEnable, 0x00); }

void Device::power_up(const TypeRow& t) {
  port_.pins.setvcc(kVcc[device::code(t.group) & 3]);
  port_.delays.waitms(200);
  if (t.group != kDirectHigh) port_.lines.raise({kVccEe, 0x80});
  port_.lines.raise({kVccEd, 0x01});
  port_.lines.stage(kModeEnter, false);
  port_.lines.stage(kModeLatch, true);
  port_.lines.write({kModeLines, 0xFF});
  port_.lines.load(kOtherEnable, 0x30);
  port_.delays.waitms(200);
}

void Device::power_down() {
  vpp_off();
  port_.pins.setvhh(0);
  port_.pins.setvop(0);
  port_.pins.disvcc();
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
}

int Device::progop(const TypeRow& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
                   const mcs51_encryption::KeyTable& key) {
  if (!mcu_eprom::walk_end(zone, buffer.BufferLength())) {
    resultadr_ = zone.devstart;
    return kFailed;
  }
  port_.pins.setvop(t.vpp);
  power_up(t);
  setmode(t, code_mode(t));
  port_.delays.dly01m();
  const mcu_eprom::WalkEnd end =
      engine_.walk(zone, buffer.BufferLength(), kProgramWalk, [&](std::uint32_t a, std::uint32_t b) {
        if (in_hole(t, a)) return true;
        const auto d = std::uint8_t(buffer.ReadBuffer(b));
        setadr(t, a);
        vpp_on();
        wrdata(t, d);
        port_.delays.dly01m();
        pulses5();
        vpp_off();
        port_.delays.dly01m();
        release(t);
        return key.decode(rddata(t), a) == d;
      });
  resultadr_ = end.resultadr;
  power_down();
  return end.result;
}

int Device::read_walk(const TypeRow& t, const mcu_eprom::Zone& zone, std::uint32_t buffer_length,
                      const std::function<bool(std::uint32_t, std::uint32_t, std::uint8_t)>& each,
                      const std::function<bool(std::uint32_t)>& hole) {
  if (!mcu_eprom::walk_end(zone, buffer_length)) {
    resultadr_ = zone.devstart;
    return kFailed;
  }
  power_up(t);
  setmode(t, code_mode(t));
  port_.delays.dly01m();
  release(t);
  const mcu_eprom::WalkEnd end = engine_.walk(zone, buffer_length, kReadWalk, [&](std::uint32_t a, std::uint32_t b) {
    if (in_hole(t, a)) return hole(b);
    setadr(t, a);
    return each(a, b, rddata(t));
  });
  resultadr_ = end.resultadr;
  power_down();
  return end.result;
}

int Device::verifyop(const TypeRow& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
                     const mcs51_encryption::KeyTable& key) {
  return read_walk(
      t, zone, buffer.BufferLength(),
      [&](std::uint32_t a, std::uint32_t b, std::uint8_t raw) { return key.decode(raw, a) == buffer.ReadBuffer(b); },
      [](std::uint32_t) { return true; });
}

int Device::blankop(const TypeRow& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer) {
  return read_walk(
      t, zone, buffer.BufferLength(), [](std::uint32_t, std::uint32_t, std::uint8_t raw) { return raw == 0xFF; },
      [](std::uint32_t) { return true; });
}

int Device::readop(const TypeRow& t, const mcu_eprom::Zone& zone, console::Buffer& buffer,
                   const mcs51_encryption::KeyTable& key) {
  return read_walk(
      t, zone, buffer.BufferLength(),
      [&](std::uint32_t a, std::uint32_t b, std::uint8_t raw) { return buffer.WriteToBuffer(key.decode(raw, a), b); },
      [&](std::uint32_t b) { return buffer.WriteToBuffer(0x00, b); });
}

void Device::lockbit(const TypeRow& t, int n) {
  port_.pins.setvop(t.vpp);
  power_up(t);
  port_.delays.dly1m();
  setmode(t, n == 1 ? Lock1Mode : Lock2Mode);
  port_.delays.dly01m();
  vpp_on();
  pulses5();
  vpp_off();
  power_down();
}

std::uint8_t Device::lockread(const TypeRow& t) {
  power_up(t);
  setmode(t, t.group == kWide ? TableMode : Lock1Mode);
  port_.delays.dly01m();
  release(t);
  const std::uint8_t r = rddata(t);
  power_down();
  return t.group == kWide ? std::uint8_t(~r) : r;
}

void Device::enc_read(const TypeRow& t, mcs51_encryption::KeyTable& key) {
  power_up(t);
  setmode(t, TableMode);
  port_.delays.dly01m();
  release(t);
  for (int i = 0; i < 16; ++i) {
    setadr(t, std::uint32_t(i));
    const std::uint8_t r = rddata(t);
    key.set(i, r);
    key.set(i + 16, r);
  }
  power_down();
}

void Device::encryptop(const TypeRow& t, const mcs51_encryption::KeyTable& key) {
  port_.pins.setvop(t.vpp);
  power_up(t);
  setmode(t, TableMode);
  port_.delays.dly01m();
  for (int i = 0; i < t.table; ++i) {
    setadr(t, std::uint32_t(i));
    vpp_on();
    wrdata(t, key.at(i));
    port_.delays.dly01m();
    pulses5();
    vpp_off();
    port_.delays.dly1m();
    port_.delays.dly1m();
    release(t);
  }
  power_down();
}

std::array<std::uint8_t, 2> Device::sigread(const TypeRow& t) {
  std::array<std::uint8_t, 2> bytes{};
  power_up(t);
  setmode(t, SignatureMode);
  port_.delays.dly01m();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    setadr(t, kSignatureAddresses[i]);
    port_.delays.dly1m();
    if (i == 0) release(t);
    bytes[i] = rddata(t);
  }
  power_down();
  return bytes;
}

void Device::read_begin(const TypeRow& t) {
  power_up(t);
  setmode(t, code_mode(t));
  port_.delays.dly01m();
  release(t);
}

std::uint8_t Device::read_next(const TypeRow& t, std::uint32_t address, const mcs51_encryption::KeyTable& key) {
  if (in_hole(t, address)) return 0x00;
  setadr(t, address);
  return key.decode(rddata(t), address);
}

}  // namespace c75x
