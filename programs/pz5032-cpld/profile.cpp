#include "pz_family/family.hpp"

namespace programs::pz5032_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pz_family::pz_profile();
  p.screen_profile = console::direct_video_preset();
  p.screen_profile->pc98 = console::Pc98Test::PortKind;
  p.screen_profile->detect = console::VideoDetect::Page0;
  p.screen_profile->detect_pc98 = console::Pc98Video::SegmentOnly;
  p.screen_profile->pc98_corners = console::Pc98Corners::Set98;
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  return p;
}

}  // namespace programs::pz5032_cpld
