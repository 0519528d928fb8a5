#pragma once
// The type set-up of 87c51-mcu: the zone from the type's size, the key table sized for
// the type and all FFh, the option byte FFh; the makers start at AMD type 2 and INTEL
// type 4. After the status zone: the key box and the type's menu lines.

#include "run_state.hpp"
#include "shell/type_setup.hpp"
#include "mcs51/types.hpp"

namespace mcs51_family {

// The rows of the type's menu lines (L with O, then E).
inline constexpr int kLockRow = 16;

class Mcs51Setup final : public shell::TypeSetup {
 public:
  explicit Mcs51Setup(RunState* state);
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return mcs51::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& context) override;
  void first_selection(device::Selection& selection) const override;
  void status_drawn(console::Console& console) override;

 private:
  RunState* state_;
  device::TypeTables<mcs51::TypeRow> tables_;
};

}  // namespace mcs51_family
