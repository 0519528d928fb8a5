#include "flash_family/setup.hpp"

namespace flash_family {

const char* FlashTables::maker_name(int maker) const {
  const auto& m = flash::makers();
  return maker >= 0 && maker < int(m.size()) ? m[std::size_t(maker)].name.c_str() : nullptr;
}

int FlashTables::type_count(int maker) const {
  const auto& m = flash::makers();
  return maker >= 0 && maker < int(m.size()) ? int(m[std::size_t(maker)].types.size()) : 0;
}

const char* FlashTables::row_name(int maker, int type) const {
  const flash::FlashTypeEntry* row = flash::type_row(maker, type);
  return row ? row->name.c_str() : nullptr;
}

bool FlashSetup::set_up(shell::TypeSetupContext& c) {
  std::string why;
  auto s = flash::flash_type_setup(c.selection.mfgno, c.selection.typno, state_ ? &*state_ : nullptr, why);
  if (!s) {
    state_.reset();  // a stale selection: every operation is refused
    return false;
  }
  state_ = std::move(*s);
  shell::zone_from_type(c.zones, state_->type.size);
  return true;
}

}  // namespace flash_family
