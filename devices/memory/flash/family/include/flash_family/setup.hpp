#pragma once
// flash_type_setup as the frame's type set-up: the maker and type tables, the working
// state of the selected row, the zone and the status line's adaptor.

#include <functional>
#include <optional>
#include <string>

#include "flash/types.hpp"
#include "shell/type_setup.hpp"

namespace flash_family {

class FlashTables final : public device::MakerTypeTables {
 public:
  device::MakerTableForm form() const override { return device::MakerTableForm::Counted; }
  int maker_count() const override { return int(flash::makers().size()); }
  const char* maker_name(int maker) const override;
  int type_count(int maker) const override;

 protected:
  const char* row_name(int maker, int type) const override;
};

class FlashSetup final : public shell::TypeSetup {
 public:
  const device::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& context) override;
  std::string adaptor_name() const override { return state_ ? state_->type.adaptor : ""; }
  // The menu lines of the engineering mode (I, J) and of the lock-bit types (L).
  void menu_state(shell::MenuState& state) const override {
    state.service_flag = engineering && engineering();
    state.device_switch = state_ && state_->lockbit_mode == 1;
  }
  // The state of the selected type; nothing before a valid selection.
  flash::FlashState* state() { return state_ ? &*state_ : nullptr; }
  std::function<bool()> engineering;

 private:
  FlashTables tables_;
  std::optional<flash::FlashState> state_;
};

}  // namespace flash_family
