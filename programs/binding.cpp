#include "programs/binding.hpp"

namespace programs {

void bind(shell::Program& program) {
  // The operation screens and the device modules of the families are installed here as
  // they are built; until then the placeholder module answers.
  (void)program;
}

}  // namespace programs
