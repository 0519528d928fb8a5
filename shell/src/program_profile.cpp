#include "shell/program_profile.hpp"

namespace shell {

std::vector<StartStep> large_frame_start_up() {
  return {StartStep::ScanBw,      StartStep::IoInit,    StartStep::VideoMode, StartStep::SaveDirectory,
          StartStep::AllocateBuffer, StartStep::ReadSettings, StartStep::PortAddress, StartStep::OpenPort,
          StartStep::Calibrate,   StartStep::TypeSetup, StartStep::InitIo,    StartStep::CheckModel};
}

}  // namespace shell
