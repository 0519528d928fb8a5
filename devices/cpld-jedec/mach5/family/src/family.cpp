#include <array>
#include <cstdio>
#include <cstdlib>

#include "mach5/module.hpp"
#include "mach5_family/family.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/mach5.hpp"
#include "operations/boxed.hpp"

namespace mach5_family {
namespace {

// The zone is the packed bytes of the type's fuses; the adaptor of its row.
class Mach5Setup final : public shell::TypeSetup {
 public:
  Mach5Setup() : tables_(mach5::type_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& c) override {
    const int type = c.selection.typno;
    if (!tables_.row(c.selection.mfgno, type)) return false;
    type_ = type;
    shell::zone_from_type(c.zones, (mach5::geometry(type).fuse_total + 7) / 8);
    return true;
  }
  std::string adaptor_name() const override { return mach5::type_row(type_).adaptor; }
  std::vector<std::string> row_faults() const override { return mach5::row_faults(mach5::type_tables()); }
  // ChangeAdaptorName's reminder over row 3 (the menu's heading) with every status zone.
  void status_drawn(console::Console& c) override {
    c.put_color(3, 0, 3, 38, 0x4F);
    c.attrib(3, 0, std::string("  Please use ADAPTER ") + mach5::type_row(type_).adaptor, 0x4F);
  }

 private:
  device::TypeTables<mach5::TypeRow> tables_;
  int type_ = 0;
};

// The blank part a fresh socket holds for a type: its size class at its voltage.
const char* blank_part(int type) {
  static constexpr std::array<const char*, 6> k5V{"mach5-128", "mach5-192", "mach5-256", "mach5-512", "mach5-320",
                                                  "mach5-384"};
  const int sizeclass = mach5::type_row(type).sizeclass;
  if (mach5::low_voltage(type)) return sizeclass == 3 ? "mach5lv-512" : sizeclass == 4 ? "mach5lv-320" : "mach5lv-384";
  return k5V[std::size_t(sizeclass)];
}

class Mach5Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Mach5Setup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<mach5::Mach5Module>(
        mach5::Mach5Context{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    p.target_zone().limits().device_sum = [this] { return module_->checksum(); };
    return module;
  }

  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    return sim::chips::make_mach5(description.empty() ? blank_part(s.typno) : description, error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    // mach-cpld's screens; a failed erase ends its AUTO.
    operations::ScreenSet set = operations::with_erase_and_auto(operations::boxed_set(), false);
    set.name = "MACH5";
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::Type, [](shell::Program& p) { type_window(p); });
    program.set_menu(shell::MenuAction::InternalMenu, [this](shell::Program&) {
      if (module_) module_->internal_manu();
    });
    programs::bind_module_jedec_files<mach5::Mach5Module>(program, module_, [](mach5::Mach5Module& m) {
      return m.fuse_bytes() - 1;
    });
    programs::bind_fuse_map_keys(program, module_);
  }

 private:
  // TYPE SELECT: the 29 types ten a column, a number of up to 3 characters; Esc, Enter or
  // an empty line leave, another answer than 0 to 28 is ignored.
  static void type_window(shell::Program& p) {
    console::Console& c = p.console();
    c.clscrn(11, 0, 24, 79);
    c.drawbox(11, 0, 24, 79, 0, "  TYPE SELECT  ");
    c.put_color(12, 1, 23, 78, 0x3F);
    for (;;) {
      c.clscrn(12, 1, 23, 78);
      for (int i = 0; i < mach5::kTypeCount; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d.%s", i, mach5::type_row(i).name);
        c.attrib(12 + i % 10, 1 + 20 * (i / 10), text, 0x3F);
      }
      c.attrib(22, 1, "<CR> back to main menu.", 0x3F);
      c.attrib(23, 1, "SELECT NUMBER ? ", 0x3F);
      c.locate(23, 17);
      std::array<char, 4> line{};
      const int n = c.getline(line, 4);
      if (n <= 0 || line[0] == 0x1B) break;
      const std::string text(line.data(), std::size_t(n));
      char* end = nullptr;
      const long v = std::strtol(text.c_str(), &end, 10);
      if (end == text.c_str() || *end != '\0' || v < 0 || v >= mach5::kTypeCount) continue;
      p.device_selection().choose_type(int(v));
      p.replug_simulated_part();
    }
  }

  mach5::Mach5Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> mach5_family() { return std::make_unique<Mach5Family>(); }

}  // namespace mach5_family
