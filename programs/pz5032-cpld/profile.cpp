#include "pz_family/family.hpp"
#include "pz/port_profile.hpp"

namespace programs::pz5032_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pz_family::pz_profile();
  p.dos_shell = console::DosShellOptions{
      .not_found = "\n %s cannot be found ",
      .no_memory = console::kNotEnougheMemory,
      .key_after_any_failure = true,
      .redetect_after_child = true,
      .command = console::CommandRun::None};
  p.io_menu = console::direct_video_io_menu();
  p.io_menu->list = console::IoList::PortKindWord;
  p.io_menu->hooks = console::PrinterHooks::PortKind0;
  p.io_menu->answer_column = 43;
  p.io_menu->exists = "-----  Programmer exists  -----";
  p.io_menu->absent = console::kIoAbsentShort;
  p.io_menu->prompt = "Select number ?   ";
  p.io_menu->prompt_cursor_column = 57;
  p.browser = console::BrowserForm{
      .not_found = "",
      .date = console::BrowserForm::Date::MonthDayYear,
      .mask = console::BrowserForm::Mask::EightThree};
  p.port = pz::port_profile();
  p.screen_profile = console::direct_video_preset();
  p.screen_profile->pc98 = console::Pc98Test::PortKind;
  p.screen_profile->detect = console::VideoDetect::Page0;
  p.screen_profile->detect_pc98 = console::Pc98Video::SegmentOnly;
  p.screen_profile->pc98_corners = console::Pc98Corners::Set98;
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  return p;
}

}  // namespace programs::pz5032_cpld
