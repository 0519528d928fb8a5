// nm95-eeprom: the MICROCHIP table of the NM95HS01/02 in both packages, the serial module,
// a blank part of the selected type and package in the simulated socket unless
// DEVPROG_SIM_CHIP describes one, the operation screens, the load screen of the PIC
// formats, and key 8's byte swap of the whole buffer without a question.
#include <cctype>

#include "memory_screen_family/console_screen.hpp"
#include "nm95/module.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "screens.hpp"
#include "sim/chips/memory/nm95.hpp"

namespace programs::nm95_eeprom {
namespace {

class Nm95Setup final : public shell::TypeSetup {
 public:
  Nm95Setup() : tables_(nm95::tables()) {}

  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return nm95::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    const nm95::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    const std::optional<nm95::Working> w = row ? nm95::decode(*row) : std::nullopt;
    if (!w) return false;
    working_ = w;
    shell::zone_from_type(c.zones, w->size);
    c.zones.Sizes = w->size;
    return true;
  }
  const std::optional<nm95::Working>& working() const { return working_; }
  const device::TypeTables<nm95::TypeRow>& rows() const { return tables_; }

 private:
  device::TypeTables<nm95::TypeRow> tables_;
  std::optional<nm95::Working> working_;
};

class Nm95Family final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return [] { return std::make_unique<Nm95Setup>(); }; }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<Nm95Setup>();
    setup_ = setup.get();
    return setup;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    nm95::ModuleInputs in;
    in.working = [this]() -> std::optional<nm95::Working> { return setup_ ? setup_->working() : std::nullopt; };
    in.buffer = &p.buffers().main;
    return std::make_unique<nm95::Nm95Module>(*p.port(), memory_screen::characters(p.console()), std::move(in));
  }

  // "nm95hs01" or "nm95hs02" in the selected type's package.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_nm95(description);
    const nm95::TypeRow* row = setup_ ? setup_->rows().row(s.mfgno, s.typno) : nullptr;
    if (!row) return nullptr;
    std::string model(row->name, std::string_view(row->name).find('('));
    for (char& c : model) c = char(std::tolower(static_cast<unsigned char>(c)));
    return sim::chips::make_nm95(model + (row->package == nm95::Package::Pins14 ? "+pins=14" : "+pins=8"));
  }

  std::optional<operations::ScreenSet> operation_screens() const override { return nm95_screens(); }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    bind_pic_load_screen(program, [] {});
    program.set_menu(shell::MenuAction::WordSwap, [](shell::Program& p) {
      console::Buffer& b = p.buffers().main;
      for (std::uint32_t a = 0; a + 1 < b.BufferLength(); a += 2) {
        const std::uint16_t low = b.ReadBuffer(a);
        b.WriteToBuffer(std::uint8_t(b.ReadBuffer(a + 1)), a);
        b.WriteToBuffer(std::uint8_t(low), a + 1);
      }
      p.target_zone().target_zone(1, p.zones(), b);
    });
  }

 private:
  Nm95Setup* setup_ = nullptr;  // the run's, made when the family is bound
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Nm95Family>(); }

}  // namespace programs::nm95_eeprom
