#pragma once
// The desk of a family's own menus, made when the first one opens (the program has its
// module by then), and the desk's target-zone redraw of the MCS-51 programs.

#include <functional>
#include <memory>

#include "operations/desk.hpp"
#include "shell/program.hpp"

namespace mcs51_menu {

class OwnDesk {
 public:
  // The desk, made on the first call and fitted by `fit`.
  operations::Desk& of(shell::Program& program, const std::function<void(operations::Desk&)>& fit);

 private:
  std::unique_ptr<operations::Desk> desk_;
};

}  // namespace mcs51_menu
