#pragma once
// eprom16-40pin: its type rows (name, size in words, Vpp name index, size class, speed
// code, the most pulses a word may take), their set-up, and the family's offers. The
// program's rows are the parts whose data sheets give their programming; a table
// without rows makes the type menu's status line and every operation say that the type
// table is not specified.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "device/type_tables.hpp"
#include "programs/family_frame.hpp"
#include "shell/type_setup.hpp"

namespace eprom_gang_family {

// The size class: 64K and 128K words with a PGM pin, 256K words programmed by CE.
enum class Eprom16Class : std::uint16_t { Pgm64K = 0, Pgm128K = 1, Ce256K = 2 };
inline constexpr std::size_t kEprom16Classes = 3;
// The programming algorithm: the pulse of the engine's dlytab and the voltage pair of each
// code (None has neither).
enum class Eprom16Speed : std::uint16_t {
  None = 0,
  Intelligent = 1,
  Quick = 2,
  Interactive = 3,
  Flash = 4,
  NsCmos = 7,
  Wsi = 8,
  Hitachi = 9,
  Fujitsu = 10,
  Quick1 = 11,
};

struct Eprom16Row {
  const char* name;
  std::uint32_t size;  // words
  std::uint16_t vpp;   // index into the Vpp names and levels
  Eprom16Class ptype;
  Eprom16Speed speed;
  std::uint16_t pulses = 0;  // the data sheet's most pulses a word (0: the program's 50)
};

using Eprom16Makers = std::span<const device::MakerEntry<Eprom16Row>>;  // closed by a null name

// The program's makers.
Eprom16Makers eprom16_makers();
inline constexpr const char* kNoTypeTable = "Type table not specified !";

struct Eprom16Variables {
  std::uint16_t pgmspeed = 0, vppno = 0, vcpno = 0, ptype = 0;
};

// feedstat of eprom16-40pin: the row's speed code chooses the voltage pair (1, 9, 10:
// 1/3; 2: 2/4; 3, 7: 3/3; 4: 3/5; 8: 1/2; 11: 1/4; other codes keep the pair).
class Feedstat16 final : public shell::TypeSetup {
 public:
  explicit Feedstat16(Eprom16Makers makers);

  const device::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& context) override;
  std::string field(std::string_view name) const override;
  std::string row_note(int maker, int type) const override;
  std::string no_types_text() const override { return has_rows() ? "" : kNoTypeTable; }
  void status_drawn(console::Console& console) override;
  // A Vpp, speed or size-class code outside its table, and a size other than its class's.
  std::vector<std::string> row_faults() const override;

  const Eprom16Variables& variables() const { return variables_; }
  bool has_rows() const { return tables_.maker_count() > 0; }

 private:
  device::TypeTables<Eprom16Row> tables_;
  Eprom16Variables variables_;
};

std::unique_ptr<programs::Family> eprom16_family(Eprom16Makers makers);

}  // namespace eprom_gang_family
