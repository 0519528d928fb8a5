#pragma once
// The device list of upd75p-mcu: one maker, 32 rows, the Vpp table, and what each type
// asks of the module (its wiring group, pulse limit, over-program rule, programming VDD).

#include <cstdint>
#include <optional>

#include "mcu_eprom_family/family.hpp"

namespace upd75p {

// The two socket wirings: group B are the uPD75P54/64/56/66.
enum class Group : std::uint8_t { A, B };

struct Selected {
  int type = 0;
  const mcu_eprom_family::McuRow* row = nullptr;
  Group group = Group::A;
  std::uint16_t vpp = 0;          // the programming level code
  std::uint16_t program_vcc = 0;  // the VDD code of progop's power-up
  int pulse_limit = 200;          // the loop runs while n < limit
  bool triple_over = true;        // over-program 3 x n ms (else n ms)
  int group_b_vpp_bit = 0;        // group B: the Vop-enable bit of E9h (its TTL pin held low)
};

mcu_eprom_family::McuTables tables();
// The selected type; nothing outside the table and for the placeholder row.
std::optional<Selected> select(int type);

inline constexpr int kPlaceholderType = 24;
inline constexpr std::uint16_t kRunVcc = 151;
inline constexpr std::uint32_t kBufferLength = 0x10000;

}  // namespace upd75p
