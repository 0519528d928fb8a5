// pic17c4x-mcu: the PIC17C42/43/44 tables and decoder, the word-bus module, a blank part
// of the selected type in the simulated socket, the operation screens, the PIC load
// screen, the configuration box and screen, the displays and compare by words, and the
// zone's checksum with the configuration byte.
#include <cctype>

#include "pic17/pic17c4x.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "screens.hpp"
#include "sim/chips/mcu/pic17_word_bus.hpp"
#include "pic17_family/screens.hpp"
#include "device/row_rules.hpp"

namespace programs::pic17c4x_mcu {
namespace {

// The type decoder: the zone in words, the configuration byte erased.
class Pic17Setup final : public shell::TypeSetup {
 public:
  Pic17Setup() : tables_(pic17::pic17c4x_tables()) {}

  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    static constexpr device::RowRule<pic17::TypeRow> kRules[] = {
        {"no program memory", [](const pic17::TypeRow& r) { return r.words > 0; }},
    };
    return device::rule_faults<pic17::TypeRow>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const pic17::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    words_ = row->words;
    name_ = row->name;
    shell::ZoneGlobals& z = c.zones;
    z.bufstart = 0, z.devstart = 0;
    z.bufend = z.devend = row->words - 1;
    z.Sizes = row->words;
    fuses_ = pic17::kErasedFuses;
    return true;
  }
  void status_drawn(console::Console& console) override {
    console.clscrn(0, 40, 0, 79);
    text(console, 0, 40, "* Mfr.: Microchip");
    text(console, 0, 60, "* TYPE: " + name_);
    configuration_box(console, fuses_);
  }

  std::uint32_t words() const { return words_; }
  std::uint8_t& fuses() { return fuses_; }
  const std::string& name() const { return name_; }

 private:
  device::TypeTables<pic17::TypeRow> tables_;
  std::uint32_t words_ = 0x800;
  std::string name_;
  std::uint8_t fuses_ = pic17::kErasedFuses;  // config_fuses
};

// "PIC 17C44" is the simulated part pic17c44.
std::string model_name(std::string_view type) {
  std::string name;
  for (char c : type)
    if (c != ' ') name += char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

class Pic17Family final : public SetupFamily<Pic17Setup> {
 public:
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port() || !setup_) return nullptr;
    pic17::ModuleInputs inputs;
    inputs.words = [this] { return setup_->words(); };
    inputs.zone = [&p] { return zone(p); };
    inputs.buffer = &p.buffers().main;
    inputs.fuses = &setup_->fuses();
    inputs.progress = [&p](std::uint32_t at) {
      p.console().locate(5, 73);
      p.console().vid_printf("%04hX", static_cast<unsigned short>(at));
    };
    auto module = std::make_unique<pic17::Pic17c4xModule>(*p.port(), std::move(inputs));
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    return described_or_selected(s, description, sim::chips::make_pic17_chip, model_name);
  }

  std::optional<operations::ScreenSet> operation_screens() const override { return pic17_family::pic17c4x_screens(); }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    fit_zone_panels(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    // The byte sum of the zone's words plus the configuration byte.
    program.target_zone().limits().device_sum = [this, &program] {
      const shell::ZoneGlobals& z = program.zones();
      const console::Buffer& b = program.buffers().main;
      std::uint16_t sum = setup_ ? setup_->fuses() : 0;
      for (std::uint32_t a = 2 * z.bufstart; a <= 2 * z.bufend + 1 && a < b.BufferLength(); ++a)
        sum = std::uint16_t(sum + (b.ReadBuffer(a) & 0xFF));
      return sum;
    };
    bind_pic_load_screen(program, [&program] { redraw_zone_panels(program); }, [] { return std::uint8_t(2); });
    program.set_menu(shell::MenuAction::DeviceCommand, [this](shell::Program& p) {
      if (module_ && setup_) configuration_screen(p.console(), hooks(p));
    });
    program.set_menu(shell::MenuAction::DisplayDevice, [this](shell::Program& p) {
      if (module_ && setup_) device_display(p.console(), hooks(p), zone(p));
    });
    program.set_menu(shell::MenuAction::DisplayBuffer,
                     [](shell::Program& p) { buffer_display(p.console(), p.buffers().main, zone(p)); });
    program.set_menu(shell::MenuAction::Compare, [this](shell::Program& p) {
      if (module_ && setup_) compare_screen(p.console(), hooks(p), p.buffers().main, zone(p));
    });
  }

 private:
  static pic17::Zone zone(shell::Program& p) {
    const shell::ZoneGlobals& z = p.zones();
    return {z.bufstart, z.bufend, z.devstart};
  }
  ScreenHooks hooks(shell::Program& p) {
    return {module_, &setup_->fuses(), [&p] { redraw_zone_panels(p); }};
  }

  pic17::Pic17c4xModule* module_ = nullptr;
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Pic17Family>(); }

}  // namespace programs::pic17c4x_mcu
