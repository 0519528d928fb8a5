/*
 * Reads, programs, secures, erases and checks a part, each in one closed session. A session runs
 * power_up(), send_loader(), an exchange of bytes through link_ where the operation has one, and
 * power_down() with the same operation. send_loader() takes its timing from download_of(), the
 * type-dependent values come from row(). Reads land in image_, programming takes its bytes from
 * buffer_, and the map and compare functions then work on these two without touching the part.
 */
#include "hc705c/module.hpp"

#include <array>
#include <optional>

#include "device/row_rules.hpp"

namespace hc705c {
namespace {

using hc705_boot::BoundedWait;
using port::DelayId;

constexpr std::uint8_t kE1 = 0xE1, kE2 = 0xE2;
constexpr std::uint8_t kVopEnable = 0xEB, kVccEnableD = 0xED, kVccEnableE = 0xEE, kVhhEnable = 0xF3;
constexpr std::uint8_t kPartReset = 0x04;  // E2h bit 2: low holds the part
// Values for the low nibble of E1h; the writes keep the high nibble with the mask F0h.
constexpr std::uint8_t kModeDownload = 0x4, kModeRun = 0x1;
constexpr std::uint16_t kVhh = 150;

constexpr Range kSkip0[] = {{0x1F00, 0x1FF3}};
constexpr Range kSkip1[] = {{0x3F00, 0x3FF3}};
constexpr Range kSkip3[] = {{0x1100, 0x1FF3}};
constexpr Range kSkip4[] = {{0x1F00, 0x1FEF}};
constexpr Range kSkip5[] = {{0x1100, 0x1FEF}};
constexpr Range kSkip6[] = {{0x3F00, 0x3FEF}};
constexpr Range kSkip7[] = {{0x0100, 0x0FFF}, {0x3F00, 0x3FEF}};
// Types 6 and 7 also get the erased value at 3FF2h-3FF3h, addresses their skip lists leave to the
// compares. That is why their map is a list of its own.
constexpr Range kMap6[] = {{0x3F00, 0x3FEF}, {0x3FF2, 0x3FF3}};
constexpr Range kMap7[] = {{0x0100, 0x0FFF}, {0x3F00, 0x3FEF}, {0x3FF2, 0x3FF3}};

// type_row() uses the number as the index, so a row's position and its number must agree.
constexpr std::array<TypeRow, kTypeCount> kTypes{{
    {.number = 0, .name = "MC68HC705C8", .size = 0x2000, .vpp_label = "14.75V", .vop = 147, .blank = 0x00, .skipped = kSkip0, .map = kSkip0, .clears_3ff1_bit7 = false, .extra = Extra::Secure, .guarded = true, .auto_secures = true},
    {.number = 1, .name = "MC68HC705C9", .size = 0x4000, .vpp_label = "15.00V", .vop = 150, .blank = 0xFF, .skipped = kSkip1, .map = kSkip1, .clears_3ff1_bit7 = false, .extra = Extra::None, .guarded = false, .auto_secures = false},
    {.number = 2, .name = "MC68HC705D9", .size = 0x4000, .vpp_label = "15.00V", .vop = 150, .blank = 0xFF, .skipped = kSkip1, .map = kSkip1, .clears_3ff1_bit7 = false, .extra = Extra::None, .guarded = false, .auto_secures = false},
    {.number = 3, .name = "MC68HC805C4", .size = 0x2000, .vpp_label = "19.75V", .vop = 197, .blank = 0xFF, .skipped = kSkip3, .map = kSkip3, .clears_3ff1_bit7 = false, .extra = Extra::Erase, .guarded = false, .auto_secures = false},
    {.number = 4, .name = "MC68HC705C8A", .size = 0x2000, .vpp_label = "14.75V", .vop = 147, .blank = 0x00, .skipped = kSkip4, .map = kSkip4, .clears_3ff1_bit7 = false, .extra = Extra::Secure, .guarded = true, .auto_secures = true},
    {.number = 5, .name = "MC68HC705C4A", .size = 0x2000, .vpp_label = "14.75V", .vop = 147, .blank = 0x00, .skipped = kSkip5, .map = kSkip5, .clears_3ff1_bit7 = false, .extra = Extra::Secure, .guarded = false, .auto_secures = true},
    {.number = 6, .name = "MC68HC705C9A", .size = 0x4000, .vpp_label = "15.50V", .vop = 155, .blank = 0x00, .skipped = kSkip6, .map = kMap6, .clears_3ff1_bit7 = true, .extra = Extra::Secure, .guarded = false, .auto_secures = false},
    {.number = 7, .name = "MC68HC705C12A", .size = 0x4000, .vpp_label = "15.50V", .vop = 155, .blank = 0x00, .skipped = kSkip7, .map = kMap7, .clears_3ff1_bit7 = true, .extra = Extra::Secure, .guarded = false, .auto_secures = false},
}};

// The download of each operation: the delays before each byte, the TxRDY wait, the
// delay after it, the result of a time-out; then the restart in the run mode: the part
// held (`hold_ms`, 0: dly1m), the mode, the programming voltage where the operation
// programs (after dly01m where `settle`), the wait before and after the release.
struct Download {
  // Both run in this order before each byte; an empty entry is passed over.
  std::array<std::optional<DelayId>, 2> before;
  BoundedWait txrdy;
  std::optional<DelayId> after;
  bool strobe_delay;  // dly01m between the two strobe steps of each byte
  int timeout_result;
  int hold_ms;
  bool settle;
  bool vop;
  int before_release_ms, after_release_ms;
};

// The parameters are static, so the returned reference stays valid. The security check leaves the
// switch and takes the final return, which also gives the compiler a result for every path.
const Download& download_of(Operation op) {
  using D = DelayId;
  constexpr BoundedWait kCounted{6000, 2}, kFast3000{3000, 1, std::nullopt}, kFast6000{6000, 1, std::nullopt};
  static constexpr Download kRead{{D::dly2m, D::dly1m}, kCounted, std::nullopt, false, kNotTaken, 0, false, false, 200, 10};
  static constexpr Download kProgram{{}, kFast3000, D::dly2m, false, kNotTaken, 0, false, true, 20, 200};
  static constexpr Download kSecure{{D::dly1m, D::dly2m}, kFast6000, std::nullopt, true, kNotTaken, 0, false, true, 20, 200};
  static constexpr Download kErase{{}, kFast3000, D::dly2m, false, kFailed, 200, true, true, 200, 300};
  static constexpr Download kCheck{{D::dly2m, D::dly1m}, kFast3000, std::nullopt, false, kFailed, 0, false, false, 200, 200};
  switch (op) {
    case Operation::Read: return kRead;
    case Operation::Program: return kProgram;
    case Operation::Secure: return kSecure;
    case Operation::Erase: return kErase;
    case Operation::SecurityCheck: break;
  }
  return kCheck;
}

constexpr BoundedWait kReadByte{6000, 2};
constexpr BoundedWait kTxByte{3000, 1, std::nullopt};
constexpr BoundedWait kEcho{9000, 2};
constexpr BoundedWait kSecureByte{6000, 2};

// Both bounds belong to the range.
bool in(std::span<const Range> ranges, std::uint32_t a) {
  for (const Range& r : ranges)
    if (a >= r.first && a <= r.last) return true;
  return false;
}

}  // namespace

// A number outside 0-7 gives row 0.
const TypeRow& type_row(int n) { return kTypes[std::size_t(n >= 0 && n < kTypeCount ? n : 0)]; }

std::span<const TypeRow> type_rows() { return kTypes; }

std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables) {
  static constexpr device::RowRule<TypeRow> kRules[] = {
      {"no EPROM or no Vpp label", [](const TypeRow& r) { return r.size > 0 && r.vpp_label && *r.vpp_label; }},
  };
  // 19.75 V: the MC68HC805C4's programming level, the highest of the family's.
  const device::LevelRule<TypeRow> levels[] = {{"Vpp", [](const TypeRow& r) { return device::vop_mv(r.vop); }, 19750}};
  return device::row_faults<TypeRow>(tables, {}, kRules, levels);
}

// For type 0 this leaves 0020h-004Fh, 0100h-1EFFh and 1FF4h-1FFFh.
bool compared(const TypeRow& row, std::uint32_t a) {
  return a >= 0x20 && a < row.size && !(a >= 0x50 && a <= 0xFF) && !in(row.skipped, a);
}

// Brings the part up to its running download mode, ready for the first loader byte. A Vop code of
// 0 leaves that level untouched, as reading and the security check need no programming voltage.
// The USART is reset and set up while the part is held, before the part gets the supplies that
// follow.
void Hc705cModule::power_up(std::uint16_t vop_code, std::uint16_t vcc, bool vop_before_release) {
  port::Delays& d = link_.delays();
  port::Port& p = link_.port();
  if (vop_code) p.pins.setvop(vop_code);
  p.pins.setvcc(vcc);
  p.io.set_latch_bits(kVccEnableE, 0x28);
  d.waitms(200);
  link_.clear_bits(kE2, kPartReset);
  link_.clear_bits(kE1, 0x20);  // the low pulse on pin 14
  d.dly01m();
  link_.set_bits(kE1, 0x20);
  link_.usart_reset();
  d.dly10u();
  link_.usart_mode_write();
  d.dly10u();
  link_.usart_ctl_write();
  link_.strobe_nibble(0x6);
  link_.latch_e4_write(0xFF);
  p.io.set_latch_bits(kVccEnableE, 0x10);
  p.io.set_latch_bits(kVccEnableD, 0x30);
  d.waitms(200);
  p.pins.setvhh(kVhh);
  p.io.set_latch_bits(kVhhEnable, 0x20);
  d.waitms(200);
  // The mode is chosen while E2h bit 2 still holds the part, so that it starts in download mode on
  // release.
  link_.change(kE1, 0xF0, kModeDownload);
  d.dly01m();
  // Only securing has the programming voltage on during the download; programming and erasing get
  // it in send_loader(), at the restart.
  if (vop_before_release) {
    p.io.set_latch_bits(kVopEnable, 0xC0);
    d.waitms(200);
  }
  link_.set_bits(kE2, kPartReset);
  d.waitms(200);
}

// Closes any session, also one whose loader was not taken. The part is held first, then the
// programming voltage and VHH go, and VCC goes last. The operation must be the one that was
// started: with Read the programming voltage would be left on. It also picks the waits, 500 ms
// instead of 200 ms at the end of programming.
void Hc705cModule::power_down(Operation op) {
  port::Delays& d = link_.delays();
  port::Port& p = link_.port();
  link_.clear_bits(kE2, kPartReset);
  const bool vop = op != Operation::Read;
  if (op == Operation::Read || op == Operation::Program || op == Operation::SecurityCheck) d.waitms(200);
  if (vop) p.io.clear_latch_bits(kVopEnable, 0xC0);
  p.io.load_latch(kVhhEnable, 0);
  if (op == Operation::SecurityCheck) d.waitms(200);
  if (vop) p.pins.setvop(0);
  p.pins.setvhh(0);
  d.waitms(200);
  p.io.load_latch(kVccEnableE, 0);
  p.io.load_latch(kVccEnableD, 0);
  p.pins.setvcc(0);
  d.waitms(op == Operation::Program ? 500 : 200);
  p.pins.initio();
}

// The loader sent while the part is held in its download mode, then the restart in its
// run mode; false at a TxRDY time-out.
bool Hc705cModule::send_loader(Operation op) {
  const Loader* loader = find_loader(row().number, op);
  // Securing type 1, for example, has no loader. The part is already powered by then, and the
  // caller's power_down() follows as after a time-out.
  if (!loader) return false;
  const Download& dl = download_of(op);
  port::Delays& d = link_.delays();
  for (const std::uint8_t byte : loader->bytes) {
    for (const auto& delay : dl.before)
      if (delay) d.run(*delay);
    if (!link_.wait_txrdy(dl.txrdy)) return false;
    link_.send_byte(byte, dl.strobe_delay ? std::optional(DelayId::dly01m) : std::nullopt);
    if (dl.after) d.run(*dl.after);
  }
  // The part must be held before the mode changes, and the programming voltage comes on while it
  // is still held, so the loader starts with both in place.
  link_.clear_bits(kE2, kPartReset);
  if (dl.hold_ms)
    d.waitms(dl.hold_ms);
  else
    d.dly1m();
  link_.change(kE1, 0xF0, kModeRun);
  if (dl.settle) d.dly01m();
  if (dl.vop) link_.port().io.set_latch_bits(kVopEnable, 0xC0);
  d.waitms(dl.before_release_ms);
  link_.set_bits(kE2, kPartReset);
  d.waitms(dl.after_release_ms);
  return true;
}

// The loader sends the bytes without addresses, so a byte's place follows from the count of bytes
// received, starting at 0. The first missing byte ends the read; the image then keeps what came
// before it.
int Hc705cModule::readop() {
  power_up(0, 125, false);
  int result = 0;
  if (!send_loader(Operation::Read)) {
    result = kNotTaken;
  } else {
    for (std::uint32_t a = 0; a < row().size; ++a) {
      const auto b = link_.receive(kReadByte);
      if (!b) {
        result = kFailed;
        break;
      }
      image_.WriteToBuffer(*b, a);
      link_.delays().dly01m();
    }
  }
  power_down(Operation::Read);
  return result;
}

// The whole stretch from 0020h is sent, the ranges that the compares skip included. When the
// loader is not taken, fail_address_ stays at 20h; after a failure in the stream it is the link's
// address.
int Hc705cModule::progop() {
  fail_address_ = 0x20;
  power_up(row().vop, 126, false);
  int result = 0;
  if (!send_loader(Operation::Program)) {
    result = kNotTaken;
  } else {
    const hc705_boot::LinkResult r = link_.program_stream(
        0x20, row().size - 1, kTxByte, kEcho, [this](std::uint32_t a) { return std::uint8_t(buffer_.ReadBuffer(a)); },
        [this](std::uint8_t) { link_.delays().dly2m(); },
        [this](std::uint32_t a) {
          if (show_) show_(a);
        });
    if (r != hc705_boot::LinkResult::Ok) {
      fail_address_ = link_.fail_address();
      result = kFailed;
    }
  }
  power_down(Operation::Program);
  return result;
}

// The running loader says 55h, gets AAh and must answer 08h. Without a correct 55h nothing is
// sent.
int Hc705cModule::secureop() {
  power_up(row().vop, 126, true);
  int result = 0;
  if (!send_loader(Operation::Secure)) {
    result = kNotTaken;
  } else {
    const auto hello = link_.receive(kSecureByte);
    std::optional<std::uint8_t> answer;
    if (hello == hc705_boot::kSyncByte) {
      link_.delays().dly2m();
      link_.send_byte(0xAA);
      answer = link_.receive(kSecureByte);
    }
    // An empty answer also differs from 08h, so a missing 55h and both time-outs end up here as
    // failures.
    if (answer != 0x08) result = kFailed;
  }
  power_down(Operation::Secure);
  return result;
}

// There is no exchange with the loader: the waits around the release, 200 ms before and 300 ms
// after, are its working time. A result of 0 therefore says that the loader was sent, not that the
// part reads blank. A loader not taken gives 1 here, not 3.
int Hc705cModule::eraseop() {
  power_up(row().vop, 126, false);
  const int result = send_loader(Operation::Erase) ? 0 : kFailed;
  power_down(Operation::Erase);
  return result;
}

// The loader must echo 55h and then AAh. A link failure gives the same result as a part that does
// not run the loader. Only types 0 and 4 have this loader, so for the others guard() must pass
// without calling it.
int Hc705cModule::sec_check() {
  fail_address_ = 0x20;
  power_up(0, 125, false);
  int result = send_loader(Operation::SecurityCheck) ? 0 : kFailed;
  for (const std::uint8_t byte : {std::uint8_t(0x55), std::uint8_t(0xAA)}) {
    if (result != 0) break;
    if (!link_.wait_txrdy(kTxByte)) {
      result = kFailed;
      break;
    }
    link_.send_byte(byte);
    link_.delays().dly2m();
    // A time-out gives an empty value, which also differs from the byte sent.
    if (link_.receive(kEcho) != byte) result = kFailed;
  }
  power_down(Operation::SecurityCheck);
  return result;
}

// Covers 4000h bytes, the largest part, whatever the type. After a change to a 2000h type nothing
// of the former image remains above 1FFFh.
void Hc705cModule::image_fill() {
  for (std::uint32_t a = 0; a < 0x4000; ++a) image_.WriteToBuffer(row().blank, a);
}

// Stays within the part's size; what lies above it in the target is not changed.
void Hc705cModule::apply_map(console::Buffer& target) const {
  const std::uint8_t erased = row().blank;
  for (std::uint32_t a = 0; a < row().size; ++a)
    if (a <= 0x1F || (a >= 0x50 && a <= 0xFF) || in(row().map, a)) target.WriteToBuffer(erased, a);
}

void Hc705cModule::read_to_buffer() {
  // The copy comes first, since it would otherwise overwrite the erased values that the map puts
  // into the buffer.
  for (std::uint32_t a = 0; a < row().size; ++a) buffer_.WriteToBuffer(std::uint8_t(image_.ReadBuffer(a)), a);
  apply_map(buffer_);
}

void Hc705cModule::mask_buffer() {
  apply_map(buffer_);
  // The map of these types leaves 3FF1h alone, so the user's other seven bits survive: C5h becomes
  // 45h.
  if (row().clears_3ff1_bit7) buffer_.WriteToBuffer(std::uint8_t(buffer_.ReadBuffer(0x3FF1) & 0x7F), 0x3FF1);
}

// Works on the image as it stands, so a read has to come first. Passing the buffer's bytes makes
// it a verify, passing a constant blank byte a blank check; the lowest differing address is
// returned.
std::optional<std::uint32_t> Hc705cModule::first_difference(
    const std::function<std::uint8_t(std::uint32_t)>& expected) const {
  for (std::uint32_t a = 0x20; a < row().size; ++a)
    if (compared(row(), a) && std::uint8_t(image_.ReadBuffer(a)) != expected(a)) return a;
  return std::nullopt;
}

int Hc705cModule::operate(device::Op op, const device::OpArgument&) {
  switch (op) {
    case device::Op::Read: {
      // A part that fails the check is not read, and the image keeps its former contents.
      if (!guard()) return kFailed;
      // Filled beforehand, so that after a read that breaks off the remaining addresses hold the
      // erased value and no older data.
      image_fill();
      const int r = readop();
      if (r == 0) mask_image();
      return r;
    }
    // Programming, securing and erasing are not reached through operate(); they are separate
    // public methods.
    default: return device::kNoOperation;
  }
}

}  // namespace hc705c
