#include "mcs51_menu/own_desk.hpp"

namespace mcs51_menu {

operations::Desk& OwnDesk::of(shell::Program& program, const std::function<void(operations::Desk&)>& fit) {
  if (!desk_) {
    port::Port* port = program.port();
    desk_ = std::make_unique<operations::Desk>(program.console(), *program.device(), port ? &port->checks : nullptr);
    fit(*desk_);
  }
  return *desk_;
}

}  // namespace mcs51_menu
