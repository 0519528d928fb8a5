#pragma once
// The operation screens, device and buffer listings and fuse-map editors of the PEEL
// programs, over the run and its PEEL module.

#include <functional>
#include <optional>

#include "operations/sets.hpp"
#include "peel/layout.hpp"
#include "peel/module.hpp"
#include "shell/program.hpp"

namespace peel_family {

struct Run {
  shell::Program& program;
  peel::PeelModule& module;

  peel::Program kind() const { return module.program(); }
  std::optional<peel::Layout> layout() const;
  // The fuse map into the work image and back (16384 bytes; peel18cv8: 2696).
  void copy_in();
  void copy_back();
};

operations::ScreenSet peel_screens(std::function<Run*()> run);

// The JEDEC listing of the fuse map (key 7) or of socket 1 read into the work image (D).
void dspfuse_manu(Run& run);
void dspmas_manu(operations::Desk& desk, Run& run);

// The editors of the fuse-map menu, on the work image.
void edit_arch(Run& run);
void edit_zerobit(Run& run);
void edit_signature(Run& run);

}  // namespace peel_family
