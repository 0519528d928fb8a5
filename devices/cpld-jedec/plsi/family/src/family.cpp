#include "console/serial_transfer.hpp"
#include "plsi_family/family.hpp"

#include "device/code.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/isp_lsi.hpp"

namespace plsi_family {
namespace {

// The run's state the main menu shows: the detail flag of "*", the COM1 edition and its
// baud rate.
struct MenuFacts {
  bool detail = false;
  int Computer = 1;
  std::uint32_t baud = console::serial::kStartBaud;
};

class PlsiSetup final : public shell::TypeSetup {
 public:
  // Without the run's facts (the registry's set-up, before the family is bound): no
  // detail flag, no COM1 keys.
  explicit PlsiSetup(const MenuFacts* facts) : facts_(facts), tables_(plsi::type_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return plsi::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    if (!tables_.row(c.selection.mfgno, c.selection.typno)) return false;
    type_ = c.selection.typno;
    return true;
  }
  std::string field(std::string_view name) const override {
    if (name == "algo") return std::to_string(device::code(plsi::type_row(type_).ALGO_PLSI));
    if (name == "debug") return facts_ && facts_->detail ? "1" : "";
    return {};
  }
  void menu_state(shell::MenuState& state) const override {
    if (!facts_) return;
    state.device_switch = facts_->detail;
    state.type_class = com1_menu_class(facts_->Computer, facts_->baud);
  }

 private:
  const MenuFacts* facts_;
  device::TypeTables<plsi::PlsiTypeRow> tables_;
  int type_ = 0;
};

// The simulated part of a type name ("ispLSI1032E" -> "isplsi1032e").
std::string part_model(std::string_view name) {
  std::string model;
  for (char c : name) model += char(std::tolower(static_cast<unsigned char>(c)));
  return model;
}

class PlsiFamily final : public programs::Family {
 public:
  explicit PlsiFamily(std::optional<int> Computer) : forced_computer_(Computer) {}

  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<PlsiSetup>(nullptr); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return std::make_unique<PlsiSetup>(&facts_); }
  bool reads_serial_line() const override { return true; }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto& extra = p.buffers().extra;
    if (extra.size() < 2) return nullptr;
    auto module = std::make_unique<plsi::PlsiModule>(plsi::PlsiContext{
        *p.port(), p.console(), p.buffers().main, p.buffers().second, extra[0], extra[1], p.selection()});
    module_ = module.get();
    module_->images_clear();
    facts_.Computer = forced_computer_.value_or(p.port()->edition.Computer);
    module_->command = [this, &p](std::uint16_t key) { return command(p, key); };
    p.target_zone().type_facts = [](shell::ZoneLimits& limits) {
      limits.fuse_count = plsi::fuse_count(plsi::type_row(limits.type));
    };
    return module;
  }

  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    const std::string name = description.empty() ? part_model(plsi::type_row(s.typno).name) : std::string(description);
    return sim::chips::make_isp(name, sim::chips::kIspRangeWiring, error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return plsi_screens([this] { return module_; });
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    programs::bind_fuse_map_keys(program, module_);
    programs::bind_module_jedec_files<plsi::PlsiModule>(program, module_,
                                                        [](plsi::PlsiModule& m) { return m.last_address(); });
  }

 private:
  bool command(shell::Program& p, std::uint16_t key) {
    if (!module_) return false;
    switch (key) {
      case '*':
        facts_.detail = true;
        p.console().DebugFlag = 1;
        return true;
      case 'U': module_->ues_menu(); return true;
      case '9': facts_.baud = console::serial::next_baud(facts_.baud); return true;
      case 'W':
      case 'X': transfer(p, key == 'X'); return true;
      default: return false;
    }
  }

  void transfer(shell::Program& p, bool transmit) {
    console::serial::Service service{p.env(), console::serial::escape_breaks(p.console())};
    console::serial::FuseMapHooks hooks;
    hooks.write_map = [this] {
      std::string file = module_->jedec_file();
      // The temporary file holds no transmission-checksum line.
      const std::size_t etx = file.find(char(0x03));
      return etx == std::string::npos ? file : file.substr(0, etx);
    };
    hooks.read_map = [this](std::string_view text) { module_->load_jedec(text); };
    hooks.redraw = [&p] { p.target_zone().target_zone(1, p.zones(), p.buffers().main); };
    console::serial::TransferScreens screens(p.console(), service, hooks, facts_.Computer);
    if (transmit) screens.transmit(facts_.baud);
    else screens.receive(facts_.baud);
  }

  std::optional<int> forced_computer_;
  MenuFacts facts_;
  plsi::PlsiModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> plsi_family(std::optional<int> Computer) {
  return std::make_unique<PlsiFamily>(Computer);
}

}  // namespace plsi_family
