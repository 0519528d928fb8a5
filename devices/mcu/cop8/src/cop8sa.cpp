#include "cop8/cop8sa.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace cop8 {
namespace {

constexpr std::array<Cop8saRow, 5> kNationalTypes{{
    {.name = "COP8SAA716(DIP16)", .econ_count = 1, .ues_count = 8, .size = 0x400, .adaptor = "-COP8SAX-D16 "},
    {.name = "COP8SAC740", .econ_count = 1, .ues_count = 8, .size = 0x1000, .adaptor = "-COP8SAX-D40 "},
    {.name = "COP8SAC744V", .econ_count = 1, .ues_count = 8, .size = 0x1000, .adaptor = "-COP8SAX-PL44"},
    {.name = "COP8SAC744VEJ", .econ_count = 1, .ues_count = 8, .size = 0x1000, .adaptor = "-COP8SAX-Q44 "},
    {},
}};
constexpr std::array<device::MakerEntry<Cop8saRow>, 1> kMakers{{{.name = "National", .types = kNationalTypes}}};

constexpr int kEsc = 1;
constexpr int kEscaped = 2;  // a walk ended by Esc (told as 1)
constexpr int kCounterRow = 6, kCounterColumn = 72;  // the COUNTER field of the TARGET ZONE panel
constexpr std::uint8_t kErrorAttr = 0x4F, kWindowAttr = 0x3F;
constexpr std::uint8_t kSecurityBit = 0x20, kRamBit = 0x02, kArchRamBit = 0x20, kEconCompared = 0x5F;

// The memory size an architecture code reports, or the type's own.
std::uint32_t reported_size(std::uint8_t architecture, std::uint32_t type_size) {
  switch (architecture & 0x1F) {
    case 0x04: return 1024;
    case 0x08: return 2048;
    case 0x00: return 4096;
    default: return type_size;
  }
}

}  // namespace

device::TypeTables<Cop8saRow> cop8sa_tables() { return device::TypeTables<Cop8saRow>::counted(kMakers, 1); }

void Cop8saModule::initio() {
  PortControl::initio();
  port().io.clear_latch_bits(0xEF, 0xC1);
  port().io.clear_latch_bits(0xF7, 0x10);
}

std::uint32_t Cop8saModule::econ_address() const {
  const Cop8saRow* row = type();
  return row ? row->zone_end() - 8 : 0;
}

void Cop8saModule::set_id_check(bool on) {
  id_check_ = on;
  if (const Cop8saRow* row = type(); row && in_.set_zone_end) in_.set_zone_end(row->zone_end());
}

int Cop8saModule::operate(device::Op op, const device::OpArgument& argument) {
  if (!type()) return device::kRefused;
  switch (op) {
    case device::Op::DeviceCheck: {
      const int form = device::argument_value<device::Selector>(argument, 0);
      return size_step(form == 1, form == 2);
    }
    case device::Op::Program: return progop_cop8sa();
    case device::Op::Read: return readop_cop8sa();
    case device::Op::Verify: return verifyop_cop8sa();
    case device::Op::Blank: return blankop_cop8sa();
    case device::Op::Security: return secureop_cop8sa();
    default: return device::kNoOperation;
  }
}

bool Cop8saModule::escape() { return port().checks.chk_key() == kEsc; }

void Cop8saModule::show_address(std::uint32_t address) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04hX", static_cast<unsigned short>(address));
  for (int i = 0; i < 4; ++i) console_.display_ch(kCounterRow, kCounterColumn + i, std::uint8_t(digits[i]));
}

void Cop8saModule::show_refusal(const char* text) { console_.attrib(15, 41, text, kErrorAttr); }

void Cop8saModule::opening(std::uint16_t vcc) {
  link_.levels(vcc, 100);
  link_.pgm_mode_on();
  link_.setmode_cop8(0);
}

void Cop8saModule::option_opening(std::uint16_t vcc) {
  link_.levels(vcc, 100);
  link_.pgm_mode_on();
  link_.setmode_cop8(1);
}

void Cop8saModule::closing() {
  link_.pgm_mode_off();
  link_.power_down();
}

Cop8saModule::Codes Cop8saModule::read_codes() {
  link_.send_cop8(kDeviceCodeCommand);
  Codes c{};
  c.device = link_.serial_cmd(kArchitectureCommand);
  c.architecture = link_.serial_cmd(kEconCommand);
  c.econ = link_.serial_cmd(kEconCommand);
  return c;
}

std::int64_t Cop8saModule::secure_test(bool ram_check, bool secured_read) {
  const Cop8saRow* row = type();
  if (!row) return kCheckRefused;
  option_opening(kVccRead);
  const Codes c = read_codes();
  auto refuse = [&](const char* text) {
    show_refusal(text);
    closing();
    return std::int64_t(kCheckRefused);
  };
  if (id_check_ && !known_device(c.device)) return refuse("  ID CODE ERROR ");
  if (id_check_ && (c.econ & kSecurityBit) && !secured_read) return refuse("  Device Secured ");
  if (row->size > reported_size(c.architecture, row->size)) return refuse("EPROM size error ");
  if (id_check_ && ram_check) {
    const bool econ_small = buffer_.ReadBuffer(econ_address()) & kRamBit;
    const bool part_small = c.architecture & kArchRamBit;
    if (!econ_small && part_small) return refuse(" ERROR , RAM size incorrect ");
    if (econ_small && !part_small) {
      console_.attrib(15, 41, " Warning , Half size RAM will waste", kErrorAttr);
      console_.attrib(16, 41, "Press any key to continue", kWindowAttr);
      console_.attrib(17, 41, "Or press <CR> to back to menu.", kWindowAttr);
      const std::uint16_t key = buttonhit();
      console_.clear_area(15, 41, 17, 78);
      if (key == '\r' || key == '\n' || key == 0x1B) {
        closing();
        return kCheckRefused;
      }
    }
  }
  closing();
  return row->zone_end();
}

int Cop8saModule::size_step(bool ram_check, bool listing) {
  const Cop8saRow* row = type();
  if (!row) return device::kRefused;
  if (!id_check_) {
    if (!listing) console_.attrib(13, 41, " ID check : Disable", kErrorAttr);
    if (in_.set_zone_end) in_.set_zone_end(row->zone_end());
    return 0;
  }
  const std::int64_t end = secure_test(ram_check, false);
  if (end == kCheckRefused) return kCheckRefused;
  if (in_.set_zone_end) in_.set_zone_end(std::uint32_t(end));
  char text[32];
  std::snprintf(text, sizeof text, "EPROM SIZE : %d K", int((end >> 10) & 0x3F));
  if (listing) {
    console_.put_color(13, 1, 13, 32, 0x1F);
    console_.attrib(13, 8, text, 0x1F);
  } else {
    console_.put_color(13, 41, 13, 78, 0x1F);
    console_.attrib(13, 50, text, 0x1F);
  }
  return 0;
}

int Cop8saModule::progop_cop8sa() {
  const Cop8saRow* row = type();
  const std::uint32_t end = row->zone_end();
  const Cop8saZone z = in_.zone();
  opening(kVccProgram);
  // The part counts its program-memory bytes from 0: frames without a pulse bring it to the device start.
  if (z.bufstart + 9 <= end)
    for (std::uint32_t i = 0; i < z.devstart; ++i) link_.recv_cop8();
  int result = 0;
  bool completed = true;
  std::uint32_t a = z.devstart;
  const std::uint32_t last = std::min(end, buffer_.BufferLength() - 1);
  for (std::uint32_t b = z.bufstart; b <= last; ++b, ++a) {
    if ((a & 0xFF) == 0) {
      show_address(a);
      if (escape()) {
        result = 1;
        completed = false;
        break;
      }
    }
    const std::uint8_t byte = std::uint8_t(buffer_.ReadBuffer(b));
    int r;
    if (b + 9 <= end) {
      r = link_.write_cop8_data(byte);
    } else if (b + 8 == end) {
      link_.setmode_cop8(1);
      r = link_.write_cop8_cmd(kEconCommand, byte);
    } else {
      if (b == z.bufstart) link_.setmode_cop8(1);
      r = link_.write_cop8_cmd(std::uint8_t(b - (end - 7)), byte);
    }
    if (r != 0) {
      result = 1;
      completed = false;
      break;
    }
  }
  fail_address_ = completed && a > z.devstart ? a - 1 : a;
  show_address(fail_address_);
  closing();
  return result;
}

int Cop8saModule::told(int walk_result) { return walk_result == kEscaped ? 1 : walk_result; }
int Cop8saModule::readop_cop8sa() { return told(read_walk(Walk::Read)); }
int Cop8saModule::verifyop_cop8sa() { return told(read_walk(Walk::Verify)); }
int Cop8saModule::blankop_cop8sa() { return told(read_walk(Walk::Blank)); }

std::uint8_t Cop8saModule::read_frame(std::uint32_t b, std::uint32_t z) {
  if (b + 10 <= z) return link_.recv_cop8();
  if (b + 9 == z) {
    link_.option_area_select();
    return link_.serial_byte(kEconCommand);
  }
  if (b < z) return link_.serial_cmd(std::uint8_t(b - (z - 8)));
  return link_.serial_cmd(7);
}

int Cop8saModule::read_walk(Walk walk) {
  const Cop8saRow* row = type();
  const std::uint32_t end = row->zone_end();
  const Cop8saZone z = in_.zone();
  opening(walk == Walk::Verify ? kVccVerify : kVccRead);
  // The frame before the first byte selects it.
  if (z.bufstart + 9 <= end) {
    link_.clock9();
    for (std::uint32_t i = 0; i < z.devstart; ++i) link_.recv_cop8();
  } else {
    link_.option_area_select();
    link_.send_cop8(z.bufstart + 8 == end ? kEconCommand : std::uint8_t(z.bufstart - (end - 7)));
  }
  int result = 0;
  std::uint32_t a = z.devstart;
  const std::uint32_t last = std::min(end, buffer_.BufferLength() - 1);
  for (std::uint32_t b = z.bufstart; b <= last; ++b, ++a) {
    if ((a & 0xFF) == 0 && escape()) {
      if (walk != Walk::Read) fail_address_ = a;
      result = kEscaped;
      break;
    }
    const std::uint8_t v = read_frame(b, end);
    const bool econ = b + 8 == end;
    const std::uint8_t mask = econ ? kEconCompared : 0xFF;
    bool differs = false;
    switch (walk) {
      case Walk::Read: buffer_.WriteToBuffer(v, b); break;
      case Walk::Verify: differs = ((v ^ buffer_.ReadBuffer(b)) & mask) != 0; break;
      case Walk::Blank: differs = (v & mask) != 0; break;
    }
    if (differs) {
      fail_address_ = a;
      result = 1;
      break;
    }
  }
  closing();
  return result;
}

int Cop8saModule::secureop_cop8sa() {
  option_opening(kVccProgram);
  const int pulse = link_.write_cop8_security();
  link_.pgm_mode_off();
  link_.waitms(1000);
  link_.levels(kVccRead, 50);
  link_.pgm_mode_on();
  link_.setmode_cop8(1);
  const Codes c = read_codes();
  link_.pgm_mode_off();
  int result;
  if (!known_device(c.device)) {
    result = 1;  // no part answered the security frames: nothing is told as secured
  } else if (c.econ & kSecurityBit) {
    result = 0;
  } else {
    link_.waitms(1000);
    // The verify pass runs over the whole zone.
    const Cop8saInputs saved = in_;
    in_.zone = [] { return Cop8saZone{}; };
    const int verify = read_walk(Walk::Verify);
    in_ = saved;
    if (verify == kEscaped)
      result = 1;
    else if (verify != 0)
      result = kSecuredUnreadable;
    else
      result = pulse == 0 ? kSecurityVerifyError : kSecurityProgramError;
  }
  link_.power_down();
  return result;
}

void Cop8saModule::show_id_cop8sa() {
  option_opening(kVccRead);
  const Codes c = read_codes();
  link_.pgm_mode_off();
  link_.power_down();
  char text[64];
  auto line = [&](int row) { console_.attrib(row, 42, text, kWindowAttr); };
  std::snprintf(text, sizeof text, " Device Code : %hX", static_cast<unsigned short>(c.device));
  line(17);
  std::snprintf(text, sizeof text, " Architecture Code : %hX", static_cast<unsigned short>(c.architecture));
  line(18);
  auto bit = [](std::uint8_t v, int n) { return static_cast<unsigned short>(v >> n & 1); };
  std::snprintf(text, sizeof text, " MEMORY SIZE : %hX %hX %hX %hX %hX", bit(c.architecture, 4), bit(c.architecture, 3),
                bit(c.architecture, 2), bit(c.architecture, 1), bit(c.architecture, 0));
  line(19);
  std::snprintf(text, sizeof text, " Arch RAM bit : %hX ", bit(c.architecture, 5));
  line(20);
  std::snprintf(text, sizeof text, " ECON RAM bit : %hX , Security bit: %hX ", bit(c.econ, 1), bit(c.econ, 5));
  line(21);
}

int Cop8saModule::read_econ() {
  option_opening(kVccRead);
  link_.send_cop8(kEconCommand);
  const std::uint8_t e = link_.serial_cmd(kEconCommand);
  closing();
  char text[64];
  auto bit = [e](int n) { return static_cast<unsigned short>(e >> n & 1); };
  std::snprintf(text, sizeof text, "      %2hX  %2hX  %2hX  %2hX  %2hX  %2hX  %2hX  %2hX", static_cast<unsigned short>(0), bit(6), bit(5), bit(4),
                bit(3), bit(2), bit(1), bit(0));
  console_.attrib(19, 41, text, kWindowAttr);
  buffer_.WriteToBuffer(std::uint8_t(e & 0x7F), econ_address());
  return 0;
}

namespace {

// send_cop8 (00h) selects UES 0; each frame then brings one byte and selects the next.
std::array<std::uint8_t, 8> ues_frames(Cop8saLink& link) {
  std::array<std::uint8_t, 8> ues{};
  link.send_cop8(0);
  for (int k = 0; k < 7; ++k) ues[std::size_t(k)] = link.serial_cmd(std::uint8_t(k + 1));
  ues[7] = link.serial_cmd(7);
  return ues;
}

}  // namespace

int Cop8saModule::read_ues() {
  option_opening(kVccRead);
  const std::array<std::uint8_t, 8> ues = ues_frames(link_);
  closing();
  char text[64];
  std::snprintf(text, sizeof text, "      %02hX  %02hX  %02hX  %02hX  %02hX  %02hX  %02hX  %02hX",
                static_cast<unsigned short>(ues[0]), static_cast<unsigned short>(ues[1]),
                static_cast<unsigned short>(ues[2]), static_cast<unsigned short>(ues[3]),
                static_cast<unsigned short>(ues[4]), static_cast<unsigned short>(ues[5]),
                static_cast<unsigned short>(ues[6]), static_cast<unsigned short>(ues[7]));
  console_.attrib(19, 41, text, kWindowAttr);
  std::string ascii = "ASCII";
  for (std::uint8_t u : ues) {
    const char ch = u >= 32 && u < 127 ? char(u) : '.';
    ascii += "   ";
    ascii += ch;
  }
  console_.attrib(21, 41, ascii, kWindowAttr);
  for (std::size_t k = 0; k < ues.size(); ++k) buffer_.WriteToBuffer(ues[k], econ_address() + 1 + std::uint32_t(k));
  return 0;
}

int Cop8saModule::verify_ues() {
  option_opening(kVccRead);
  const std::array<std::uint8_t, 8> ues = ues_frames(link_);
  closing();
  for (std::size_t k = 0; k < ues.size(); ++k)
    if (ues[k] != (buffer_.ReadBuffer(econ_address() + 1 + std::uint32_t(k)) & 0xFF)) return 1;
  return 0;
}

int Cop8saModule::program_ues() {
  option_opening(kVccProgram);
  int result = 0;
  for (int k = 0; k < 8 && result == 0; ++k)
    result = link_.write_cop8_cmd(std::uint8_t(k), std::uint8_t(buffer_.ReadBuffer(econ_address() + 1 + std::uint32_t(k))));
  closing();
  return result;
}

// The ECON bits other than the security bit, written and read back; the security bit is
// the security menu's alone.
int Cop8saModule::program_econ() {
  const std::uint8_t c = std::uint8_t(buffer_.ReadBuffer(econ_address()));
  option_opening(kVccProgram);
  int result = link_.write_cop8_cmd(kEconCommand, std::uint8_t(c & ~kSecurityBit));
  link_.pgm_mode_off();
  link_.waitms(100);
  if (result == 0) {
    link_.levels(kVccRead, 100);
    link_.pgm_mode_on();
    link_.setmode_cop8(1);
    link_.send_cop8(kEconCommand);
    const std::uint8_t d = link_.serial_cmd(kEconCommand);
    link_.pgm_mode_off();
    link_.waitms(100);
    if ((c ^ d) & kEconCompared & ~kSecurityBit) result = 1;
  }
  link_.power_down();
  return result;
}

int Cop8saModule::read_begin(int) {
  const Cop8saRow* row = type();
  if (!row) return device::kRefused;
  if (id_check_ && secure_test(false, false) == kCheckRefused) return kCheckRefused;
  opening(kVccRead);
  link_.clock9();
  reading_ = true;
  next_read_ = 0;
  return 0;
}

int Cop8saModule::read_byte(std::uint32_t address) {
  const Cop8saRow* row = type();
  const Cop8saZone z = in_.zone();
  if (!reading_ || !row || address < z.devstart) return device::kNoAnswer;
  const std::uint32_t end = row->zone_end();
  const std::uint32_t b = z.bufstart + (address - z.devstart);
  if (b < next_read_ || b > end) return device::kNoAnswer;
  while (next_read_ < b) read_frame(next_read_++, end);
  return read_frame(next_read_++, end);
}

void Cop8saModule::read_end() {
  if (!reading_) return;
  reading_ = false;
  closing();
}

}  // namespace cop8
