#include "setup.hpp"

#include "mcs51_encryption/key_box.hpp"

namespace mcs51_family {

Mcs51Setup::Mcs51Setup(RunState* state)
    : state_(state), tables_(device::TypeTables<mcs51::TypeRow>::counted(mcs51::makers(), mcs51::kMakerCount)) {}

bool Mcs51Setup::set_up(shell::TypeSetupContext& c) {
  const mcs51::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
  if (!row) return false;
  shell::zone_from_type(c.zones, row->size);
  if (state_) {
    state_->key.reset(row->encryption);
    state_->option_data = 0xFF;
  }
  return true;
}

void Mcs51Setup::first_selection(device::Selection& selection) const {
  for (int m = 0; m < mcs51::kMakerCount && std::size_t(m) < selection.TypeCurrent.size(); ++m)
    selection.TypeCurrent[std::size_t(m)] = std::int16_t(mcs51::kDefaultType[m]);
  selection.typno = selection.TypeCurrent.empty() ? 0 : selection.TypeCurrent[std::size_t(selection.mfgno)];
}

void Mcs51Setup::status_drawn(console::Console& console) {
  if (!state_ || !state_->program) return;
  draw_key_box(console, *state_);
  if (const auto t = state_->selected()) draw_menu_lines(console, *t);
}

void draw_key_box(console::Console& console, const RunState& state) { mcs51_encryption::draw_key_box(console, state.key); }

void draw_menu_lines(console::Console& console, const mcs51::Selected& t) {
  console.attrib(kLockRow, 0, t.maker == mcs51::kDallas ? "L. Program lockbit  O.Option Reg." : "L. Program lockbit               ",
                 0x3F);
  const char* e = "                          ";
  if (t.maker == mcs51::kAtmel)
    e = "E. Erase                  ";
  else if (t.row->encryption != 0)
    e = "E. Program encryption code";
  console.attrib(kLockRow + 1, 0, e, 0x3F);
}

}  // namespace mcs51_family
