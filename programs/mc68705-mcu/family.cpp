// mc68705-mcu: the MOTOROLA table of MC68705 and MC68HC705C8 types, the self-programming
// module, a blank part of the selected type in the simulated socket, and the Program,
// Auto, Blank check, Verify and Secure screens over the part's own firmware.
#include "mc68705/module.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/mcu/selfprog_mcu.hpp"
#include "sram_selfprog_screens/window.hpp"

namespace programs::mc68705_mcu {
namespace {

using mc68705::Group;
using sram_selfprog_screens::Steps;

class Mc68705Setup final : public shell::TypeSetup {
 public:
  Mc68705Setup() : tables_(mc68705::tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return mc68705::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    const mc68705::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    row_ = row;
    typno_ = c.selection.typno;
    shell::zone_from_type(c.zones, row->size);
    return true;
  }
  std::string field(std::string_view name) const override { return name == "vpp" && row_ ? row_->vpp : ""; }
  std::string adaptor_name() const override { return row_ ? row_->adaptor : ""; }
  void menu_state(shell::MenuState& state) const override { state.type_class = typno_; }
  const mc68705::TypeRow* row() const { return row_; }
  const device::TypeTables<mc68705::TypeRow>& typed_tables() const { return tables_; }

 private:
  device::TypeTables<mc68705::TypeRow> tables_;
  const mc68705::TypeRow* row_ = nullptr;
  int typno_ = 0;
};

// The load step at `row` (its result one row below); false after a failed load.
bool load_step(Steps& s, mc68705::Mc68705Module& m, int row, const char* ok_text) {
  s.running(row, "Loading data now...");
  const int r = m.sramload();
  s.finished(row, "Loading data now...");
  if (r != 0) {
    s.error(row + 1, "Load data error ! at %04hX", m.fail_address());
    return false;
  }
  s.ok(row + 1, ok_text);
  return true;
}

// Load and run from `row`: the Program screen's steps, two rows lower in Auto.
void program_steps(Steps& s, mc68705::Mc68705Module& m, int row, const char* device_error) {
  if (!load_step(s, m, row, "load data ok")) return;
  const int r0 = row + 2;
  if (m.type()->group == Group::M68705) {
    s.running(r0, "Programming now...");
    const int r = m.selfprog([&] {
      s.finished(r0, "Programming now...");
      s.ok(r0 + 1, "Program ok");
      s.running(r0 + 2, "Verifying now...");
    });
    if (r == 0) {
      s.finished(r0 + 2, "Verifying now...");
      s.ok(r0 + 3, "Verify ok");
      s.success();
    } else if (r == mc68705::kResult2) {
      s.finished(r0, "Programming now...");
      s.error(r0 + 1, "Program error !");
    } else {
      s.finished(r0 + 2, "Verifying now...");
      s.error(r0 + 3, "Verify error !");
    }
    return;
  }
  s.running(r0, "Programming & Verifying now...");
  const int r = m.selfprog([&] {
    s.finished(r0, "Programming & Verifying now...");
    s.ok(r0 + 1, "Program ok");
    s.success();
  });
  if (r == 0) return;
  s.finished(r0, "Programming & Verifying now...");
  if (r == mc68705::kResult2)
    s.error(r0 + 1, "Program error !");
  else
    s.error(r0 + 3, device_error);
}

// The blank check at `row`; false when the part is not blank.
bool blank_step(Steps& s, mc68705::Mc68705Module& m, int row) {
  s.running(row, "Blank checking now...");
  const int r = m.blank();
  s.finished(row, "Blank checking now...");
  if (r == 0) {
    s.ok(row + 1, "Blank check ok");
    return true;
  }
  if (m.type()->group == Group::Hc705)
    s.error(row + 1, "Blank check error ! at %04hX", m.fail_address());
  else
    s.error(row + 1, "Blank check error !");
  return false;
}

void verify_steps(Steps& s, mc68705::Mc68705Module& m) {
  if (!load_step(s, m, 13, "Load data ok")) return;
  s.running(15, "Verifying now ...");
  const int r = m.verify();
  s.finished(15, "Verifying now ...");
  if (r == 0) {
    s.ok(16, "Verify ok");
    s.success();
  } else {
    s.error(16, "Verify error ! at %04hX", m.fail_address());
  }
}

// The secure run, then a verify against the buffer: "Security ok" only when the part
// answered that verify as a secured part does (it shows its verify mode and refuses the
// compare); a part that does not answer at all is not taken for a secured one.
void secure_steps(Steps& s, mc68705::Mc68705Module& m) {
  s.running(13, "Security now ...");
  const int secured = m.secure();
  if (!load_step(s, m, 15, "Load data ok")) {
    s.finished(13, "Security now ...");
    return;
  }
  s.running(18, "Verifying now ...");
  const int verify = m.verify();
  s.finished(13, "Security now ...");
  s.finished(18, "Verifying now ...");
  if (secured == 0 && verify != 0 && m.verify_answered()) {
    s.ok(20, "Security ok");
    s.success();
  } else {
    s.error(20, "Security error !");
  }
}

class Mc68705Family final : public SetupFamily<Mc68705Setup> {
 public:
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    mc68705::ModuleInputs in;
    in.zone = [&p] { return mc68705::WalkZone{p.zones().bufstart, p.zones().bufend}; };
    in.type = [this] { return setup_ ? setup_->row() : nullptr; };
    auto module = std::make_unique<mc68705::Mc68705Module>(*p.port(), p.console(), std::move(in), p.buffers().main);
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_selfprog_chip(description);
    const mc68705::TypeRow* row = setup_ ? setup_->typed_tables().row(s.mfgno, s.typno) : nullptr;
    return row ? sim::chips::make_selfprog_chip(row->part) : nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    operations::ScreenSet set;
    set.name = "mc68705";
    const auto add = [&](operations::Screen screen, const char* title, const char* prompt,
                         void (*steps)(Steps&, mc68705::Mc68705Module&)) {
      set.screens.push_back(sram_selfprog_screens::own_screen(
          screen, title, prompt, {}, [this, steps](operations::OperationScreen& screen, operations::Desk&) {
            if (!module_ || !module_->type()) return;
            Steps s(screen);
            steps(s, *module_);
          }));
    };
    add(operations::Screen::Program, "   PROGRAM :", "Ready to program (Y/<CR>)?",
        [](Steps& s, mc68705::Mc68705Module& m) { program_steps(s, m, 13, "Device error ! "); });
    add(operations::Screen::Auto, "   AUTO :", "Ready to start (Y/<CR>)?", [](Steps& s, mc68705::Mc68705Module& m) {
      if (blank_step(s, m, 13)) program_steps(s, m, 15, "Device error !");
    });
    add(operations::Screen::Blank, "  BLANK CHECK device: ", "Ready to check (Y/<CR>)?",
        [](Steps& s, mc68705::Mc68705Module& m) {
          if (blank_step(s, m, 13)) s.success();
        });
    add(operations::Screen::Verify, "   Verify with Buffer: ", "Ready to verify (Y/<CR>)?", verify_steps);
    add(operations::Screen::Security, "   Secure Device: ", "Ready to secure (Y/<CR>)?", secure_steps);
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    fit_zone_panels(program, desk);
  }

 private:
  mc68705::Mc68705Module* module_ = nullptr;  // the run's module, made once the port is open
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Mc68705Family>(); }

}  // namespace programs::mc68705_mcu
