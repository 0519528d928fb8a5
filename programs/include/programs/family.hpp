#pragma once
// A device family as a program run sees it: each program folder (programs/<name>/)
// defines its profile and its family, and programs::bind installs what the family
// offers. Every offer is optional. The frame a family is written on (typed set-ups, the
// fuse map, the desk's panels) is programs/family_frame.hpp.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/device_family.hpp"

namespace shell {
class TypeSetup;
}  // namespace shell

namespace operations {
struct Desk;
struct ScreenSet;
}  // namespace operations

namespace programs {

class FuseMapProvider;

class Family : public shell::DeviceFamily {
 public:
  // shell::TypeSetupFactory.
  using TypeSetupFactory = std::function<std::unique_ptr<shell::TypeSetup>()>;

  // The maker and type tables with their type set-up; empty: one maker with one type.
  virtual TypeSetupFactory type_setup() const;
  // The type set-up of this family's run, made once when the family is bound; a family
  // that keeps a typed handle to its set-up makes it here.
  virtual std::unique_ptr<shell::TypeSetup> make_type_setup();
  // The screens of the operation keys; without them each key is refused.
  virtual std::optional<operations::ScreenSet> operation_screens() const;
  virtual FuseMapProvider* fuse_map();
  // What the operation screens need beyond the common desk.
  virtual void fit_desk(shell::Program& program, operations::Desk& desk);
  // The screens the device module draws itself (its AUTO, security or editor screens,
  // the file screens of a fuse map it keeps in its own form), installed over the frame's.
  virtual void bind_own_screens(shell::Program& program);
  // The program reads DEVPROG_COM1 (its serial transfer), as --help tells.
  virtual bool reads_serial_line() const;
  // Chip-model words DEVPROG_SIM_CHIP may name beyond the program's name and its type
  // names, as --help lists those the family makes parts of.
  virtual std::vector<std::string> model_words() const;
};

}  // namespace programs
