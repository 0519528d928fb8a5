#pragma once
// gal16v8-pld and gal20v8-pld: their device module, the parts DEVPROG_SIM_CHIP names
// for the simulated socket, and the fuse-map editor menu with the module's editors.

#include "operations/desk.hpp"
#include "shell/program.hpp"

namespace programs {

// Does nothing for another deliverable.
void bind_gal_v8(shell::Program& program);

// What the gang screens need beyond the common desk: the TARGET ZONE panel after a read,
// and the device display's view of the fuse map the read left in image 0 of the work
// buffer (the array rows and the XOR, UES, AC1, PTD and SYN/AC0 lines). Nothing for
// another deliverable.
void gal_v8_desk(shell::Program& program, operations::Desk& desk);

}  // namespace programs
