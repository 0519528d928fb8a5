#pragma once
// 27c512-gang: its type rows, feedstat and speedstat, the status lines' fields, and the
// family's offers (the module over the 27c512-gang engine, the adaptor with four parts
// of the selected type, the menus, the speed menu).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "device/type_tables.hpp"
#include "eprom_gang_family/row_codes.hpp"
#include "programs/family_frame.hpp"
#include "shell/type_setup.hpp"

namespace eprom_gang_family {

// The programming algorithm of a row (its pulse in the engine's dlytab, its level pair).
enum class Gang27Speed : std::uint16_t {
  Normal = 0,
  Intelligent = 1,
  Quick = 2,
  Interactive = 3,
  Flash = 4,
  Cypress = 5,
  Motorola = 6,
  NsCmos = 7,
  Wsi = 8,
};

struct Gang27Row {
  const char* name;
  std::uint32_t size;  // bytes
  std::uint16_t vpp;   // index into the program's Vpp table
  Gang27Speed speed;
  std::uint16_t pins;
  std::uint16_t sizeclass;  // index into the program's size classes
};
using Gang27Makers = std::span<const device::MakerEntry<Gang27Row>>;  // closed by a null name
Gang27Makers gang27_makers();

// The makers the routines single out, by their menu position.
inline constexpr int kGangCatalyst = 3, kGangNs = 14, kGangTi = 21, kGangWsi = 24, kGangCypress = 28;

struct Gang27Variables {
  std::uint16_t pgmspeed = 0, vppno = 0, vcpno = 0, sizeclass = 0;
};

class Feedstat27 final : public shell::TypeSetup {
 public:
  explicit Feedstat27(Gang27Makers makers);

  const device::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& context) override;
  std::string field(std::string_view name) const override;
  std::string row_note(int maker, int type) const override;
  std::vector<std::string> row_faults() const override;

  // The speed menu's choice: kept in the type's row for the rest of the run, with the
  // levels of speedstat.
  void choose_speed(int code);
  const Gang27Variables& variables() const { return variables_; }
  const device::Selection* selection() const { return selection_ ? &*selection_ : nullptr; }
  // The selected row with its speed as chosen in this run.
  std::optional<Gang27Row> row() const;

 private:
  device::TypeTables<Gang27Row> tables_;
  Gang27Variables variables_;
  std::optional<device::Selection> selection_;
  std::map<std::pair<int, int>, std::uint16_t> chosen_speed_;  // (maker, type): the menu's code
};

std::unique_ptr<programs::Family> gang27_family();

}  // namespace eprom_gang_family
