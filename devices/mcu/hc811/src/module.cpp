#include "hc811/module.hpp"

#include <array>

namespace hc811 {
namespace {

using hc11_boot::LinkResult;
using hc11_boot::Operation;
using hc11_boot::PoweredSession;

constexpr std::array<TypeRow, 3> kMotorolaTypes{{
    {.name = "MC68HC811E2", .first = 0xF800, .last = 0xFFFF, .adaptor = "-68HC811E2/-PL", .group = hc11_boot::Group::E2},
    {.name = "MC68HC11A8/A1 (DIP-48) EEPROM", .first = 0xB600, .last = 0xB7FF, .adaptor = "-68HC811E2", .group = hc11_boot::Group::E},
    {},
}};
constexpr std::array<device::MakerEntry<TypeRow>, 1> kMakers{{{.name = "MOTOROLA", .types = kMotorolaTypes}}};
// The waits 68hc811-mcu's CONFIG and erase exchanges use.
constexpr hc11_boot::BoundedWait kReplyWait{1000, 3, true};
constexpr hc11_boot::BoundedWait kConfigProgramReply{5000, 3};

}  // namespace

device::TypeTables<TypeRow> tables() { return device::TypeTables<TypeRow>::counted(kMakers, 1); }

std::optional<TypeRow> type_row(int n) {
  if (n < 0 || n >= 2) return std::nullopt;
  return kMotorolaTypes[std::size_t(n)];
}

bool Hc811Module::open_with_loader(const TypeRow& row, Operation op) {
  const hc11_boot::Loader* l = hc11_boot::find_loader(hc11_boot::Program::Hc811, row.group, op);
  return l && link_.sync() && link_.download(l->bytes);
}

int Hc811Module::operate(device::Op op, const device::OpArgument&) {
  if (!type_ || !type_()) return device::kNoOperation;
  switch (op) {
    case device::Op::Program: zone_copy(); return progop();
    case device::Op::Verify: zone_copy(); return verifyop();
    case device::Op::Blank: zone_copy(); return blankop();
    case device::Op::Erase: return eraseop();
    case device::Op::Read: {
      zone_copy();
      const int r = read_image();
      image_to_buffer();
      return r;
    }
    default: return device::kNoOperation;
  }
}

void Hc811Module::zone_copy() {
  const std::optional<TypeRow> row = type_();
  if (!row) return;
  for (std::uint32_t a = row->first; a <= row->last; ++a) work_.WriteToBuffer(buffer_.ReadBuffer(a), offset(*row, a));
}

void Hc811Module::image_to_buffer() {
  const std::optional<TypeRow> row = type_();
  if (!row) return;
  for (std::uint32_t a = row->first; a <= row->last; ++a) buffer_.WriteToBuffer(work_.ReadBuffer(offset(*row, a)), a);
}

int Hc811Module::read_image() {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  PoweredSession session(link_, {.programming_level = false});
  if (!open_with_loader(*row, Operation::EepromRead)) return kLinkFailure;
  const LinkResult r = link_.read_stream(row->first, row->last, [](std::uint32_t a) { return a + 1; },
                                         [&](std::uint32_t a, std::uint8_t b) { work_.WriteToBuffer(b, offset(*row, a)); });
  return r == LinkResult::Ok ? 0 : kLinkFailure;
}

int Hc811Module::progop() {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  PoweredSession session(link_, {.programming_level = true});
  if (!open_with_loader(*row, Operation::EepromProgram)) return kLinkFailure;
  const LinkResult r =
      link_.program_stream(row->first, row->last, [](std::uint32_t a) { return a + 1; },
                           [&](std::uint32_t a) { return std::uint8_t(work_.ReadBuffer(offset(*row, a))); });
  if (r == LinkResult::VerifyFailure) {
    fail_address_ = link_.fail_address();
    return kProgramMismatch;
  }
  return r == LinkResult::Ok ? 0 : kLinkFailure;
}

int Hc811Module::eraseop() {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  PoweredSession session(link_, {.programming_level = true});
  if (!open_with_loader(*row, Operation::EepromErase)) return kLinkFailure;
  for (std::uint32_t a = row->first; a <= row->last; ++a) {
    link_.float_rx();
    link_.wait_rxrdy(kReplyWait);
    if (link_.receive_byte() != 0xFF) {
      fail_address_ = a;
      return kProgramMismatch;
    }
  }
  return 0;
}

int Hc811Module::verifyop() {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  std::vector<std::uint8_t> wanted;
  for (std::uint32_t a = row->first; a <= row->last; ++a) wanted.push_back(std::uint8_t(buffer_.ReadBuffer(a)));
  if (const int r = read_image()) return r;
  for (std::uint32_t a = row->first; a <= row->last; ++a) {
    if ((work_.ReadBuffer(offset(*row, a)) & 0xFF) != wanted[offset(*row, a)]) {
      fail_address_ = a;
      return kVerifyMismatch;
    }
  }
  return 0;
}

int Hc811Module::blankop() {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  if (const int r = read_image()) return r;
  for (std::uint32_t a = row->first; a <= row->last; ++a) {
    if ((work_.ReadBuffer(offset(*row, a)) & 0xFF) != 0xFF) {
      fail_address_ = a;
      return kVerifyMismatch;
    }
  }
  return 0;
}

std::optional<std::uint8_t> Hc811Module::config_read_811() {
  const std::optional<TypeRow> row = type_();
  if (!row) return std::nullopt;
  PoweredSession session(link_, {.programming_level = false});
  if (!open_with_loader(*row, Operation::ConfigRead)) return std::nullopt;
  return link_.receive(kReplyWait);
}

int Hc811Module::config_prog_811(std::uint8_t value) {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  PoweredSession session(link_, {.programming_level = true});
  if (!open_with_loader(*row, Operation::ConfigProgram)) return kLinkFailure;
  link_.send(value, link_.profile().txrdy_program);
  link_.fill_data();
  link_.wait_rxrdy(kConfigProgramReply);
  link_.receive_byte();
  return 0;
}

int Hc811Module::config_erase_811() {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  PoweredSession session(link_, {.programming_level = true});
  if (!open_with_loader(*row, Operation::ConfigErase)) return kLinkFailure;
  link_.fill_data();
  link_.wait_rxrdy(kReplyWait);
  return link_.receive_byte() == 0xFF ? 0 : kProgramMismatch;
}

int Hc811Module::read_begin(int) { return read_image() == 0 ? 0 : device::kNoAnswer; }

int Hc811Module::read_byte(std::uint32_t address) {
  const std::optional<TypeRow> row = type_();
  if (!row || address < row->first || address > row->last) return device::kNoAnswer;
  return work_.ReadBuffer(offset(*row, address)) & 0xFF;
}

}  // namespace hc811
