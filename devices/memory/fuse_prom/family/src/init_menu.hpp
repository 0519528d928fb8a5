#pragma once
// The initialization-byte menu of 82hs-prom's registered types (key I).

#include <functional>

#include "console/buffer.hpp"
#include "fuse_prom/module.hpp"
#include "operations/desk.hpp"

namespace fuse_prom_family {

struct InitMenuInputs {
  fuse_prom::FusePromModule& module;
  console::Buffer& buffer;
  std::function<void()> redraw_zone;
};

void init_byte_menu(operations::Desk& desk, const InitMenuInputs& inputs);

}  // namespace fuse_prom_family
