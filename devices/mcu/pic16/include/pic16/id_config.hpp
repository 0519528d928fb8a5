#pragma once
// The configuration value and the four ID values of pic16-mcu: their limits by type, the
// serial step, the protection-cleared forms the screens program, the entry rules of the
// configuration menu and the target zone's checksum.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/buffer.hpp"
#include "pic16/types.hpp"

namespace pic16 {

struct IdConfig {
  std::uint8_t config = 0x0F;
  std::array<std::uint8_t, 4> ids{0x0F, 0x0F, 0x0F, 0x0F};  // ID0 to ID3
};

// The type decoder's limits: IDs and configuration kept to the type's widths.
void limit(IdConfig& values, const Working& w);
// A selection from the type menu: every ID at its maximum, the configuration erased.
void reset(IdConfig& values, const Working& w);
// The IDs as a counter, ID0 the lowest digit, each running from 0 to the type's limit.
void serial_step(IdConfig& values, const Working& w);

// The configuration with its protection bits cleared (AUTO: kind 1 bits 4 and 5, the
// parallel kinds bit 3), and the protect-bit screen's value (kind 1: mask AND 4Fh, the
// parallel kinds 7).
std::uint8_t auto_config(std::uint8_t config, const Working& w);
std::uint8_t protect_config(const Working& w);
// The bits the protect-bit screen's verify reads: any of them still 1 is an error.
std::uint8_t protection_bits(const Working& w);

// Key 1 of the configuration menu: the text typed after "input ID3 - ID0 code". Kind 1:
// up to two hex digits an ID, a blank or a third digit moving on; the parallel kinds: each
// hex digit one ID. An ID above the type's limit is refused with the returned text and
// nothing changes.
std::optional<std::string> enter_ids(std::string_view text, const Working& w, IdConfig& values);
// Key 4: the hex digits typed, bit 6 set first for configuration kinds 3 and 4, masked.
void enter_config(std::string_view text, const Working& w, IdConfig& values);

// The checksum of the zone's words by the type's configuration rules, 16 bits.
std::uint16_t checksum(const console::Buffer& buffer, std::uint32_t bufstart, std::uint32_t bufend, const Working& w,
                       const IdConfig& values);
// The loader mark 1: ID i from bits 4i to 4i + 3 of the checksum.
void ids_from_checksum(std::uint16_t sum, IdConfig& values);

}  // namespace pic16
