#include "programs/binding.hpp"

#include "programs/console_menus.hpp"
#include "programs/file_menus.hpp"
#include "shell/buffer_menus.hpp"
#include "shell/save_menu.hpp"

namespace programs {

void bind(shell::Program& program) {
  // The operation screens and the device modules of the families are installed here as
  // they are built; until then the placeholder module answers.
  bind_console_menus(program);
  bind_file_menus(program);
  shell::install_buffer_menus(program);
  shell::install_save_menu(program);
}

}  // namespace programs
