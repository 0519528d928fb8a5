/*
 * Does read, program, erase and option-register work on a part by running a small loader in it. An
 * operation calls open(), which brings the loader in, powers the part and waits for its 55h; the
 * caller then exchanges bytes through link_ and ends with work_off(). load() can fill the loader
 * memory ahead of time, and loaded_ tells the next open() whether that loader fits. When open()
 * fails, load_error_ tells the caller whether it still has to power the part down.
 */
#include "hc705b5/module.hpp"

#include <array>

#include "device/row_rules.hpp"

namespace hc705b5 {
namespace {

using hc705_boot::BoundedWait;
using hc705_boot::LinkResult;
using hc705_boot::Operation;
using hc705_boot::Path;
using port::DelayId;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3;
constexpr std::uint8_t kVopEnable = 0xEB, kVccEnable = 0xED, kVhhEnable = 0xF3;
constexpr std::uint16_t kVcc = 125, kVhh = 150;

// Both bounds of a range belong to it. kMask4, for example, stops at 7FDDh and starts again at
// 7FDFh, so 7FDEh keeps the byte that was read; kMask3 leaves just 0101h-01FFh of its 4000h bytes.
constexpr Range kMask0[] = {{0x0000, 0x001F}, {0x0050, 0x00FF}, {0x0100, 0x0100}, {0x0200, 0x07FF}, {0x1EFE, 0x1EFF}, {0x1F00, 0x1FF1}};
constexpr Range kMask1[] = {{0x0000, 0x001F}, {0x0050, 0x00FF}, {0x0100, 0x0100}, {0x0200, 0x07FF}, {0x1F00, 0x1FF1}};
constexpr Range kMask2[] = {{0x0000, 0x001F}, {0x0050, 0x00FF}, {0x0200, 0x02FF}, {0x3DFF, 0x3FEF}};
constexpr Range kMask3[] = {{0x0000, 0x0100}, {0x0200, 0x3FFF}};
constexpr Range kMask4[] = {{0x0000, 0x00FF}, {0x0200, 0x03FF}, {0x7E00, 0x7FDD}, {0x7FDF, 0x7FEF}};
constexpr Range kMask5[] = {{0x0000, 0x0100}, {0x0200, 0x7FFF}};
constexpr Range kMask6[] = {{0x0000, 0x0100}, {0x0200, 0x1FFF}};

// The rows must stand in the order of their numbers, because type_row() uses the number as the
// index.
constexpr std::array<TypeRow, kTypeCount> kTypes{{
    {.number = 0, .name = "MC68HC705B5", .size = 0x2000, .vpp_label = "15.5V", .blank = 0x00, .first = 0x0020, .last = 0x1FFF, .vop_program = 165, .mode_bits = 0x80, .config = 0x17, .path = Path::LoaderMemory, .erasable = false, .combined = false, .unimplemented = kMask0, .optr_erased = 0x00},
    {.number = 1, .name = "MC68HC805B6", .size = 0x2000, .vpp_label = "19.0V", .blank = 0xFF, .first = 0x0020, .last = 0x1FFF, .vop_program = 195, .mode_bits = 0x80, .config = 0x17, .path = Path::LoaderMemory, .erasable = true, .combined = false, .unimplemented = kMask1, .optr_erased = 0xFF},
    {.number = 2, .name = "MC68HC705B16/X16 (EPROM)", .size = 0x4000, .vpp_label = "15.5V", .blank = 0x00, .first = 0x0020, .last = 0x3FFF, .vop_program = 165, .mode_bits = 0x80, .config = 0x13, .path = Path::LoaderMemory, .erasable = false, .combined = true, .unimplemented = kMask2, .optr_erased = 0xFF},
    {.number = 3, .name = "MC68HC705B16/X16 (EEPROM)", .size = 0x4000, .vpp_label = "15.5V", .blank = 0xFF, .first = 0x0101, .last = 0x01FF, .vop_program = 165, .mode_bits = 0x80, .config = 0x13, .path = Path::LoaderMemory, .erasable = true, .combined = false, .unimplemented = kMask3, .optr_erased = 0xFF},
    {.number = 4, .name = "MC68HC705X32 (EPROM)", .size = 0x8000, .vpp_label = "15.5V", .blank = 0x00, .first = 0x0400, .last = 0x7FFF, .vop_program = 165, .mode_bits = 0xC0, .config = 0x17, .path = Path::Usart, .erasable = false, .combined = true, .unimplemented = kMask4, .optr_erased = 0xFF},
    {.number = 5, .name = "MC68HC705X32 (EEPROM)", .size = 0x8000, .vpp_label = "15.5V", .blank = 0xFF, .first = 0x0100, .last = 0x01FF, .vop_program = 165, .mode_bits = 0xC0, .config = 0x17, .path = Path::Usart, .erasable = true, .combined = false, .unimplemented = kMask5, .optr_erased = 0xFF},
    {.number = 6, .name = "MC68HC05B6/B8", .size = 0x2000, .vpp_label = "5.0V", .blank = 0xFF, .first = 0x0100, .last = 0x01FF, .vop_program = 50, .mode_bits = 0x40, .config = 0x17, .path = Path::Usart, .erasable = true, .combined = false, .unimplemented = kMask6, .optr_erased = 0xFF},
}};

constexpr BoundedWait kByteWait{9000, 3};
constexpr BoundedWait kLoaderByteWait{3000, 3};
constexpr BoundedWait kSyncFirstWait{900, 2};
constexpr BoundedWait kOptrSyncMemory{10000, 4};
constexpr BoundedWait kOptrSyncUsart{10000, 3};

}  // namespace

// A number outside 0-6 gives row 0, so the reference is valid whatever the type callback returns.
const TypeRow& type_row(int n) { return kTypes[std::size_t(n >= 0 && n < kTypeCount ? n : 0)]; }

std::span<const TypeRow> type_rows() { return kTypes; }

std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables) {
  // `last` is itself part of the stream, so it has to stay below the size: type 0 passes with
  // 1FFFh against 2000h.
  static constexpr device::RowRule<TypeRow> kRules[] = {
      {"stream range reversed or beyond the part", [](const TypeRow& r) { return r.first <= r.last && r.last < r.size; }},
      {"no Vpp label", [](const TypeRow& r) { return r.vpp_label && *r.vpp_label; }},
  };
  // 19.5 V: the MC68HC805B6's programming level, the highest of the family's.
  const device::LevelRule<TypeRow> levels[] = {{"Vop", [](const TypeRow& r) { return device::vop_mv(r.vop_program); }, 19500}};
  return device::row_faults<TypeRow>(tables, {}, kRules, levels);
}

std::uint32_t device_zone_start(const TypeRow& row) { return row.number <= 2 ? 0x20 : row.first; }

void fill_for_type(const TypeRow& row, console::Buffer& buffer) { buffer.fill(row.blank); }

// Sessions that only read get level 0, so the programming level is never set for them.
std::uint16_t Hc705b5Module::vop(bool programming) const { return programming ? row().vop_program : 0; }

void Hc705b5Module::mask(console::Buffer& target) {
  // The address counter is wider than the 16-bit bounds, so even a range ending at FFFFh would end
  // the loop.
  for (const Range& r : row().unimplemented)
    for (std::uint32_t a = r.first; a <= r.last; ++a) target.WriteToBuffer(row().blank, a);
}

// Pins to the bootstrap state: E1h bit 1 high, E2h bits 0-3 and 6-7 low, E3h bits 3-6 low.
static void ttl_init_boot(hc705_boot::Link& l) {
  l.set_bits(kE1, 0x02);
  // Bit 0 is among these: while it is low the part is held in reset, until a start-up sequence
  // sets it.
  l.clear_bits(kE2, 0xCF);
  l.clear_bits(kE3, 0x78);
}

// The E3h bits go first and the supply's enable latch follows after dly01m; supply_off() undoes
// the two steps in reverse.
static void supply_on(hc705_boot::Link& l, std::uint8_t e3_bits, std::uint8_t enable, std::uint8_t enable_bits) {
  l.set_bits(kE3, e3_bits);
  l.delays().dly01m();
  l.port().io.set_latch_bits(enable, enable_bits);
}

static void supply_off(hc705_boot::Link& l, std::uint8_t e3_bits, std::uint8_t enable, std::uint8_t enable_bits) {
  l.port().io.clear_latch_bits(enable, enable_bits);
  l.delays().dly01m();
  l.clear_bits(kE3, e3_bits);
}

// The byte must stand on E0h before E3h bit 0 goes low and high again, since that pulse takes it
// over; E0h may change afterwards.
static void cfg_latch_load(hc705_boot::Link& l, std::uint8_t config) {
  l.change(kE0, 0, config);
  l.clear_bits(kE3, 0x01);
  l.delays().dly01m();
  l.set_bits(kE3, 0x01);
}

// The mask 3Fh keeps bits 0-5, reset bit 0 among them, and replaces bits 7-6 alone.
static void mode_bits(hc705_boot::Link& l, std::uint8_t bits) { l.change(kE2, 0x3F, bits); }

// Ends a session from any stage, so callers use it after success and failure alike. The part goes
// into reset first, then the programming voltage, VHH and the part's supply go off in that order,
// the reverse of erase_boot()'s start. The pins are initialised once all levels are 0.
void Hc705b5Module::work_off() {
  port::Delays& d = link_.delays();
  link_.clear_bits(kE2, 0x01);
  d.waitms(200);
  supply_off(link_, 0x10, kVopEnable, 0x10);
  supply_off(link_, 0x40, kVhhEnable, 0x40);
  supply_off(link_, 0x28, kVccEnable, 0xA0);
  link_.port().pins.setvop(0);
  link_.port().pins.setvhh(0);
  d.waitms(200);
  supply_off(link_, 0x80, kVccEnable, 0x08);
  link_.port().pins.setvcc(0);
  d.waitms(500);
  link_.port().pins.initio();
  d.waitms(200);
}

bool Hc705b5Module::bootload(Operation op) {
  const hc705_boot::Loader* l = hc705_boot::find_b5_loader(row().number, op);
  // The span below has a fixed extent of 256, and building it from any other length would be
  // undefined behaviour.
  if (!l || l->bytes.size() != 256) return false;
  load_error_ = link_.bootload(std::span<const std::uint8_t, 256>(l->bytes.data(), 256),
                               op != Operation::OptrRead && op != Operation::OptrProgram);
  return !load_error_;
}

// The USART reset and set-up, the strobes idle, the configuration byte.
static void usart_and_config(hc705_boot::Link& l, std::uint8_t config, bool delay_after_idle) {
  l.usart_start(delay_after_idle);
  cfg_latch_load(l, config);
  l.delays().dly01m();
}

// The status inputs released, the mode bits, the pins released, the part's VDD and VHH,
// and the part out of reset.
static void start_part(hc705_boot::Link& l, std::uint8_t mode, bool status_first, bool after_release) {
  port::Delays& d = l.delays();
  if (status_first) {
    l.set_bits(kE1, 0x0C);
    d.dly01m();
  }
  mode_bits(l, mode);
  d.dly01m();
  // E0h still carries the configuration byte, already latched by cfg_latch_load(); FFh takes it
  // off the pins before the part gets its supply.
  l.change(kE0, 0, 0xFF);
  l.latch_e4_write(0xFF);
  supply_on(l, 0x28, kVccEnable, 0xA0);
  d.waitms(50);
  supply_on(l, 0x40, kVhhEnable, 0x40);
  d.waitms(50);
  l.set_bits(kE2, 0x01);  // the part leaves reset
  if (after_release) d.waitms(50);
}

// Starts the part with its loader waiting in the loader memory. VCC is not raised here: it is
// still on from the bootload, and the loader memory would lose its contents without it. The 0Ch
// bits of E1h are set here, so start_part() is told not to do it.
void Hc705b5Module::power_up_memory(std::uint16_t vop_code, bool erase_waits) {
  port::Delays& d = link_.delays();
  link_.port().pins.setvop(vop_code);
  link_.port().pins.setvhh(kVhh);
  usart_and_config(link_, row().config, false);
  link_.set_bits(kE3, 0x02);
  link_.clear_bits(kE3, 0x04);  // loader memory output on
  d.dly01m();
  link_.clear_bits(kE1, 0x01);
  d.dly01m();
  link_.set_bits(kE1, 0x0C);
  d.dly01m();
  start_part(link_, row().mode_bits, false, false);
  // Three waits of 100 ms give the erase loader 300 ms more before its 55h is awaited; open() adds
  // the same for programming the option register.
  if (erase_waits)
    for (int i = 0; i < 3; ++i) d.waitms(100);
}

// Starts from nothing, with no bootload before it, so this path sets the pins and raises VCC
// itself. On return the part is out of reset and its bootstrap can take the loader from
// download().
void Hc705b5Module::power_up_usart(std::uint16_t vop_code) {
  ttl_init_boot(link_);
  link_.port().pins.setvcc(kVcc);
  supply_on(link_, 0x80, kVccEnable, 0x08);
  link_.delays().waitms(200);
  link_.set_bits(kE1, 0x01);
  link_.set_bits(kE3, 0x06);
  link_.port().pins.setvop(vop_code);
  link_.port().pins.setvhh(kVhh);
  usart_and_config(link_, row().config, true);
  start_part(link_, row().mode_bits, true, true);
}

// The loader memory output goes off whether or not a byte came, and before the byte is fetched. On
// a time-out receive_byte() is not called, as the && stops at `ready`.
bool Hc705b5Module::sync_memory(const BoundedWait& w) {
  const bool ready = link_.wait_rxrdy(w);
  link_.set_bits(kE3, 0x04);  // loader memory output off
  link_.set_bits(kE3, 0x02);
  link_.delays().dly01m();
  return ready && link_.receive_byte() == hc705_boot::kSyncByte;
}

// A read session has the programmer speak first: it sends 55h and the loader must answer with 55h.
// In the other sessions the loader's 55h is simply awaited. A time-out and a wrong byte both give
// false.
bool Hc705b5Module::sync_usart(bool programmer_first, const BoundedWait& w) {
  if (programmer_first) {
    link_.delays().waitms(100);
    link_.wait_txrdy(kSyncFirstWait);  // 55h goes whether or not TxRDY came
    link_.send_byte(hc705_boot::kSyncByte);
  }
  const auto b = link_.receive(w);
  return b && *b == hc705_boot::kSyncByte;
}

// Prepares the loader memory for an operation that follows. After load(Operation::Program),
// progop() finds its loader in place and open() skips the second bootload; a readop() instead
// would load its own. For erase the boot pass comes first, because its work_off() cuts VCC and
// would lose a loader placed earlier.
int Hc705b5Module::load(Operation op) {
  loaded_.reset();
  load_error_.reset();
  if (row().path != Path::LoaderMemory) return 0;
  if (op == Operation::Erase) erase_boot();
  if (!bootload(op)) {
    fail_address_ = std::uint32_t(*load_error_);
    return kLinkFailure;
  }
  // Set only after a bootload that read back, so a failed load is never taken for a ready loader.
  loaded_ = op;
  return 0;
}

bool Hc705b5Module::open(Operation op, bool programming) {
  const bool optr = op == Operation::OptrRead || op == Operation::OptrProgram;
  if (row().path == Path::LoaderMemory) {
    const bool loaded = loaded_ == op;
    // A loader serves one session: work_off() cuts VCC at its end, so the mark is dropped before
    // the session starts, even if it then fails.
    loaded_.reset();
    if (!loaded && !bootload(op)) return false;
    power_up_memory(vop(programming), op == Operation::Erase);
    if (op == Operation::OptrProgram)
      for (int i = 0; i < 3; ++i) link_.delays().waitms(100);
    if (!sync_memory(optr ? kOptrSyncMemory : kByteWait)) return false;
    link_.set_bits(kE1, 0x01);
    link_.set_bits(kE3, 0x04);
    if (programming) link_.set_bits(kE3, 0x02);
  } else {
    const hc705_boot::Loader* l = hc705_boot::find_b5_loader(row().number, op);
    // The part is powered before the loader is looked at, so after any failure in this branch the
    // part is up and load_error_ is not set by it; the caller's work_off() then applies.
    power_up_usart(vop(programming));
    if (!l || !link_.download(l->bytes, kLoaderByteWait, DelayId::dly2m)) return false;
    if (!sync_usart(op == Operation::Read, optr ? kOptrSyncUsart : kByteWait)) return false;
  }
  // The programming voltage is switched on only once the loader has answered 55h; before that just
  // its level was set.
  if (programming) {
    supply_on(link_, 0x10, kVopEnable, 0x10);
    link_.delays().waitms(5);
  }
  return true;
}

// Bytes go into the target as they arrive, so a read that breaks off leaves the earlier bytes
// there. No masking happens here; operate() and read_back() do it.
int Hc705b5Module::readop(int target) {
  console::Buffer& into = target == 1 ? buffer_ : image_;
  // Loaders run from the loader memory send from address 0 whatever the row's stream range says:
  // type 0 reads 0000h-1FFFh although its row starts at 0020h. Type 4, over the USART, starts at
  // 0400h.
  const std::uint32_t first = row().path == Path::LoaderMemory ? 0 : row().first;
  if (!open(Operation::Read, false)) {
    if (!load_error_) work_off();
    return kLinkFailure;
  }
  const LinkResult r = link_.read_stream(first, row().last, kByteWait,
                                         [&](std::uint32_t a, std::uint8_t b) { into.WriteToBuffer(b, a); });
  work_off();
  return r == LinkResult::Ok ? 0 : kLinkFailure;
}

// The image is masked even after a failed read, so the unimplemented ranges hold the blank byte
// either way.
int Hc705b5Module::read_back() {
  const int r = readop(2);
  mask_image();
  return r;
}

// The EEPROM rows of types 2 and 4 are left out.
bool Hc705b5Module::skipped(std::uint32_t a) const {
  const bool skip_eeprom = row().number == 2 || row().number == 4;
  return skip_eeprom && a >= 0x0100 && a <= 0x01FF;
}

// Shared by programming and erasing; expects an open session and closes it. fail_address_ is taken
// over before the power-down and on success too, so it means something only with a non-zero
// result.
int Hc705b5Module::stream_program(std::uint32_t first, std::uint32_t last,
                                  const std::function<std::uint8_t(std::uint32_t)>& byte_at, DelayId after_byte,
                                  bool only_when_not_blank) {
  const std::uint8_t blank = row().blank;
  const LinkResult r = link_.program_stream(
      first, last, kByteWait, kByteWait, byte_at,
      [&](std::uint8_t b) {
        // A byte equal to the blank value needs no programming time when the flag is set: for type
        // 0 a 00h goes out without the delay, a 01h with it.
        if (!only_when_not_blank || b != blank) link_.delays().run(after_byte);
      },
      [this](std::uint32_t a) {
        if (show_) show_(a);
      });
  fail_address_ = link_.fail_address();
  work_off();
  if (r == LinkResult::LinkFailure) return kLinkFailure;
  return r == LinkResult::VerifyFailure ? kWrongByte : 0;
}

// For type 2 the substituted 00h is also the blank byte, so its EEPROM row passes without dly5m.
// The same holds for the FFh that types 5 and 6 send at 0100h; type 4 starts at 0400h and never
// gets there.
int Hc705b5Module::progop() {
  if (!open(Operation::Program, true)) {
    if (!load_error_) work_off();
    return kLinkFailure;
  }
  const int type = row().number;
  // Type 2 sends 00h over its EEPROM row; the USART types send FFh for OPTR (the buffer
  // itself is never changed for it).
  auto byte_at = [this, type](std::uint32_t a) -> std::uint8_t {
    if (type == 2 && a >= 0x0100 && a <= 0x01FF) return 0x00;
    if (row().path == Path::Usart && a == 0x0100) return 0xFF;
    return std::uint8_t(buffer_.ReadBuffer(a));
  };
  return stream_program(row().first, row().last, byte_at, DelayId::dly5m, true);
}

// Runs the part once with mode bits 40h and the programming voltage on, with no loader involved,
// and powers it down again. The loader session that follows therefore starts from a fully
// unpowered part.
void Hc705b5Module::erase_boot() {
  port::Delays& d = link_.delays();
  link_.port().pins.setvcc(kVcc);
  link_.port().pins.setvhh(kVhh);
  link_.port().pins.setvop(row().vop_program);
  ttl_init_boot(link_);
  cfg_latch_load(link_, row().config);
  d.dly01m();
  link_.set_bits(kE3, 0x06);
  mode_bits(link_, 0x40);
  d.dly01m();
  link_.change(kE0, 0, 0xFF);
  link_.latch_e4_write(0xFF);
  supply_on(link_, 0x80, kVccEnable, 0x08);
  supply_on(link_, 0x28, kVccEnable, 0xA0);
  d.waitms(5);  // the supply settled before VHH and the programming voltage come
  supply_on(link_, 0x40, kVhhEnable, 0x40);
  supply_on(link_, 0x10, kVopEnable, 0x10);
  d.waitms(50);
  link_.set_bits(kE2, 0x01);
  // Six waits of 200 ms leave the part running for 1.2 s.
  for (int i = 0; i < 6; ++i) d.waitms(200);
  work_off();
}

// For types 0-3 erasing takes two passes: erase_boot(), then a loader session.
// load(Operation::Erase) has already done the first, so it is skipped when that loader is in
// place. The USART types have the loader session alone.
int Hc705b5Module::eraseop() {
  if (row().path == Path::LoaderMemory && loaded_ != Operation::Erase) erase_boot();
  if (!open(Operation::Erase, true)) {
    if (!load_error_) work_off();
    return kLinkFailure;
  }
  // The range is fixed, not the row's: type 1 streams from 0020h when programming, but from 0100h
  // here. FFh is the blank byte of each erasable type, so the flag is false; otherwise dly1m would
  // never run.
  return stream_program(0x0100, 0x01FF, [](std::uint32_t) { return std::uint8_t(0xFF); }, DelayId::dly1m, false);
}

int Hc705b5Module::optr_read() {
  // An error kept from an earlier bootload would make a failed open() look as if the part were
  // already powered down, and work_off() would be skipped.
  load_error_.reset();
  if (!open(Operation::OptrRead, false)) {
    if (!load_error_) work_off();
    return kLinkFailure;
  }
  const auto b = link_.receive(kByteWait);
  if (b) image_.WriteToBuffer(*b, 0x0100);
  work_off();
  return b ? 0 : kLinkFailure;
}

// A missing TxRDY, a missing echo and a wrong echo all give a link failure, so kWrongByte never
// comes from here. The image keeps its old byte at 0100h.
int Hc705b5Module::optr_prog(std::uint8_t value) {
  load_error_.reset();
  if (!open(Operation::OptrProgram, true)) {
    if (!load_error_) work_off();
    return kLinkFailure;
  }
  std::optional<std::uint8_t> echo;
  if (link_.wait_txrdy(kByteWait)) {
    link_.send_byte(value);
    link_.delays().dly1m();
    echo = link_.receive(kByteWait);
  }
  work_off();
  return echo && *echo == value ? 0 : kLinkFailure;
}

int Hc705b5Module::operate(device::Op op, const device::OpArgument& argument) {
  switch (op) {
    case device::Op::DeviceCheck: {
      // Without a key, or with one other than P or E, the read loader is loaded.
      const int key = device::argument_value<device::Key>(argument, 'R');
      return load(key == 'P' ? Operation::Program : key == 'E' ? Operation::Erase : Operation::Read);
    }
    case device::Op::Read: {
      // The mask is applied even if the read failed, and the read's result is what counts.
      const int r = readop(1);
      mask_buffer();
      return r;
    }
    case device::Op::Blank: return blankop();
    case device::Op::Verify: return verifyop();
    case device::Op::Program: return progop();
    case device::Op::Erase: return row().erasable ? eraseop() : device::kNoOperation;
    default: return device::kNoOperation;
  }
}

}  // namespace hc705b5
