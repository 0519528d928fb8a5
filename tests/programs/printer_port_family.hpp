#pragma once
// A program's own family on the programmer of edition word PROGRAMMER 2 (the one with the
// adaptor register and the over-current test), set once the port is open.

#include <memory>
#include <string>

#include "programs/family_frame.hpp"
#include "programs/registry.hpp"

namespace frame_test {

class OnPrinterPortProgrammer final : public programs::Family {
 public:
  explicit OnPrinterPortProgrammer(const std::string& deliverable) : inner_(programs::family_for(deliverable)) {}
  shell::TypeSetupFactory type_setup() const override { return inner_->type_setup(); }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return inner_->make_type_setup(); }
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    p.port()->edition.PROGRAMMER = 2;
    return inner_->make_module(p);
  }
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& selection,
                                                 std::string_view description) override {
    return inner_->simulated_part(selection, description);
  }
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& selection, std::string_view description,
                                                 std::string& error) override {
    return inner_->described_part(selection, description, error);
  }
  std::optional<operations::ScreenSet> operation_screens() const override { return inner_->operation_screens(); }
  programs::FuseMapProvider* fuse_map() override { return inner_->fuse_map(); }
  void fit_desk(shell::Program& program, operations::Desk& desk) override { inner_->fit_desk(program, desk); }
  void bind_own_screens(shell::Program& program) override { inner_->bind_own_screens(program); }

 private:
  std::unique_ptr<programs::Family> inner_;
};

}  // namespace frame_test
