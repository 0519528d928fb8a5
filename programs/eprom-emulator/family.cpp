// eprom-emulator: the six emulation sizes, the module kept powered while the main screen
// shows (its supply switched on at every draw of the TARGET ZONE, cycled by a size
// change), an x16 to x512 emulator module of the selected size in the simulated socket
// unless DEVPROG_SIM_CHIP describes one (its SW1 turned as each SW1 line asks, at the key
// that answers it), and the screens with their SW1 lines.
#include "emulator/module.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "programs/family_frame.hpp"
#include "screens.hpp"
#include "sim/chips/memory/emulator.hpp"

namespace programs::eprom_emulator {
namespace {

constexpr const char* kContentsLost = "Module supply cycled: its RAM is lost ! ";

class EmulatorSetup final : public shell::TypeSetup {
 public:
  EmulatorSetup() : tables_(emulator::tables()) {}

  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return emulator::row_faults(tables_); }
  // The module's supply off, the zone of the size, the supply on again at its level.
  bool set_up(shell::TypeSetupContext& c) override {
    const emulator::SizeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    const std::optional<int> size = row ? emulator::size_index(row->size) : std::nullopt;
    if (!size) return false;
    if (supply_off) supply_off();
    size_ = size;
    shell::zone_from_type(c.zones, row->size);
    if (supply_on) supply_on();
    return true;
  }
  void type_chosen(shell::TypeSetupContext&, console::Console& console) override {
    for (std::size_t i = 0; kContentsLost[i]; ++i)
      console.display_ch(23, int(i), std::uint8_t(kContentsLost[i]));
  }
  std::optional<int> size() const { return size_; }

  std::function<void()> supply_off, supply_on;

 private:
  device::TypeTables<emulator::SizeRow> tables_;
  std::optional<int> size_;
};

class EmulatorFamily final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return [] { return std::make_unique<EmulatorSetup>(); }; }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<EmulatorSetup>();
    setup_ = setup.get();
    setup_->supply_off = [this] {
      if (module_) module_->supply_off();
    };
    setup_->supply_on = [this] {
      if (module_) module_->supply_on();
    };
    return setup;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    emulator::ModuleInputs in;
    in.size = [this]() -> std::optional<int> { return setup_ ? setup_->size() : std::nullopt; };
    in.zone = [&p] {
      const shell::ZoneGlobals& z = p.zones();
      return even_odd::Zone{z.bufstart, z.bufend, z.devstart, z.devend + 1};
    };
    in.buffer = &p.buffers().main;
    auto module = std::make_unique<emulator::EmulatorModule>(*p.port(), memory_screen::characters(p.console()), std::move(in));
    module_ = module.get();
    return module;
  }

  std::vector<std::string> model_words() const override { return {sim::chips::kEmulatorModel}; }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    sw1_.reset();
    if (!description.empty()) return sim::chips::make_emulator(description);
    const char* name = setup_ ? setup_->tables().type_name(s.mfgno, s.typno) : nullptr;
    if (!name) return nullptr;
    std::unique_ptr<sim::chips::Emulator> part = sim::chips::make_emulator(std::string(sim::chips::kEmulatorModel) + "+size=" + name);
    if (part) sw1_ = part->sw1();
    return part;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return emulator_screens({[this] { return module_; },
                             [this](bool read) {
                               if (sw1_) sw1_->read_position = read;
                             }});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  // The module supply on after every draw of the TARGET ZONE.
  void bind_own_screens(shell::Program& program) override {
    if (shell::TargetZonePanel* panel = program.target_zone().panel())
      panel->after_draw = [this](const shell::ZoneLimits&) {
        if (module_) module_->supply_on();
      };
  }

 private:
  EmulatorSetup* setup_ = nullptr;  // the run's, made when the family is bound
  emulator::EmulatorModule* module_ = nullptr;
  std::shared_ptr<sim::chips::Sw1> sw1_;  // the default simulated module's switch, turned as the user is asked
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<EmulatorFamily>(); }

}  // namespace programs::eprom_emulator
