#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "dram_simm/port_profile.hpp"
#include "shell/adaptor_display.hpp"

namespace programs::dram_simm_test {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  return lines_by_prefix(adaptor_banner(slashed(pw610(tesmark_fifth())), {}), [](const std::string& prefix) {
    if (prefix == "PWA") return std::string("ADAPTOR:PWA-SIP-SIMM");
    return prefix.empty() ? std::string("ADAPTOR: -{name}") : "ADAPTOR:" + prefix + "-{name}";
  });
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p;
  p.name = "dram-simm-test";
  p.frame = FrameBuild::Small;
  // The model test leaves every latch idle; the type is loaded after it.
  p.start_up = {StartStep::AllocateBuffer, StartStep::ScanBw,      StartStep::IoInit,   StartStep::VideoMode,
                StartStep::SaveDirectory,  StartStep::ReadSettings, StartStep::PortAddress, StartStep::OpenPort,
                StartStep::Calibrate,      StartStep::CheckModel,  StartStep::TypeSetup};

  MainScreenLayout& s = p.screen;
  s.colours = main_screen_colours(4);
  s.heading_row = 4;
  s.buffer_lines = BufferLines::None;

  MainMenu& m = p.menu;
  m.lines = {
      {5, "  1. DOS SHELL"},
      {6, "  2. Change I/O base-addr. of hardware"},
      {8, "  T. DRAM-Module Type select"},
      {10, "  F. Function test"},
      {11, "  L. Loop test"},
      {13, "  Q. Quit"},
  };
  m.keys = {{'1', MenuAction::DosShell, {}},      {'2', MenuAction::IoBase, {}},
            {'T', MenuAction::DeviceCommand, {}}, {'F', MenuAction::DeviceCommand, {}},
            {'L', MenuAction::DeviceCommand, {}}, {'Q', MenuAction::Quit, {}}};
  m.redraw_after = "1T";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  p.dos_shell = console::DosShellOptions{
      .start = console::ShellStart::ThroughInterpreter,
      .banner = "Type EXIT to return to main menu ",
      .not_found = console::kCanntBeFound,
      .no_memory = console::kNotEnougheMemory,
      .redetect_after_child = true,
      .command = console::CommandRun::None};
  p.io_menu = console::box_table_io_menu();
  p.io_menu->probe = console::IoProbe::AfterSelection;
  p.port = dram_simm::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L2);
  p.settings->shared_needs_program = true;
  p.buffer_plan = shell::device_module_plan();
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  p.screen_profile->read_through_flag = false;
  p.binary_form.reset();
  p.screen.banner = banner();
  p.selection.adaptor = adaptor_reminder("    Please use Adaptor -{name}        ");
  return p;
}

}  // namespace programs::dram_simm_test
