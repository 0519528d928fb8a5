#pragma once
// eprom-27c512: its type rows, feedstat_split (the type and its mapping mode) and
// speedstat, the status lines' fields, and the family's offers (the module over the
// eprom-27c512 engine, the per-socket data-latch adaptor with four parts of the
// selected type, the menus, the mode menu, the shuffle read and the target-zone panel).

#include <cstdint>
#include <memory>
#include <optional>

#include "eprom_gang/mapping.hpp"
#include "eprom_gang_family/gang27.hpp"

namespace eprom_gang_family {

Gang27Makers split_makers();  // the row form of 27c512-gang, the classes of eprom-27c512

struct SplitVariables {
  std::uint16_t pgmspeed = 0, vppno = 0, vcpno = 0, sizeclass = 0;
  char mapmode = '0';
};

class FeedstatSplit final : public shell::TypeSetup {
 public:
  explicit FeedstatSplit(Gang27Makers makers);

  const device::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& context) override;
  std::string field(std::string_view name) const override;
  std::string row_note(int maker, int type) const override;
  std::vector<std::string> row_faults() const override;

  // speedstat: the speed menu's choice for the selected type, until the next selection.
  void choose_speed(int code);
  // The mapping mode for the next set-up (kept across type changes).
  void set_mode(char key) { variables_.mapmode = key; }
  const SplitVariables& variables() const { return variables_; }
  const Gang27Row* row() const;
  // The mode applied to the selected type's size.
  std::optional<eprom_gang::Mapping> mapping() const;

 private:
  device::TypeTables<Gang27Row> tables_;
  SplitVariables variables_;
  std::optional<device::Selection> selection_;
};

std::unique_ptr<programs::Family> split_family();

}  // namespace eprom_gang_family
