// hc705b5-mcu: the MOTOROLA table (each type fixing its zones), the bootstrap module with
// its device image, a blank part of the selected type in the simulated socket unless
// DEVPROG_SIM_CHIP names one, the operation screens, and the program's own windows (G,
// O, D, C).
#include <cstdio>

#include "hc705b5/module.hpp"
#include "operations/sets.hpp"
#include "hc705_boot/progress.hpp"
#include "programs/family_frame.hpp"
#include "screens.hpp"
#include "sim/chips/mcu/hc705b.hpp"
#include "shell/screen_text.hpp"
#include "sram_selfprog_screens/window.hpp"
#include "type_lines.hpp"
#include "operation_screens.hpp"

namespace programs::hc705b5_mcu {
namespace {

device::TypeTables<hc705b5::TypeRow> b5_tables() {
  static const device::MakerEntry<hc705b5::TypeRow> kMakers[] = {{"MOTOROLA", hc705b5::type_rows()}};
  return device::TypeTables<hc705b5::TypeRow>::counted(kMakers, 1);
}

// The simulated part of each type row.
constexpr const char* kParts[] = {"mc68hc705b5", "mc68hc805b6", "mc68hc705b16", "mc68hc705b16",
                                  "mc68hc705x32", "mc68hc705x32", "mc68hc05b6"};

// The zone values of a type row.
void set_zones(const hc705b5::TypeRow& row, shell::ZoneGlobals& zones) {
  zones.bufstart = 0;
  zones.bufend = row.size - 1;
  zones.devstart = hc705b5::device_zone_start(row);
  zones.devend = row.last == 0x01FF ? 0x01FF : row.size - 1;
}

class B5Setup final : public shell::TypeSetup {
 public:
  B5Setup() : tables_(b5_tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return hc705b5::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    if (c.selection.mfgno != 0 || c.selection.typno < 0 || c.selection.typno >= hc705b5::kTypeCount) return false;
    const hc705b5::TypeRow& row = hc705b5::type_row(c.selection.typno);
    type_ = row.number;
    set_zones(row, c.zones);
    // The type's blank byte over a buffer that holds nothing of the user's (the start-up
    // preset included: the type read from the settings); a modified one is asked about
    // when the type is chosen.
    if (c.buffer && !c.buffer->modified()) preset(*c.buffer);
    return true;
  }
  void menu_state(shell::MenuState& state) const override { state.type_class = type_; }
  // The question before a modified buffer is filled (its checksum then drawn again), and
  // the row-17 line rewritten for the type (the menu is not redrawn after T).
  void type_chosen(shell::TypeSetupContext& c, console::Console& console) override {
    if (c.buffer && c.buffer->modified() && shell::fill_confirmed(console, *c.buffer, hc705b5::type_row(type_).blank, 19, 41)) {
      preset(*c.buffer);
      c.refilled = true;
    }
    shell::MenuState state;
    menu_state(state);
    shell::write_text(console, 17, 0, extra_line(state));
  }
  std::string field(std::string_view name) const override {
    const hc705b5::TypeRow& row = hc705b5::type_row(type_);
    if (name == "vpp") return row.vpp_label;
    if (name == "blank") {
      char text[4];
      std::snprintf(text, sizeof text, "%02X", row.blank);
      return text;
    }
    return {};
  }
  int type() const { return type_; }

 private:
  void preset(console::Buffer& buffer) const {
    hc705b5::fill_for_type(hc705b5::type_row(type_), buffer);
    buffer.mark_unmodified();
  }

  device::TypeTables<hc705b5::TypeRow> tables_;
  int type_ = 0;
};

class B5Family final : public SetupFamily<B5Setup> {
 public:
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    program_ = &p;
    auto type = [this] { return row_override_ ? *row_override_ : setup_ ? setup_->type() : 0; };
    // Each address of the program stream at row 7, column 72 before it is sent.
    auto show = hc705_boot::address_shower(p.console(), 7, 72);
    auto module = std::make_unique<hc705b5::Hc705b5Module>(*p.port(), type, p.buffers().main, p.buffers().second, show);
    module->set_command([this](std::uint16_t key) { return command(key); });
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_hc705b_part(description);
    if (s.mfgno != 0 || s.typno < 0 || s.typno >= hc705b5::kTypeCount) return nullptr;
    return sim::chips::make_hc705b_part(kParts[s.typno]);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    const auto own = [this](void (*run)(operations::Desk&, hc705b5::Hc705b5Module&)) {
      return [this, run](operations::Desk& desk) {
        if (module_) run(desk, *module_);
      };
    };
    return operations::with_own_screens(hc705b5_screens(), {{operations::Screen::Display, own(display_device)},
                                                            {operations::Screen::Compare, own(compare_device)}});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override { fit_zone_panels(program, desk); }

 private:
  // G for every type, O for the types whose EEPROM row follows.
  bool command(std::uint16_t key) {
    if (!module_ || !program_) return false;
    if (key == 'G') {
      option_menu(own_desk(), *module_);
    } else if (key == 'O' && module_->row().combined) {
      program_all(own_desk(), *module_, [this](std::optional<int> row) { switch_row(row); });
    } else {
      return false;
    }
    return true;
  }

  // The module on another type row with its zone values, or back on the selected type.
  void switch_row(std::optional<int> row) {
    row_override_ = row;
    set_zones(module_->row(), program_->zones());
  }

  operations::Desk& own_desk() {
    if (!desk_) {
      port::Port* port = program_->port();
      desk_ = std::make_unique<operations::Desk>(program_->console(), *module_, port ? &port->checks : nullptr);
      fit_zone_panels(*program_, *desk_);
    }
    return *desk_;
  }

  shell::Program* program_ = nullptr;
  hc705b5::Hc705b5Module* module_ = nullptr;
  std::optional<int> row_override_;
  std::unique_ptr<operations::Desk> desk_;
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<B5Family>(); }

}  // namespace programs::hc705b5_mcu
