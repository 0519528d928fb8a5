#include "fuselink_family/family.hpp"

#include <algorithm>
#include <cstdio>

#include "console/fuse_display.hpp"
#include "console/fuse_editor.hpp"
#include "operations/screen.hpp"
#include "shell/menu_presets.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"
#include "sim/chips/pld/addressed_fuse.hpp"

namespace fuselink_family {
namespace {

namespace jedec = formats::jedec;
namespace fuse = console::fuse;

constexpr std::uint32_t kBreakAfter = 70, kColonBreak = 72;
constexpr const char* kWrongAdaptor = "The PAC inserted is not correct !";
constexpr std::uint8_t kErrorColour = 0x4F, kMono = 0x07;

void clear_screen(console::Console& c) {
  c.clscrn(0, 0, 24, 79);
  c.put_color(0, 0, 24, 79, c.vid_mod ? 0x3F : kMono);
}

class LinkFamily final : public programs::Family, public programs::FuseMapProvider {
 public:
  explicit LinkFamily(LinkProgram program) : program_(std::move(program)) {}

  shell::TypeSetupFactory type_setup() const override {
    return [tables = program_.tables, faults = program_.row_faults] {
      return std::make_unique<shell::NamesOnlySetup<fuselink::LinkTypeRow>>(tables, faults);
    };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto module = program_.make_module(p, [this, &p] { return selected(p); });
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_link_part(description, error);
    const fuselink::LinkTypeRow* row = program_.tables.row(s.mfgno, s.typno);
    return row ? sim::chips::blank_link_part(program_.part_model(*row)) : nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    std::optional<operations::ScreenSet> set = operations::fuse_map_set(program_.screens);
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
    jedec::FuseGeometry g;
    const fuselink::LinkTypeRow* row = selected(program);
    if (!row) return g;
    g.type_name = program_.jedec_prefix + row->name;
    g.fuse_count = row->fuses();
    g.row_length = std::uint64_t(row->columns);
    g.row_count = std::uint64_t(row->rows - row->packed_rows);
    // Packed rows and the option groups follow the full rows, each on its own line.
    for (int r = row->rows - row->packed_rows; r < row->rows; ++r)
      g.groups.push_back({row->row_start(r), std::uint64_t(row->row_width(r))});
    for (const fuselink::FuseSection& s : row->groups) g.groups.push_back({s.start, s.size});
    return g;
  }
  jedec::BodyWriter body_writer() override { return jedec::gal_v8_body; }

  void add_editors(shell::Program& p, fuse::EditorHooks& hooks) override {
    if (program_.array_editor_is_device1) hooks[fuse::Editor::Device1] = hooks[fuse::Editor::Grid];
    const fuselink::LinkTypeRow* row = selected(p);
    if (!program_.editors || !row) return;
    program_.editors({p.console(), p.buffers().second, *row, p.profile().fuse_grid}, hooks);
  }

  // The status zone's checksum counts the selected type's fuses; key 7 lists the buffer.
  void bind_own_screens(shell::Program& program) override {
    program.target_zone().type_facts = [this, &program](shell::ZoneLimits& limits) {
      const fuselink::LinkTypeRow* row = selected(program);
      if (!row) return;
      limits.fuse_count = row->fuses();
      limits.geometry = {std::uint32_t(row->columns), std::uint32_t(row->rows), 0};
    };
    program.set_menu(shell::MenuAction::DisplayBuffer, [this](shell::Program& p) { display_buffer(p); });
  }

 private:
  const fuselink::LinkTypeRow* selected(shell::Program& p) const {
    return program_.tables.row(p.selection().mfgno, p.selection().typno);
  }

  // UnderHeader: true when the adaptor fits, else "Press <ESC> to terminate display"
  // and the wrong adaptor's message.
  static bool adaptor_under_header(console::Console& c, device::Module& device) {
    if (device.check_pac() == 0) return true;
    clear_screen(c);
    const auto plain = std::uint16_t(c.vid_mod ? 0x3F : kMono);
    c.attrib(0, 0, "Press <ESC> to terminate display", plain);
    c.attrib(1, 0, kWrongAdaptor, std::uint16_t(c.vid_mod ? kErrorColour : kMono));
    c.errbeep();
    c.attrib(2, 0, "Press any key to continue", plain);
    c.getkey();
    return false;
  }

  void display_buffer(shell::Program& p) const {
    const fuselink::LinkTypeRow* row = selected(p);
    if (!row) return;
    if (program_.display == DisplayForm::UnderHeader && (!p.device() || !adaptor_under_header(p.console(), *p.device())))
      return;
    list(p.console(), listing_lines(p.buffers().main, *row, program_.listing), program_.buffer_listing);
  }

  void display_device(operations::Desk& desk) const {
    console::Console& c = desk.console;
    if (!module_) return;
    const fuselink::LinkTypeRow* row = type_of_module();
    if (!row) return;
    fuse::DisplayOptions options;
    options.heading = program_.device_heading;
    options.wait_ms = program_.device_listing_wait_ms;
    switch (program_.display) {
      case DisplayForm::FullScreenMessage:
        if (desk.device.check_pac() != 0) {
          clear_screen(c);
          c.attrib(0, 0, std::string(" ") + kWrongAdaptor + " ", std::uint16_t(c.vid_mod ? kErrorColour : kMono));
          c.vid_printf("\nPress any key to continue...");
          c.errbeep();
          c.getkey();
          return;
        }
        break;
      case DisplayForm::TwoRows:
        if (desk.device.check_pac() != 0) {
          clear_screen(c);
          c.attrib(0, 0, kWrongAdaptor, std::uint16_t(c.vid_mod ? kErrorColour : kMono));
          c.attrib(1, 0, "Press any key to continue...", std::uint16_t(c.vid_mod ? 0x3F : kMono));
          c.getkey();
          return;
        }
        break;
      case DisplayForm::UnderHeader:
        if (!adaptor_under_header(c, desk.device)) return;
        break;
    }
    module_->read_for_listing();
    list(c, listing_lines(module_->work(), *row, program_.listing), options);
  }

  static void list(console::Console& c, std::vector<std::string> lines, const fuse::DisplayOptions& options) {
    fuse::Listing listing;
    listing.array_lines = std::move(lines);
    fuse::dspfuse_manu(c, listing, options);
  }

  const fuselink::LinkTypeRow* type_of_module() const { return module_ ? module_->type() : nullptr; }

  LinkProgram program_;
  LinkModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::vector<std::string> listing_lines(const console::Buffer& image, const fuselink::LinkTypeRow& type, ListingForm form) {
  const auto head = [form](std::uint32_t first) {
    char text[16];
    const bool colon = form == ListingForm::AndOrRows || form == ListingForm::Colon72;
    std::snprintf(text, sizeof text, colon ? "L%05u :" : "L%05u ", unsigned(first));
    return std::string(text);
  };
  const bool starred = form != ListingForm::Plain;
  const auto fuses = [&image](std::string& line, std::uint32_t first, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) line += char(image.ReadBuffer(first + i));
  };
  std::vector<std::string> lines;
  for (int r = 0; r < type.rows; ++r) {
    const std::uint32_t first = type.row_start(r);
    const auto width = std::uint32_t(type.row_width(r));
    std::string line = head(first);
    if (form == ListingForm::AndOrRows && type.and_width && int(width) == type.columns) {
      fuses(line, first, std::uint32_t(type.and_width));
      line += "\n        ";
      fuses(line, first + std::uint32_t(type.and_width), width - std::uint32_t(type.and_width));
    } else if (form == ListingForm::Colon72) {
      for (std::uint32_t i = 0; i < width; i += kColonBreak) {
        if (i) line += "\n        ";
        fuses(line, first + i, std::min(kColonBreak, width - i));
      }
    } else if (form == ListingForm::Starred70 && width > kBreakAfter) {
      fuses(line, first, kBreakAfter);
      line += "\n       ";
      fuses(line, first + kBreakAfter, width - kBreakAfter);
    } else {
      fuses(line, first, width);
    }
    if (starred) line += "*";
    lines.push_back(std::move(line));
  }
  for (const fuselink::FuseSection& g : type.groups) {
    std::string line = head(g.start);
    fuses(line, g.start, g.size);
    if (starred) line += "*";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::unique_ptr<programs::Family> link_family(LinkProgram program) {
  return std::make_unique<LinkFamily>(std::move(program));
}

shell::ProgramProfile fpla_profile(std::string deliverable) {
  shell::ProgramProfile p = shell::small_jedec_profile(std::move(deliverable));
  p.menu = shell::fuse_link_menu();
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.browser = console::tail_header_browser(0x11);
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_ms = 63;
  p.screen_profile->errbeep_pause_after_third = true;
  p.save_screen = console::jedec_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  shell::use_menus(p.selection,
                   shell::selection_menus(shell::name_array_maker_form(), shell::two_digit_type_form_at_8()));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  // The type's fuses: the array and every option group (the PLC415's 5751).
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace fuselink_family
