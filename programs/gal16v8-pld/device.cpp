// The device module of gal16v8-pld and gal20v8-pld on a program run.
#include "console/jedec_profile.hpp"
#include "gal16v8/module.hpp"
#include "programs/console_menus.hpp"
#include "programs/file_menus.hpp"
#include "programs/gal_v8_binding.hpp"
#include "sim/chips/gal_catalog.hpp"

namespace programs {

namespace {

// An editor of the module, on image 0 of the work buffer the fuse-map menu fills.
template <void (gal16v8::GalModule::*editor)()>
void module_editor(shell::Program& program) {
  if (auto* module = dynamic_cast<gal16v8::GalModule*>(program.device())) (module->*editor)();
}

}  // namespace

void bind_gal_v8(shell::Program& program) {
  if (!gal16v8::gal_variant(program.profile().name)) return;
  program.set_chip_factory(sim::chips::make_gal_chip);
  program.set_device_factory([](shell::Program& p) -> std::unique_ptr<device::Module> {
    return gal16v8::make_gal_module(p.profile().name,
                                    {*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
  });
  bind_file_menus(program);
  bind_fuse_menus(program, {{console::fuse::Editor::Architecture, module_editor<&gal16v8::GalModule::edit_arch>},
                            {console::fuse::Editor::ProductTermDisable, module_editor<&gal16v8::GalModule::edit_ptd>}});
}

void gal_v8_desk(shell::Program& program, operations::Desk& desk) {
  if (!gal16v8::gal_variant(program.profile().name)) return;
  desk.target_zone = [&program](int flag) {
    program.target_zone().target_zone(flag, program.zones(), program.buffers().main);
  };
  desk.fuse_map = [&program] {
    operations::FuseMapView view;
    auto* module = dynamic_cast<gal16v8::GalModule*>(program.device());
    if (!module) return view;
    const gal16v8::FuseLayout f = module->layout();
    view.row_length = std::uint32_t(f.cols);
    view.rows = std::uint32_t(f.terms);
    view.sections = {{std::uint32_t(f.xorbase), std::uint32_t(f.xorn)},
                     {std::uint32_t(f.uesbase), std::uint32_t(f.uesn)},
                     {std::uint32_t(f.ac1base), std::uint32_t(f.ac1n)},
                     {std::uint32_t(f.ptdbase), std::uint32_t(f.ptdn)},
                     {std::uint32_t(f.syn), std::uint32_t(f.fusecount - f.syn)}};
    const console::Buffer& work = program.buffers().second;
    view.fuse = [&work](std::uint32_t n) { return char(work.ReadBuffer(n)); };
    return view;
  };
}

}  // namespace programs
