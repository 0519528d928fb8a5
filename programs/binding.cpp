#include "programs/binding.hpp"

#include "programs/console_menus.hpp"

namespace programs {

void bind(shell::Program& program) {
  // The operation screens and the device modules of the families are installed here as
  // they are built; until then the placeholder module answers.
  bind_console_menus(program);
}

}  // namespace programs
