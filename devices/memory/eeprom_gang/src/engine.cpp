#include "eeprom_gang/engine.hpp"

#include <algorithm>
#include <span>

namespace eeprom_gang {
namespace {

constexpr int kVccCode = 128, kVccTc58257a = 156, kVccLowVoltage = 90;
constexpr int kEraseVop = 121;
constexpr int kPulseEraseBound = 1000;
constexpr int kPollReads = 5000, kQuickPulseTries = 25;
constexpr int kJedecErasePasses = 20000;

using Records = std::vector<std::pair<std::uint32_t, std::uint8_t>>;

bool embedded_erase(EraseKind e) {
  return e == EraseKind::EmbeddedEraseQuickPulse || e == EraseKind::EmbeddedChip || e == EraseKind::EmbeddedSectors ||
         e == EraseKind::EmbeddedBlocks;
}
bool novram(const TypeChoice& t) { return t.special == Special::X2001 || t.special == Special::X2004; }

// The sockets an index covers.
struct Range {
  int first, last;
};
Range range_of(int socket) { return socket == kAllSockets ? Range{0, kSockets - 1} : Range{socket, socket}; }

// Runs the power-down when it leaves scope.
template <class F>
struct Finally {
  F f;
  ~Finally() { f(); }
};
template <class F>
Finally(F) -> Finally<F>;

}  // namespace

bool SocketRecord::all_failed(int first, int last) const {
  for (int s = first; s <= last; ++s)
    if (!sockfail[std::size_t(s)]) return false;
  return true;
}

bool SocketRecord::any_failed() const { return std::find(sockfail.begin(), sockfail.end(), true) != sockfail.end(); }

Records protection_sequence(SdpKind set, char request, bool chip_erase) {
  const std::uint32_t first = set == SdpKind::At1555 ? 0x1555 : set == SdpKind::At15555 ? 0x15555 : 0x5555;
  const std::uint32_t second = set == SdpKind::At1555 ? 0x1AAA : 0xAAAA;
  if (request == 'P') return {{first, 0xAA}, {second, 0x55}, {first, 0xA0}};
  if (set == SdpKind::At1555) return {{first, 0xAA}, {second, 0x55}, {first, 0xA0}, {first, 0xAA}, {second, 0x80}};
  return {{first, 0xAA}, {second, 0x55}, {first, 0x80}, {first, 0xAA}, {second, 0x55}, {first, std::uint8_t(chip_erase ? 0x10 : 0x20)}};
}

std::optional<TypeChoice> GangEngine::usable() { return type ? type() : std::nullopt; }

void GangEngine::delay(int index) {
  const std::optional<DelayEntry> d = delay_entry(index);
  if (!d) return;
  if (d->first) port_.delays.run(*d->first);
  if (d->second) port_.delays.run(*d->second);
}

bool GangEngine::esc_poll() { return port_.checks.chk_key() == 1; }

void GangEngine::show(int row, int column, const char* format, unsigned long value) {
  screen_.show_value(row, column, format, std::uint32_t(value));
}

void GangEngine::show_address(std::uint32_t address) {
  last_address_ = address;
  show(8, 72, "%05lX", address);
}

void GangEngine::power_up(GangBus& bus, const TypeChoice& t, int vcc_code, bool vpp) {
  port_.pins.setvcc(std::uint16_t(t.special == Special::AT29LV512 ? kVccLowVoltage : vcc_code));
  if (vpp) port_.pins.setvop(kVppda[std::size_t(t.row.vpp_index)]);
  bus.envcc();
  port_.delays.waitms(200);
  if (!vpp) return;
  bus.vpp_on();
  port_.delays.waitms(200);
}

void GangEngine::power_down(GangBus& bus, bool vpp, int wait_after_ms, bool initio) {
  if (vpp) bus.vpp_off();
  port_.delays.waitms(200);
  port_.pins.disvcc();
  port_.pins.setvop(0);
  port_.pins.setvcc(0);
  if (initio)
    port_.pins.initio();
  else
    port_.pins.defio();
  if (wait_after_ms) port_.delays.waitms(std::uint16_t(wait_after_ms));
}

void GangEngine::read_power_down(bool vop) {
  port_.delays.waitms(200);
  port_.pins.disvcc();
  port_.pins.setvcc(0);
  if (vop) port_.pins.setvop(0);
  port_.pins.defio();
}

// --- command writers ------------------------------------------------------------------

void GangEngine::cmd_write(GangBus& bus, std::uint8_t command) {
  bus.DATASET(command);
  bus.ce_on(kAllSockets);
  bus.we_low();
  bus.we_high();
  bus.ce_off(kAllSockets);
}

void GangEngine::pgm_setup(GangBus& bus, std::uint8_t command) {
  if (bus.type().row.sdp_kind == SdpKind::JedecFlash)
    bus.jedec_command(0xA0);
  else
    cmd_write(bus, command);
}

void GangEngine::strobed_verify(GangBus& bus, std::uint8_t command) {
  bus.DATASET(command);
  port_.delays.dly10u();
  bus.ce_on(kAllSockets);
  port_.delays.dly10u();
  bus.we_low();
  port_.delays.dly10u();
  bus.we_high();
  bus.ce_off(kAllSockets);
}

bool GangEngine::in_boot_block(const TypeChoice& t, std::uint32_t a) const {
  return (t.special == Special::BootBlockB && a < 0x2000) || (t.special == Special::BootBlockT && a >= 0x1E000);
}

void GangEngine::boot_vpp_on(GangBus& bus) {
  bus.pin(28, true);
  port_.delays.dly10u();
  bus.vop_pin(28, true);
}

void GangEngine::boot_vpp_off(GangBus& bus) { bus.vop_pin(28, false); }

// --- program --------------------------------------------------------------------------

bool GangEngine::flash_wrbyte(GangBus& bus, int socket, std::uint32_t address, std::uint8_t data) {
  const TypeChoice& t = bus.type();
  const Range r = range_of(socket);
  std::array<bool, kSockets> pending{};
  for (int s = r.first; s <= r.last; ++s) pending[std::size_t(s)] = !record_.sockfail[std::size_t(s)];
  const auto any_pending = [&] { return std::find(pending.begin(), pending.end(), true) != pending.end(); };
  const bool boot = in_boot_block(t, address);
  if (embedded_program(t.row)) {
    const EraseKind e = t.row.erase_kind;
    pgm_setup(bus, e == EraseKind::EmbeddedSectors || e == EraseKind::EmbeddedBlocks ? 0x40 : 0x10);
    bus.ADRSET(address);
    bus.DATASET(data);
    bus.ce_on(kAllSockets);
    bus.we_low();
    bus.we_high();
    bus.ce_off(kAllSockets);
    bus.oe_low();
    bus.data_release();
    for (int s = r.first; s <= r.last; ++s) {
      if (!pending[std::size_t(s)]) continue;
      bus.ce_on(s);
      port_.delays.dly50u();
      for (int i = 0; i < kPollReads; ++i)
        if (((bus.READDAT() ^ data) & 0x80) == 0) {
          pending[std::size_t(s)] = false;
          break;
        }
      bus.ce_off(s);
    }
    bus.oe_high();
  } else {
    for (int attempt = 0; attempt < kQuickPulseTries && any_pending(); ++attempt) {
      // The boot block takes a byte only with VHH on OE from the setup to the end of its
      // program; it goes before OE can go low for the reads.
      if (boot) boot_vpp_on(bus);
      pgm_setup(bus, 0x40);
      bus.ADRSET(address);
      bus.DATASET(data);
      bus.ce_on(kAllSockets);
      bus.we_low();
      bus.we_high();
      delay(t.row.cycle_delay);
      bus.ce_off(kAllSockets);
      if (t.special == Special::BootBlockB || t.special == Special::BootBlockT) {
        bus.DATASET(0xFF);
        bus.ce_on(kAllSockets);
        bus.we_low();
        bus.we_high();
        bus.ce_off(socket);
      } else {
        pgm_verify_cmd(bus);
      }
      if (boot) boot_vpp_off(bus);
      bus.data_release();
      bus.oe_low();
      for (int s = r.first; s <= r.last; ++s) {
        if (!pending[std::size_t(s)]) continue;
        bus.ce_on(s);
        port_.delays.dly50u();
        if (bus.READDAT() == data) pending[std::size_t(s)] = false;
        bus.ce_off(s);
      }
      bus.oe_high();
    }
  }
  for (int s = r.first; s <= r.last; ++s)
    if (pending[std::size_t(s)]) record_.fail(s, address);
  return record_.all_failed(r.first, r.last);
}

// DATA polling of a page program: each socket not failed is read at the page's last
// byte until D7 is that byte's D7, for at most kPagePollReads reads 100 us apart (the
// 10 ms that the page parts' data sheets give as the longest page program, counted from
// the end of the wait after the page load). What the part then holds is checked by the
// read-back that follows.
void GangEngine::data_poll(GangBus& bus, std::uint32_t last, const std::function<std::uint8_t(int)>& written) {
  bus.ADRSET(last);
  for (int s = 0; s < kSockets; ++s) {
    if (record_.sockfail[std::size_t(s)]) continue;
    const std::uint8_t d7 = written(s) & 0x80;
    for (int k = 0; k < kPagePollReads && (bus.rdsock(s) & 0x80) != d7; ++k) port_.delays.dly01m();
  }
}

bool GangEngine::page_write(GangBus& bus, const GangZone& z, const console::Buffer& buffer, std::uint32_t end) {
  const TypeRow& row = bus.type().row;
  const auto P = std::uint32_t(row.page_size);
  std::vector<std::uint8_t> cells(kSockets * P);
  const auto cell = [&](int s, std::uint32_t k) -> std::uint8_t& { return cells[std::size_t(s) * P + k]; };
  std::uint32_t dev = z.devstart, buf = z.bufstart;
  const std::uint32_t mask = row.page_size >= 16 ? 0xFF : 0x0F;
  int errors = 0;
  while (dev <= end) {
    const std::uint32_t page = dev - dev % P;
    bool per_socket = false;
    if (dev != page) {
      // The page's bytes before the zone, each socket its own.
      for (int s = 0; s < kSockets; ++s) {
        bus.data_release();
        bus.oe_low();
        for (std::uint32_t k = 0; k < dev - page; ++k) {
          bus.ADRSET(page + k);
          bus.ce_on(s);
          cell(s, k) = bus.READDAT();
          bus.ce_off(s);
        }
        bus.oe_high();
      }
      per_socket = true;
    }
    const std::uint32_t last = std::min(page + P - 1, end);
    for (std::uint32_t a = dev; a <= last; ++a, ++buf) {
      const std::uint8_t v = buffer.ReadBuffer(buf);
      for (int s = 0; s < kSockets; ++s) cell(s, a - page) = v;
      if ((a & mask) == 0) {
        show_address(a);
        if (esc_poll()) {
          for (int s = 0; s < kSockets; ++s)
            if (!record_.sockfail[std::size_t(s)]) record_.fail(s, a);
          return false;
        }
      }
    }
    if (last < page + P - 1) {
      // The page's bytes after the zone, each socket its own.
      bus.data_release();
      for (std::uint32_t a = last + 1; a < page + P; ++a) {
        bus.ADRSET(a);
        for (int s = 0; s < kSockets; ++s) cell(s, a - page) = bus.rdsock(s);
      }
      per_socket = true;
    }
    // A socket that failed is left alone: the others are written one by one.
    per_socket = per_socket || record_.any_failed();
    if (row.erase_kind == EraseKind::QuickPulse) pgm_setup(bus, 0x40);
    bus.ADRSET(page);
    bus.we_low();
    for (int s = per_socket ? 0 : kAllSockets; s <= (per_socket ? kSockets - 1 : kAllSockets); ++s) {
      if (s != kAllSockets && record_.sockfail[std::size_t(s)]) continue;
      bus.page_counter = std::uint16_t(page & 0xFF);
      for (std::uint32_t k = 0; k < P; ++k) {
        bus.adr_reload();
        bus.DATASET(cell(s == kAllSockets ? 0 : s, k));
        bus.ce_on(s);
        bus.ce_off(s);
        ++bus.page_counter;
      }
    }
    bus.we_high();
    if (row.erase_kind == EraseKind::QuickPulse) pgm_verify_cmd(bus);
    delay(row.cycle_delay);
    bus.data_release();
    if (row.erase_kind != EraseKind::QuickPulse) data_poll(bus, page + P - 1, [&](int s) { return cell(s, P - 1); });
    bus.ADRSET(page);
    bus.page_counter = std::uint16_t(page & 0xFF);
    for (std::uint32_t k = 0; k < P; ++k) {
      bus.adr_reload();
      for (int s = 0; s < kSockets; ++s) {
        if (record_.sockfail[std::size_t(s)]) continue;
        if (bus.rdsock(s) != cell(s, k)) {
          record_.fail(s, page + k);
          ++errors;
          if (debug_mode) show(19, 42, "Total error : %04lu", static_cast<unsigned long>(errors));
        }
      }
      ++bus.page_counter;
    }
    if (debug_mode) {
      show(15, 42, "Retry times : %02lu", 0);
      show(16, 42, "Current adr : %05lX", page);
    }
    last_address_ = last;
    if (record_.all_failed()) return false;
    dev = page + P;
  }
  return true;
}

bool GangEngine::byte_write(GangBus& bus, const GangZone& z, const console::Buffer& buffer, std::uint32_t end,
                            int retries) {
  const TypeChoice& t = bus.type();
  const TypeRow& row = t.row;
  const bool fine = row.page_size == 0 && (row.pulse_delay || row.cycle_delay) && row.pulse_delay != 6 && row.cycle_delay != 5;
  const std::uint32_t mask = fine ? 0x0F : 0xFF;
  std::uint32_t buf = z.bufstart;
  for (std::uint32_t dev = z.devstart; dev <= end; ++dev, ++buf) {
    if ((dev & mask) == 0) {
      show_address(dev);
      if (esc_poll()) {
        for (int s = 0; s < kSockets; ++s)
          if (!record_.sockfail[std::size_t(s)]) record_.fail(s, dev);
        return false;
      }
    }
    const std::uint8_t v = buffer.ReadBuffer(buf);
    bus.ADRSET(dev);
    std::array<bool, kSockets> pending{};
    for (int s = 0; s < kSockets; ++s) pending[std::size_t(s)] = !record_.sockfail[std::size_t(s)];
    for (int attempt = 0; attempt < retries; ++attempt) {
      bus.DATASET(v);
      for (int s = 0; s < kSockets; ++s)
        if (!record_.sockfail[std::size_t(s)]) bus.ce_on(s);
      bus.we_low();
      port_.delays.dly20u();
      delay(row.pulse_delay);
      bus.we_high();
      if (t.special != Special::AT28HC191) bus.ce_off(kAllSockets);
      delay(row.cycle_delay);
      bus.ce_off(kAllSockets);
      bus.data_release();
      bus.oe_low();
      bool any = false;
      for (int s = 0; s < kSockets; ++s) {
        if (!pending[std::size_t(s)]) continue;
        bus.ce_on(s);
        if (bus.READDAT() == v) pending[std::size_t(s)] = false;
        bus.ce_off(row.erase_kind == EraseKind::A9HighVoltage ? kAllSockets : s);
        any = any || pending[std::size_t(s)];
      }
      bus.oe_high();
      if (!any) break;
    }
    for (int s = 0; s < kSockets; ++s)
      if (pending[std::size_t(s)]) record_.fail(s, dev);
    last_address_ = dev;
    if (record_.all_failed()) return false;
  }
  return true;
}

bool GangEngine::flash_write(GangBus& bus, const GangZone& z, const console::Buffer& buffer, std::uint32_t end) {
  std::uint32_t buf = z.bufstart;
  for (std::uint32_t dev = z.devstart; dev <= end; ++dev, ++buf) {
    if ((dev & 0xFF) == 0) {
      show_address(dev);
      if (esc_poll()) {
        for (int s = 0; s < kSockets; ++s)
          if (!record_.sockfail[std::size_t(s)]) record_.fail(s, dev);
        return false;
      }
    }
    last_address_ = dev;
    if (flash_wrbyte(bus, kAllSockets, dev, buffer.ReadBuffer(buf))) return false;
  }
  return true;
}

void GangEngine::novram_store(GangBus& bus) {
  if (bus.type().special == Special::X2001) {
    bus.pin(28, true);
    for (int p : {26, 27, 29}) bus.pin(p, false);
    port_.delays.dly10m();
    for (int p : {26, 27, 29}) bus.pin(p, true);
    return;
  }
  bus.pin(28, true);
  bus.pin(28, false);
  bus.pin(33, true);
  port_.delays.dly10m();
  bus.pin(28, true);
  bus.pin(33, true);
}

void GangEngine::novram_recall(GangBus& bus, int socket) {
  const bool x2001 = bus.type().special == Special::X2001;
  bus.ce_on(socket);
  if (x2001) {
    bus.pin(29, true);
    for (int p : {26, 27, 28}) bus.pin(p, false);
  } else {
    bus.pin(33, true);
    bus.pin(7, false);
    for (int p : {26, 28}) bus.pin(p, false);
  }
  port_.delays.dly01m();
  if (x2001) {
    for (int p : {26, 27, 28}) bus.pin(p, true);
  } else {
    bus.pin(7, true);
    for (int p : {26, 28}) bus.pin(p, true);
  }
  port_.delays.dly01m();
  bus.ce_off(socket);
}

int GangEngine::progop(const GangZone& z, const console::Buffer& buffer) {
  const std::optional<TypeChoice> t = usable();
  if (!t) return kNoData;
  if (wrong_adaptor) {
    for (int s = 0; s < kSockets; ++s) record_.fail(s, 0);
    return 1;
  }
  if (z.bufend < z.bufstart) return 1;
  GangBus bus(port_, *t);
  const TypeRow& row = t->row;
  const bool tc = t->special == Special::TC58257A;
  const int retries = tc || row.page_size < 0 ? 25 : 3;
  power_up(bus, *t, tc ? kVccTc58257a : kVccCode, true);
  bool powered = true;
  Finally down{[&] {
    if (powered) power_down(bus, true, 500);
  }};
  const std::uint32_t end = std::min<std::uint32_t>(z.devstart + (z.bufend - z.bufstart), type_size(row) - 1);
  if (t->special == Special::XL46C15) {
    bus.all_ce_high();
    bus.vop_pin(28, true);
    port_.delays.dly50m();
    bus.vop_pin(28, false);
    bus.all_ce_low();
  }
  bool complete = false;
  if (row.page_size > 0)
    complete = page_write(bus, z, buffer, end);
  else if (row.page_size < 0 && row.erase_kind != EraseKind::A9HighVoltage)
    complete = flash_write(bus, z, buffer, end);
  else
    complete = byte_write(bus, z, buffer, end, retries);
  show_address(complete ? end : last_address_);
  if (novram(*t)) novram_store(bus);
  return record_.all_failed() ? 1 : 0;
}

// --- verify, blank check, read ---------------------------------------------------------

int GangEngine::check_walk(const GangZone& z, const console::Buffer* buffer, int socket) {
  const std::optional<TypeChoice> t = usable();
  if (!t) return kNoData;
  if (z.bufend < z.bufstart) return 1;
  const Range r = range_of(socket);
  GangBus bus(port_, *t);
  power_up(bus, *t, kVccCode, false);
  Finally down{[&] { read_power_down(!buffer); }};
  if (novram(*t)) novram_recall(bus, socket);
  bus.data_release();
  const std::uint32_t size = type_size(t->row);
  std::uint32_t dev = z.devstart;
  for (std::uint32_t buf = z.bufstart; buf <= z.bufend && dev < size; ++buf, ++dev) {
    if ((buf & 0xFF) == 0 && esc_poll()) {
      for (int s = r.first; s <= r.last; ++s)
        if (!record_.sockfail[std::size_t(s)]) record_.fail(s, dev);
      return 1;
    }
    bus.ADRSET(dev);
    const std::uint8_t want = buffer ? buffer->ReadBuffer(buf) : 0xFF;
    for (int s = r.first; s <= r.last; ++s)
      if (!record_.sockfail[std::size_t(s)] && bus.rdsock(s) != want) record_.fail(s, dev);
    if (record_.all_failed(r.first, r.last)) return 1;
  }
  return 0;
}

int GangEngine::verifyop(const GangZone& z, const console::Buffer& buffer, int socket) {
  return check_walk(z, &buffer, socket);
}

int GangEngine::blankop(const GangZone& z, int socket) { return check_walk(z, nullptr, socket); }

int GangEngine::read_walk(const GangZone& z, int socket,
                          const std::function<bool(std::uint32_t, std::uint32_t, std::uint8_t)>& seen) {
  const std::optional<TypeChoice> t = usable();
  if (!t) return kNoData;
  if (z.bufend < z.bufstart) return 0;
  GangBus bus(port_, *t);
  power_up(bus, *t, kVccCode, false);
  Finally down{[&] { read_power_down(false); }};
  if (novram(*t)) novram_recall(bus, socket);
  bus.data_release();
  const std::uint32_t size = type_size(t->row);
  std::uint32_t dev = z.devstart;
  for (std::uint32_t buf = z.bufstart; buf <= z.bufend && dev < size; ++buf, ++dev) {
    if ((buf & 0xFF) == 0 && esc_poll()) return 1;
    bus.ADRSET(dev);
    if (!seen(dev, buf, bus.rdsock(socket))) return 1;
  }
  return 0;
}

int GangEngine::readop(const GangZone& z, console::Buffer& buffer, int socket) {
  return read_walk(z, socket, [&buffer](std::uint32_t, std::uint32_t buf, std::uint8_t v) {
    buffer.WriteToBuffer(v, buf);
    return true;
  });
}

// --- protection -----------------------------------------------------------------------

int GangEngine::next_random() {
  random_state_ = random_state_ * 1103515245u + 12345u;
  return int(random_state_ / 65536 % 32768);
}

void GangEngine::write_sequence(GangBus& bus, int socket, std::span<const std::pair<std::uint32_t, std::uint8_t>> records) {
  for (const auto& [address, data] : records) {
    bus.ADRSET(address);
    bus.DATASET(data);
    bus.ce_on(socket);
    bus.ce_off(socket);
  }
}

int GangEngine::protectop(char request, bool chip_erase) {
  const std::optional<TypeChoice> t = usable();
  if (!t) return kNoData;
  if (wrong_adaptor) return 1;
  GangBus bus(port_, *t);
  const TypeRow& row = t->row;
  port_.pins.setvcc(kVccCode);
  port_.pins.setvop(kVppda[std::size_t(row.vpp_index)]);
  bus.envcc();
  port_.delays.waitms(200);
  Finally down{[&] { power_down(bus, false, 0); }};
  const SdpKind set = row.sdp_kind == SdpKind::At15555Alias ? SdpKind::At15555 : row.sdp_kind;
  if (set == SdpKind::At5555 || set == SdpKind::At1555 || set == SdpKind::At15555) {
    const std::uint32_t size = type_size(row);
    const auto P = std::uint32_t(std::max(row.page_size, 0));
    std::uint32_t start = std::uint32_t(std::uint64_t(size) * std::uint32_t(next_random()) / 32768);
    if (P) start -= start % P;
    const Records sequence = protection_sequence(set, request, chip_erase);
    // Each socket gets the sequence and its own page back, read from it: the load
    // window of one socket never waits on another's bytes.
    for (int s = 0; s < kSockets; ++s) {
      std::vector<std::uint8_t> page(P);
      bus.data_release();
      bus.ADRSET(start);
      bus.page_counter = std::uint16_t(start & 0xFF);
      for (std::uint32_t k = 0; k < P; ++k) {
        bus.adr_reload();
        page[k] = bus.rdsock(s);
        ++bus.page_counter;
      }
      bus.we_low();
      write_sequence(bus, s, sequence);
      bus.ADRSET(start);
      bus.page_counter = std::uint16_t(start & 0xFF);
      for (std::uint32_t k = 0; k < P; ++k) {
        bus.DATASET(page[k]);
        bus.ce_on(s);
        bus.ce_off(s);
        ++bus.page_counter;
        bus.adr_reload();
      }
      bus.we_high();
      port_.delays.dly10m();
      port_.delays.dly5m();
    }
  } else if (row.sdp_kind == SdpKind::NvSramPattern) {
    static constexpr std::uint32_t kPattern[] = {0x7FFF, 0x77FF, 0x3FFF, 0x3FFF, 0x1FFF, 0x4FFF, 0x67FF,
                                                 0x77FF, 0x3FFF, 0x1FFF, 0x4FFF, 0x27FF, 0x17FF, 0x27FF,
                                                 0x57FF, 0x37FF, 0x4FFF, 0x0FFF, 0x07FF, 0x2FFF};
    const auto pulses = [&](std::uint32_t address) {
      bus.ADRSET(address);
      for (int s = 0; s < kSockets; ++s) {
        bus.ce_on(s);
        bus.ce_off(s);
      }
    };
    for (std::uint32_t a : kPattern) pulses(a);
    for (int i = 0; i < 4; ++i) pulses(request == 'P' ? 0xFFF : 0);
    pulses(0);
  }
  return 0;
}

// --- erase ----------------------------------------------------------------------------

void GangEngine::erase_pulses(GangBus& bus, const GangZone& z) {
  const TypeChoice& t = bus.type();
  const std::uint32_t size = type_size(t.row);
  for (std::uint32_t a = 0; a < size; ++a) {
    if ((a & 0xFF) == 0) {
      show_address(a);
      if (esc_poll()) return;
    }
    if (flash_wrbyte(bus, kAllSockets, a, 0x00)) return;
  }
  std::uint8_t command = t.row.page_size == -3 ? 0x30 : 0x20;
  screen_.show_text(20, 42, "Erase count :  ");
  const std::uint32_t count = z.bufend - z.bufstart + 1;
  std::uint32_t from = z.devstart;
  int pulse = 0;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kPulseEraseBound; ++i) {
      ++pulse;
      cmd_write(bus, command);
      cmd_write(bus, command);
      show(20, 56, "%lu", static_cast<unsigned long>(pulse));
      port_.delays.dly10m();
      record_.clear();
      bool verified = true;
      for (std::uint32_t a = from; a < z.devstart + count && a < size; ++a) {
        if ((a & 0xFF) == 0) {
          show_address(a);
          if (esc_poll()) return;
        }
        bus.ADRSET(a);
        erase_verify_cmd(bus);
        bus.data_release();
        bus.oe_low();
        bool failed = false;
        for (int s = 0; s < kSockets; ++s) {
          bus.ce_on(s);
          if (bus.READDAT() != 0xFF) {
            record_.fail(s, a);
            failed = true;
          }
          bus.ce_off(s);
        }
        bus.oe_high();
        if (failed) {
          from = a;
          verified = false;
          break;
        }
      }
      if (verified) {
        cmd_write(bus, 0x00);
        return;
      }
    }
    if (t.row.page_size != -2 || command != 0x20) break;
    command = 0x30;
    from = z.devstart;
  }
  cmd_write(bus, 0x00);
}

void GangEngine::erase_embedded(GangBus& bus, int first, int last, const EraseChoice& choice) {
  const TypeRow& row = bus.type().row;
  struct Unit {
    std::uint32_t address;
    std::uint8_t setup, confirm;
    bool chip;
  };
  std::vector<Unit> units;
  if (choice.all || row.erase_kind == EraseKind::EmbeddedEraseQuickPulse || row.erase_kind == EraseKind::EmbeddedChip) {
    units.push_back({0, 0x30, 0x30, true});
  } else if (row.erase_kind == EraseKind::EmbeddedSectors) {
    for (int i = 0; i < 8; ++i)
      if (choice.sectors[std::size_t(i)]) units.push_back({std::uint32_t(i) * 0x4000, 0x20, 0xD0, false});
  } else {
    for (std::uint32_t a = choice.range_start; a < choice.range_end; a += 0x4000) units.push_back({a, 0x20, 0xD0, false});
  }
  for (const Unit& u : units) {
    if (!u.chip) bus.ADRSET(u.address);
    cmd_write(bus, u.setup);
    cmd_write(bus, u.confirm);
    port_.delays.dly10m();
    bus.oe_low();
    bus.data_release();
    std::array<bool, kSockets> done{};
    bool all_done_first = true;
    for (int s = first; s <= last; ++s) {
      if (record_.sockfail[std::size_t(s)]) continue;
      bus.ce_on(s);
      if (bus.READDAT() & 0x80) {
        record_.fail(s, u.address);
        done[std::size_t(s)] = true;
      } else {
        all_done_first = false;
      }
      bus.ce_off(s);
    }
    if (!all_done_first) {
      for (int s = first; s <= last; ++s) {
        if (record_.sockfail[std::size_t(s)] || done[std::size_t(s)]) continue;
        // Each socket and unit has its own budget.
        bool finished = false;
        for (int poll = 0; poll < kPollBudget && !finished; ++poll) {
          bus.ce_on(s);
          finished = bus.READDAT() & 0x80;
          bus.ce_off(s);
          if (!finished) port_.delays.dly2m();
        }
        if (!finished) record_.fail(s, u.address);
      }
    }
    bus.oe_high();
    last_address_ = u.address + 0x4000;
  }
}

void GangEngine::erase_high_voltage(GangBus& bus, int first, int last) {
  const bool ns = bus.type().ns;
  port_.pins.setvop(kEraseVop);
  port_.delays.waitms(200);
  bus.DATASET(0xFF);
  for (int s = first; s <= last; ++s) bus.ce_on(s);
  bus.oe_high();
  bus.vop_pin(28, true);
  if (ns) bus.vop_pin(29, true);
  if (!ns) bus.we_low();
  port_.delays.dly10m();
  if (!ns) bus.we_high();
  if (ns) bus.vop_pin(29, false);
  bus.vop_pin(28, false);
  bus.oe_low();
  bus.all_ce_high();
}

void GangEngine::chip_erase_29f(GangBus& bus, int first, int last) {
  bus.we_low();
  static constexpr std::pair<std::uint32_t, std::uint8_t> kChipErase[] = {
      {0x15555, 0xAA}, {0xAAAA, 0x55}, {0x15555, 0x80}, {0x15555, 0xAA}, {0xAAAA, 0x55}, {0x15555, 0x10}};
  for (const auto& [address, data] : kChipErase) {
    bus.ADRSET(address);
    bus.DATASET(data);
    bus.all_ce_low();
    bus.all_ce_high();
  }
  bus.we_high();
  bus.data_release();
  std::array<bool, kSockets> done{};
  for (int pass = 0; pass < kJedecErasePasses; ++pass) {
    bool all = true;
    for (int s = first; s <= last; ++s) {
      if (record_.sockfail[std::size_t(s)] || done[std::size_t(s)]) continue;
      done[std::size_t(s)] = bus.rdsock(s) & 0x80;
      all = all && done[std::size_t(s)];
    }
    if (all) return;
    port_.delays.dly1m();
  }
  // The wait is over: a socket that has not finished has not erased.
  for (int s = first; s <= last; ++s)
    if (!record_.sockfail[std::size_t(s)] && !done[std::size_t(s)]) record_.fail(s, 0);
}

void GangEngine::erase_a9(GangBus& bus, int first, int last) {
  port_.pins.setvcc(kVccCode);
  port_.pins.setvop(kEraseVop);
  bus.envcc();
  port_.delays.waitms(200);
  bus.ADRSET(0x200);
  bus.pin(30, true);
  port_.delays.dly10u();
  bus.vop_pin(30, true);
  for (int s = first; s <= last; ++s) {
    bus.ce_on(s);
    bus.we_low();
    port_.delays.run(port::DelayId::dly50m);
    port_.delays.run(port::DelayId::dly50m);
    bus.we_high();
    bus.ce_off(s);
  }
  bus.vop_pin(30, false);
}

void GangEngine::erase_boot_block(GangBus& bus, int socket, const EraseChoice& choice) {
  const bool b = bus.type().special == Special::BootBlockB;
  const std::array<std::uint32_t, 4> blocks = b ? std::array<std::uint32_t, 4>{0x00000, 0x02000, 0x03000, 0x04000}
                                                : std::array<std::uint32_t, 4>{0x1E000, 0x1D000, 0x1C000, 0x00000};
  for (int i = 0; i < 4; ++i) {
    if (choice.boot_block != 4 && choice.boot_block != i) continue;
    if (i == 0) boot_vpp_on(bus);
    bus.ADRSET(blocks[std::size_t(i)]);
    for (std::uint8_t command : {std::uint8_t(0x20), std::uint8_t(0xD0)}) {
      bus.DATASET(command);
      bus.ce_on(socket);
      bus.we_low();
      bus.we_high();
      bus.ce_off(socket);
    }
    for (int k = 0; k < 350; ++k) port_.delays.dly10m();
    // VHH stays through the boot block's whole erase, not just its commands.
    if (i == 0) boot_vpp_off(bus);
    // The status is read; the blank check that follows judges the block.
    bus.DATASET(0x70);
    bus.ce_on(kAllSockets);
    bus.we_low();
    bus.we_high();
    bus.ce_off(kAllSockets);
    bus.data_release();
    const Range r = range_of(socket);
    for (int s = r.first; s <= r.last; ++s) bus.rdsock(s);
  }
}

bool GangEngine::erase_by_part(GangBus& bus, int first, int last, const EraseChoice& choice) {
  const TypeChoice& t = bus.type();
  const std::string_view name = t.name;
  const auto own_power_up = [&] {
    port_.pins.setvcc(kVccCode);
    port_.pins.setvop(kVppda[std::size_t(t.row.vpp_index)]);
    bus.envcc();
    port_.delays.waitms(200);
  };
  const auto select_range = [&] {
    for (int s = first; s <= last; ++s) bus.ce_on(s);
  };
  if (name == "DQ48F512" || name == "DQ48F010" || name == "DQ47F512" || name == "DQ47F010") {
    own_power_up();
    for (int pass = 0; pass < 20; ++pass) {
      bus.DATASET(0xFF);
      select_range();
      bus.we_low();
      bus.we_high();
      bus.all_ce_high();
      bus.vpp_on();
      select_range();
      bus.we_low();
      bus.we_high();
      bus.all_ce_high();
      port_.delays.waitms(500);
      bus.vpp_off();
    }
    return true;
  }
  if (name == "DQ52B13/B13H") {
    port_.pins.setvop(150);
    port_.pins.setvcc(125);
    bus.envcc();
    port_.delays.waitms(200);
    select_range();
    bus.pin(28, true);
    bus.pin(29, true);
    bus.vop_pin(28, true);
    bus.vop_pin(29, true);
    port_.delays.dly10m();
    bus.vop_pin(28, false);
    bus.vop_pin(29, false);
    bus.pin(28, false);
    bus.pin(29, false);
    bus.all_ce_high();
    return true;
  }
  if (name == "DQ52B33/B33H") {
    select_range();
    bus.pin(7, false);
    bus.we_low();
    port_.delays.dly10m();
    bus.we_high();
    bus.pin(7, true);
    bus.all_ce_high();
    return true;
  }
  if (name == "HN58064") {
    bus.ADRSET(0x1FFF);
    bus.DATASET(0xFF);
    for (int s = first; s <= last; ++s) {
      bus.ce_on(s);
      bus.we_low();
      port_.delays.dly10m();
      bus.ce_off(s);
      bus.we_high();
    }
    bus.DATASET(0xFF);
    select_range();
    bus.oe_low();
    bus.we_low();
    port_.delays.dly20m();
    bus.we_high();
    bus.oe_high();
    port_.delays.waitms(200);
    bus.all_ce_high();
    return true;
  }
  if (name == "HN29C101") {
    own_power_up();
    bus.all_ce_low();
    bus.pin(34, false);
    bus.pin(34, true);
    bus.all_ce_high();
    port_.delays.waitms(10000);
    return true;
  }
  if (t.special == Special::BootBlockB || t.special == Special::BootBlockT) {
    erase_boot_block(bus, first == last ? first : kAllSockets, choice);
    return true;
  }
  return false;
}

int GangEngine::eraseop(int socket, const EraseChoice& choice) {
  const std::optional<TypeChoice> t = usable();
  if (!t) return kNoData;
  if (wrong_adaptor) return 1;
  const TypeRow& row = t->row;
  GangBus bus(port_, *t);
  const Range r = range_of(socket);
  port_.pins.setvcc(kVccCode);
  port_.pins.setvop(kVppda[std::size_t(row.vpp_index)]);
  bus.envcc();
  port_.delays.waitms(200);
  bus.vpp_on();
  port_.delays.waitms(200);
  last_address_ = 0;
  Finally down{[&] {
    if (!record_.any_failed() && last_address_ != 0) show(8, 72, "%05lX", last_address_ - 1);
    power_down(bus, true, 0);
  }};
  const std::uint32_t size = type_size(row);
  if (row.erase_kind == EraseKind::QuickPulse) {
    erase_pulses(bus, GangZone{0, size - 1, 0});
  } else if (embedded_erase(row.erase_kind)) {
    erase_embedded(bus, r.first, r.last, choice);
  } else if (row.erase_kind == EraseKind::SoftwareChip) {
    protectop('R', true);
  } else if (row.erase_kind == EraseKind::HighVoltageChip) {
    erase_high_voltage(bus, r.first, r.last);
  } else if (row.sdp_kind == SdpKind::JedecFlash) {
    chip_erase_29f(bus, r.first, r.last);
  } else if (row.erase_kind == EraseKind::A9HighVoltage) {
    erase_a9(bus, r.first, r.last);
  } else if (row.erase_kind == EraseKind::PerPart) {
    if (!erase_by_part(bus, r.first, r.last, choice)) return kNoData;
  }
  return record_.any_failed() ? 1 : 0;
}

}  // namespace eeprom_gang
