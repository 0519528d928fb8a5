// hc705bd3-mcu: the MC68HC705BD3, its self-programming module, a blank part in the
// simulated socket, and the Program, Read, Verify, Blank check and Auto screens over the
// part's own firmware.
#include "bd3/module.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/mcu/selfprog_mcu.hpp"
#include "sram_selfprog_screens/window.hpp"

namespace programs::hc705bd3_mcu {
namespace {

using sram_selfprog_screens::Steps;

class Bd3Setup final : public shell::TypeSetup {
 public:
  Bd3Setup() : tables_(bd3::tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return bd3::row_faults(tables_); }
  // The buffer up to the old zone's end cleared to 00h, then the zone from the type.
  bool set_up(shell::TypeSetupContext& c) override {
    const bd3::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    if (c.buffer)
      for (std::uint32_t a = 0; a <= c.zones.bufend && a < c.buffer->BufferLength(); ++a) c.buffer->WriteToBuffer(0, a);
    row_ = row;
    shell::zone_from_type(c.zones, row->size);
    return true;
  }
  std::string field(std::string_view name) const override {
    return name == "vpp" && row_ ? bd3::kVppLabels[std::size_t(row_->vpp_label)].text : "";
  }
  std::string adaptor_name() const override { return row_ ? row_->adaptor : ""; }

 private:
  device::TypeTables<bd3::TypeRow> tables_;
  const bd3::TypeRow* row_ = nullptr;
};

constexpr const char* kLoading = "Loading data to SRAM now... ";

// The load at `row` (its result one row below); false after a failed load.
bool load_step(Steps& s, bd3::Bd3Module& m, int row, bool blank, const char* ok_text) {
  s.running(row, kLoading);
  const int r = m.bootload_bd3(blank);
  s.finished(row, kLoading);
  if (r != 0) {
    s.error(row + 1, "Load data error ! at %04hX", m.fail_address());
    return false;
  }
  s.ok(row + 1, ok_text);
  return true;
}

// A run at `row` with its result one row below.
void run_step(Steps& s, int row, const char* text, const std::function<int()>& run, const char* error) {
  s.running(row, text);
  const int r = run();
  s.finished(row, text);
  if (r == 0) {
    s.ok(row + 1, " Ok ");
    s.success();
  } else {
    s.error(row + 1, error);
  }
}

void program_steps(Steps& s, bd3::Bd3Module& m, int row, const char* error) {
  if (!load_step(s, m, row, false, "Load data ok ")) return;
  run_step(s, row + 2, "Programming & Verifying now... ", [&m] { return m.selfprog_bd3(); }, error);
}

void read_steps(Steps& s, bd3::Bd3Module& m, operations::Desk& desk) {
  s.running(13, kLoading);
  const int loaded = m.trailer_load_bd3();
  s.finished(13, kLoading);
  if (loaded != 0) {
    s.error(14, "Load data error ! at %04hX", m.fail_address());
    return;
  }
  s.ok(14, "Load data ok ");
  s.running(14, "Reading now... ");
  const int r = m.dump_bd3();
  s.finished(14, "Reading now... ");
  if (r != 0) {
    s.error(15, "Read error !");
    return;
  }
  s.ok(15, " Ok ");
  s.success();
  desk.refresh_panel();
}

// The blank check loads the FFh image first, in Auto as on its own screen.
void auto_steps(Steps& s, bd3::Bd3Module& m) {
  s.running(13, "Blank checking now... ");
  int r = m.bootload_bd3(true);
  if (r != 0) {
    s.finished(13, "Blank checking now... ");
    s.error(14, "Load data error ! at %04hX", m.fail_address());
    return;
  }
  r = m.blank_bd3();
  s.finished(13, "Blank checking now... ");
  if (r != 0) {
    s.error(14, "Blank check error ! ");
    return;
  }
  s.ok(14, " Ok ");
  program_steps(s, m, 15, "Error ! ");
}

class Bd3Family final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Bd3Setup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    bd3::ModuleInputs in;
    in.zone = [&p] { return bd3::WalkZone{p.zones().bufstart, p.zones().bufend}; };
    in.typno = [&p] { return p.selection().typno; };
    auto module = std::make_unique<bd3::Bd3Module>(*p.port(), std::move(in), p.buffers().main);
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection&, std::string_view description) override {
    return sim::chips::make_selfprog_chip(description.empty() ? "mc68hc705bd3" : description);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    operations::ScreenSet set;
    set.name = "hc705bd3";
    const auto add = [&](operations::Screen screen, const char* title, const char* prompt,
                         std::function<void(Steps&, bd3::Bd3Module&, operations::Desk&)> steps) {
      set.screens.push_back(sram_selfprog_screens::own_screen(
          screen, title, prompt, {.title_column = 45, .adaptor_check = true},
          [this, steps = std::move(steps)](operations::OperationScreen& screen, operations::Desk& desk) {
            if (!module_) return;
            Steps s(screen);
            steps(s, *module_, desk);
          }));
    };
    add(operations::Screen::Program, " PROGRAM : ", "Ready to program (Y/<CR>)?",
        [](Steps& s, bd3::Bd3Module& m, operations::Desk&) { program_steps(s, m, 13, "Error !"); });
    add(operations::Screen::Read, " READ to buffer : ", "Ready to read (Y/<CR>)?", read_steps);
    add(operations::Screen::Verify, " Verify with Buffer : ", "Ready to verify (Y/<CR>)?",
        [](Steps& s, bd3::Bd3Module& m, operations::Desk&) {
          if (load_step(s, m, 13, false, "Load data ok "))
            run_step(s, 15, "Verifying now... ", [&m] { return m.verify_bd3(); }, "Verify error ! ");
        });
    add(operations::Screen::Blank, " BLANK CHECK device : ", "Ready to check (Y/<CR>)?",
        [](Steps& s, bd3::Bd3Module& m, operations::Desk&) {
          if (load_step(s, m, 13, true, "Load data ok ."))
            run_step(s, 15, "Blank checking now... ", [&m] { return m.blank_bd3(); }, "Blank check error ! ");
        });
    add(operations::Screen::Auto, " AUTO : ", "Ready to start (Y/<CR>)?",
        [](Steps& s, bd3::Bd3Module& m, operations::Desk&) { auto_steps(s, m); });
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    fit_zone_panels(program, desk);
  }

 private:
  bd3::Bd3Module* module_ = nullptr;  // the run's module, made once the port is open
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Bd3Family>(); }

}  // namespace programs::hc705bd3_mcu
