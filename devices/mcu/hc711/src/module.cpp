#include <array>

#include "hc711/module.hpp"

namespace hc711 {
namespace {

using hc11_boot::LinkResult;
using hc11_boot::Operation;
using hc11_boot::PoweredSession;

// Type 2's bytes before the jump: LDY #2000h, then LDX #1000h.
constexpr std::array<std::uint8_t, 4> kLoadY{0x18, 0xCE, 0x20, 0x00};
constexpr std::array<std::uint8_t, 3> kLoadX{0xCE, 0x10, 0x00};
constexpr std::array<std::uint8_t, 3> kJumpProgram{0x7E, 0xBF, 0x00};
constexpr std::array<std::uint8_t, 3> kJumpRead{0x7E, 0xBF, 0x03};

bool eeprom_type(const TypeRow& row) { return !row.resident && !row.eprom_loader; }

}  // namespace

const hc11_boot::Loader* Hc711Module::loader(const TypeRow& row, Operation op) const {
  return hc11_boot::find_loader(hc11_boot::Program::Hc711, row.group, op);
}

bool Hc711Module::open_with_loader(const TypeRow& row, Operation op) {
  const hc11_boot::Loader* l = loader(row, op);
  return l && link_.sync() && link_.download(l->bytes);
}

int Hc711Module::operate(device::Op op, const device::OpArgument& argument) {
  const std::optional<TypeRow> row = type_ ? type_() : std::nullopt;
  if (!row) return device::kNoOperation;
  switch (op) {
    case device::Op::Program: return row->resident ? progop1() : progop2();
    case device::Op::Read: return readop_711(device::argument_value<device::Image>(argument, 1));
    case device::Op::Verify: return verifyop();
    case device::Op::Blank: return blankop();
    case device::Op::Erase: return eeprom_type(*row) ? eraseop() : device::kNoOperation;
    default: return device::kNoOperation;
  }
}

int Hc711Module::progop1() {
  const std::optional<TypeRow> row = type_();
  if (!row || !row->resident) return device::kNoOperation;
  port::Delays& d = port().delays;
  PoweredSession session(link_, {.programming_level = true, .e3_mask = row->e3_mask});
  link_.sync();  // its answer is not tested: the jump's echoes and the stream fail instead
  const hc11_boot::BoundedWait& echo = link_.profile().rxrdy_echo;
  auto preamble = [&](std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes) {
      link_.send(b, link_.profile().txrdy);
      const auto got = link_.receive(echo);
      d.dly05m();
      if (got != b) return false;
    }
    return true;
  };
  if (row->group == hc11_boot::Group::K && !(preamble(kLoadY) && preamble(kLoadX))) return kLinkFailure;
  std::array<std::optional<std::uint8_t>, 3> echoes;
  for (std::size_t i = 0; i < kJumpProgram.size(); ++i) {
    link_.send(kJumpProgram[i], link_.profile().txrdy);
    echoes[i] = link_.receive(echo);
  }
  d.dly05m();
  for (std::size_t i = 0; i < kJumpProgram.size(); ++i)
    if (echoes[i] != kJumpProgram[i]) return kLinkFailure;
  return program_zone(*row) == LinkResult::Ok ? 0 : kLinkFailure;
}

LinkResult Hc711Module::program_zone(const TypeRow& row) {
  link_.vop_on();
  port().delays.waitms(50);
  const Zone z = zone_();
  return link_.program_stream(
      z.first, z.last, [&](std::uint32_t a) { return next_address(row, a); },
      [&](std::uint32_t a) { return std::uint8_t(buffer_.ReadBuffer(a)); });
}

int Hc711Module::progop2() {
  const std::optional<TypeRow> row = type_();
  if (!row || row->resident) return device::kNoOperation;
  PoweredSession session(link_, {.programming_level = true, .e3_mask = row->e3_mask});
  // Every echo is compared before the programming voltage goes on.
  if (!open_with_loader(*row, row->eprom_loader ? Operation::EpromProgram : Operation::EepromProgram))
    return kLinkFailure;
  port().delays.dly05m();
  if (program_zone(*row) != LinkResult::Ok) return kLinkFailure;
  // An EPROM loader replies one byte behind: its last reply says the last byte was
  // programmed before the power-down resets the part.
  if (row->eprom_loader && !link_.receive(link_.profile().rxrdy_program)) return kLinkFailure;
  return 0;
}

int Hc711Module::readop_711(int target) {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  console::Buffer* into = target == 1 ? &buffer_ : target == 2 ? &image_ : nullptr;
  const Zone z = zone_();
  int result = 0;
  {
    initio();
    PoweredSession session(link_, {.programming_level = false, .e3_mask = row->e3_mask});
    if (!row->resident) {
      if (!open_with_loader(*row, row->eprom_loader ? Operation::EpromRead : Operation::EepromRead))
        result = kLinkFailure;
    } else if (!link_.sync()) {
      result = kLinkFailure;
    } else {
      const hc11_boot::BoundedWait& echo = link_.profile().rxrdy_echo;
      auto exchange = [&](std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t b : bytes) {
          link_.send(b, link_.profile().txrdy);
          if (link_.receive(echo) != b) return false;
        }
        return true;
      };
      if ((row->group == hc11_boot::Group::K && !(exchange(kLoadY) && exchange(kLoadX))) || !exchange(kJumpRead))
        result = kLinkFailure;
      else
        port().delays.dly05m();
    }
    if (result == 0) {
      const LinkResult r = link_.read_stream(
          z.first, z.last, [](std::uint32_t a) { return a + 1; },
          [&](std::uint32_t a, std::uint8_t b) {
            if (into) into->WriteToBuffer(b, a);
          });
      if (r != LinkResult::Ok) result = kLinkFailure;
    }
  }
  if (row->hole && into)
    for (std::uint32_t a = kHoleFirst; a < kHoleEnd; ++a) into->WriteToBuffer(0x00, a);
  return result;
}

int Hc711Module::check_image(const std::function<bool(std::uint32_t)>& good) {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  if (const int r = readop_711(2)) return r;
  const Zone z = zone_();
  for (std::uint32_t a = z.first; a <= z.last; a = next_address(*row, a)) {
    if (!good(a)) {
      fail_address_ = a;
      return kMismatch;
    }
  }
  return 0;
}

int Hc711Module::verifyop() {
  return check_image([&](std::uint32_t a) { return (buffer_.ReadBuffer(a) & 0xFF) == (image_.ReadBuffer(a) & 0xFF); });
}

int Hc711Module::blankop() {
  return check_image([&](std::uint32_t a) { return (image_.ReadBuffer(a) & 0xFF) == 0xFF; });
}

int Hc711Module::eraseop() {
  const std::optional<TypeRow> row = type_();
  if (!row || !eeprom_type(*row)) return device::kNoOperation;
  PoweredSession session(link_, {.programming_level = true, .e3_mask = row->e3_mask});
  if (!open_with_loader(*row, Operation::EepromErase)) return kLinkFailure;
  link_.vop_on();
  port().delays.waitms(10);
  port().delays.waitms(10);
  return 0;
}

std::optional<std::uint8_t> Hc711Module::config_read_711() {
  const std::optional<TypeRow> row = type_();
  if (!row) return std::nullopt;
  initio();
  PoweredSession session(link_, {.programming_level = false, .e3_mask = row->e3_mask});
  if (!open_with_loader(*row, Operation::ConfigRead)) return std::nullopt;
  return link_.receive(link_.profile().rxrdy_program);
}

int Hc711Module::config_prog_711(std::uint8_t value) {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  PoweredSession session(link_, {.programming_level = true, .e3_mask = row->e3_mask});
  if (!open_with_loader(*row, Operation::ConfigProgram)) return kLinkFailure;
  port().delays.dly05m();
  link_.vop_on();
  port().delays.waitms(50);
  link_.send(value, link_.profile().txrdy);
  return link_.receive(link_.profile().rxrdy_program) ? 0 : kLinkFailure;
}

int Hc711Module::config_erase_711() {
  const std::optional<TypeRow> row = type_();
  if (!row) return device::kNoOperation;
  PoweredSession session(link_, {.programming_level = true, .e3_mask = row->e3_mask});
  if (!open_with_loader(*row, Operation::ConfigErase)) return kLinkFailure;
  link_.vop_on();
  port().delays.waitms(10);
  port().delays.waitms(10);
  return 0;
}

int Hc711Module::read_begin(int) { return readop_711(2) == 0 ? 0 : device::kNoAnswer; }

int Hc711Module::read_byte(std::uint32_t address) {
  if (!image_.contains(address)) return device::kNoAnswer;
  return image_.ReadBuffer(address) & 0xFF;
}

}  // namespace hc711
