#include "gal26cv12_family/family.hpp"

#include <cstdio>

#include "console/fuse_display.hpp"
#include "gal26cv12/module.hpp"
#include "operations/screen.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/pld/gal26cv12.hpp"
#include "sim/chips/pld/palce24v10.hpp"
#include "sim/chips/pld/palce26v12.hpp"

namespace gal26cv12_family {
namespace {

namespace jedec = formats::jedec;
using gal26cv12::Geometry;

constexpr std::uint8_t kError = 0x4F, kPlain = 0x3F, kMono = 0x07;

void clear_screen(console::Console& c) {
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, c.vid_mod ? kPlain : kMono);
}

// A message at the top left and a key.
void message(console::Console& c, const char* text, const char* then) {
  clear_screen(c);
  c.attrib(0, 0, text, std::uint16_t(c.vid_mod ? kError : kMono));
  c.errbeep();
  c.attrib(1, 0, then, std::uint16_t(c.vid_mod ? kPlain : kMono));
  c.getkey();
}

class Gal26cv12Family final : public programs::Family, public programs::FuseMapProvider {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<shell::NamesOnlySetup<gal26cv12::TypeRow>>(gal26cv12::type_tables(), gal26cv12::row_faults); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto module = std::make_unique<gal26cv12::Module>(
        gal26cv12::ModuleContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    return module;
  }

  // The part DEVPROG_SIM_CHIP describes; without one, a blank part of the selected type.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& selection,
                                                 std::string_view description) override {
    if (!description.empty()) {
      if (auto gal = sim::chips::make_gal26cv12_chip(description)) return gal;
      if (auto p26 = sim::chips::make_palce26v12_chip(description)) return p26;
      return sim::chips::make_palce24v10_chip(description);
    }
    const std::optional<gal26cv12::SelectedType> t = gal26cv12::selected_type(selection);
    if (!t) return nullptr;
    switch (t->layout) {
      case gal26cv12::Layout::Gal26cv12: return sim::chips::make_gal26cv12_chip("gal26cv12");
      case gal26cv12::Layout::Palce24v10: return sim::chips::make_palce24v10_chip("palce24v10");
      case gal26cv12::Layout::Palce26v12:
        return sim::chips::make_palce26v12_chip(t->type == gal26cv12::kPalce26v12h ? "palce26v12" : "palce26v12:h4");
    }
    return nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    std::optional<operations::ScreenSet> set =
        operations::fuse_map_set({operations::fuse_map_members::op_result_screens});
    if (!set) return set;
    operations::ScreenEntry display;
    display.screen = operations::Screen::Display;
    display.flow = operations::Flow::Own;
    display.own = [this](operations::Desk& desk) { display_device(desk); };
    set->screens.push_back(std::move(display));
    return set;
  }

  programs::FuseMapProvider* fuse_map() override { return this; }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  jedec::FuseGeometry geometry(shell::Program& program) const override {
    return gal26cv12::jedec_geometry(selected_geometry(program), "");
  }
  jedec::BodyWriter body_writer() override { return jedec::gal_v8_body; }

  void add_editors(shell::Program&, console::fuse::EditorHooks& hooks) override {
    namespace fuse = console::fuse;
    hooks[fuse::Editor::Architecture] = [this] {
      if (module_) module_->edit_arch26();
    };
    hooks[fuse::Editor::Device1] = [this] {
      if (module_) module_->edit_sl();
    };
    hooks[fuse::Editor::Device2] = [this] {
      if (module_) module_->edit_ues_ptd(0);
    };
    hooks[fuse::Editor::ProductTermDisable] = [this] {
      if (module_) module_->edit_ues_ptd(1);
    };
  }

  // The status zone's checksum counts the selected type's fuses from its row's words.
  void bind_own_screens(shell::Program& program) override {
    program.target_zone().type_facts = [&program](shell::ZoneLimits& limits) {
      const Geometry g = selected_geometry(program);
      limits.geometry = {std::uint32_t(g.term_len), std::uint32_t(g.term_count), std::uint32_t(g.arch_count),
                         std::uint32_t(g.ues_count), std::uint32_t(g.ptd_count)};
    };
  }

 private:
  static Geometry selected_geometry(shell::Program& p) {
    const std::optional<gal26cv12::SelectedType> t = gal26cv12::selected_type(p.selection());
    if (t) return t->geometry;
    const gal26cv12::TypeRow* row = gal26cv12::type_tables().row(0, 0);
    return gal26cv12::geometry_of(*row);
  }

  // The device display in JEDEC form: the part read with its check's texts off the
  // screen, then the lines of the map it left in the work buffer.
  void display_device(operations::Desk& desk) const {
    console::Console& c = desk.console;
    if (!module_) return;
    if (desk.device.check_pac() != 0) {
      message(c, "The PAC inserted is not correct !", "Press any key to continue...");
      return;
    }
    const int code = module_->quiet_readop();
    if (code == device::kRefused) {
      message(c, device::kRefusedText, "Press any key to continue");
      return;
    }
    if (code != 0) {
      message(c, "Device error & can't display device content !", "Press any key to continue");
      return;
    }
    const std::optional<gal26cv12::SelectedType> t = module_->type();
    console::fuse::Listing listing;
    const std::vector<std::string> lines = map_lines(module_->work(), t->geometry);
    listing.array_lines.assign(lines.begin(), lines.begin() + t->geometry.term_count);
    listing.closing_lines.assign(lines.begin() + t->geometry.term_count, lines.end());
    console::fuse::DisplayOptions options;
    options.heading = "\nDisplay device content by JEDEC format\n\n";
    options.wait_ms = 0;
    console::fuse::dspfuse_manu(c, listing, options);
  }

  gal26cv12::Module* module_ = nullptr;  // owned by the run, made by make_module
};

std::string line_of(const console::Buffer& image, int first, int count) {
  char head[16];
  std::snprintf(head, sizeof head, "L%05d ", first);
  std::string line = head;
  for (int i = 0; i < count; ++i) line += char(image.ReadBuffer(std::uint32_t(first + i)));
  return line + "*";
}

}  // namespace

std::vector<std::string> map_lines(const console::Buffer& image, const Geometry& g) {
  std::vector<std::string> lines;
  for (int t = 0; t < g.term_count; ++t) lines.push_back(line_of(image, t * g.term_len, g.term_len));
  lines.push_back(line_of(image, g.arch_base(), g.arch_count));
  if (g.ues_count) lines.push_back(line_of(image, g.ues_base(), g.ues_count));
  if (g.ptd_count) lines.push_back(line_of(image, g.ptd_base(), g.ptd_count));
  return lines;
}

std::unique_ptr<programs::Family> gal26cv12_family() { return std::make_unique<Gal26cv12Family>(); }

}  // namespace gal26cv12_family
