#pragma once
// A V8 gang module on the simulated programmer with its gang adaptor in the socket, a
// headless screen, and JEDEC files that jedutil makes from fuse binaries.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/jedec_profile.hpp"
#include "device_rig.hpp"
#include "file_tools.hpp"
#include "formats/jedec_reader.hpp"
#include "gal16v8/module.hpp"
#include "gal16v8/port_profile.hpp"
#include "jedutil_files.hpp"
#include "operations/gang_report.hpp"
#include "palce_v8/module.hpp"
#include "palce_v8/port_profile.hpp"
#include "platform/port_trace.hpp"
#include "programs/registry.hpp"
#include "sim/chips/pld/gal_catalog.hpp"
#include "sim/chips/pld/palce_v8.hpp"

namespace gal_test {

using device_rig::kBase;

using jedutil_files::random_fuses;

// The JEDEC text jedutil converts the fuses to.
inline std::string jedutil_file(const std::vector<bool>& fuses) {
  if (!file_tools::installed("jedutil")) {
    ADD_FAILURE() << "jedutil is missing: install mame-tools (scripts/packages-test.txt)";
    return {};
  }
  file_tools::Scratch dir;
  dir.write("fuses.bin", jedutil_files::fuse_binary(fuses));
  const auto run = file_tools::run_tool("jedutil -convert " + file_tools::quoted(dir / "fuses.bin") + " " +
                                        file_tools::quoted(dir / "fuses.jed"));
  EXPECT_EQ(run.status, 0) << run.output;
  return dir.read("fuses.jed");
}

template <class Gang, class Module>
struct GangRig : device_rig::Rig {
  using ModuleMaker = std::unique_ptr<Module> (*)(std::string_view, gal16v8::GangContext);
  GangRig(const std::string& deliverable, const port::PortProfile& port_profile, std::unique_ptr<Gang> parts,
          ModuleMaker make, std::vector<int> type_counts, int maker, int type)
      : device_rig::Rig(deliverable, {.model = present(std::move(parts)),
                                      .port_profile = port_profile,
                                      .record = true,
                                      .op = {},
                                      .buffer_size = 16384,
                                      .fill = '0'}),
        work(std::vector<std::uint8_t>(16384, '0'), {0x3000, 0}),
        name(deliverable) {
    selection.set_type_counts(type_counts);
    selection.mfgno = std::int16_t(maker);
    selection.typno = std::int16_t(type);
    module = make(deliverable, {*port, console, buffer, work, selection});
  }
  static std::unique_ptr<Gang> present(std::unique_ptr<Gang> parts) {
    EXPECT_TRUE(parts);
    return parts;
  }

  // Loads the JEDEC text into image 0 of the buffer as the load screen does.
  void load(const std::string& jedec) {
    const auto profile = *programs::profile_for(name)->jedec;
    formats::jedec::FuseImage image(buffer.bytes(0, buffer.BufferLength()), profile.extent);
    const auto r = formats::jedec::loadjed(jedec, image, profile.reader);
    EXPECT_EQ(r.status(), formats::jedec::ReadStatus::Ok);
  }
  void load(const std::vector<bool>& fuses) { load(jedutil_file(fuses)); }

  int fusecount() const { return module->layout().fusecount; }
  std::string image(const console::Buffer& b, int s) const {
    std::string text;
    for (int n = 0; n < fusecount(); ++n) text += char(b.ReadBuffer(std::uint32_t(s * fusecount() + n)));
    return text;
  }
  static std::string chars(const std::vector<bool>& fuses) {
    std::string text;
    for (bool f : fuses) text += f ? '1' : '0';
    return text;
  }

  // An operation as a gang screen runs it, its socket results shown on `row`.
  int run(device::Op op, int row) {
    operations::GangReport report(console, row);
    return module->operate(op, device::SocketRow{row, &report});
  }
  // The screens' calls: program runs on image 0 of the work buffer, a read lands in it.
  int program(int row = 14) {
    module->extrow_get();
    return run(device::Op::Program, row);
  }
  int read() {
    module->extrow_get();
    const int r = run(device::Op::Read, 14);
    module->extrow_put();
    return r;
  }
  int verify(int row) { return run(device::Op::Verify, row); }
  int blank(int row) { return run(device::Op::Blank, row); }
  int erase(int row) { return run(device::Op::Erase, row); }
  int secure(int row) { return run(device::Op::Security, row); }

  std::string row_text(int row, int first, int last) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }
  std::uint8_t attribute(int row, int column) const { return machine.screen_cell(row, column).attribute; }
  // The text under TEXTOOL s + 1 of a result row (" OK " at 67 - 17 s).
  std::string result_at(int row, int s) const { return row_text(row, 67 - 17 * s, 70 - 17 * s); }

  const auto* chip(int s) const { return gang_view->chip(s); }
  // The highest value written to the Vop DAC so far.
  int max_vop() const {
    int top = 0;
    for (const auto& a : platform::latch_accesses(trace().transfers(), kBase))
      if (a.kind == platform::LatchAccess::Kind::Write && a.code == 0xE5) top = std::max(top, int(a.value));
    return top;
  }
  console::Buffer work;
  device::Selection selection;
  Gang* gang_view = part_as<Gang>();
  std::unique_ptr<Module> module;
  std::string name;
};

struct GalRig : GangRig<sim::chips::GalGang, gal16v8::GalModule> {
  GalRig(const std::string& deliverable, const std::string& chips, int maker = 0, int type = 1)
      : GalRig(deliverable, sim::chips::make_gal_gang(chips), maker, type) {}
  GalRig(const std::string& deliverable, std::unique_ptr<sim::chips::GalGang> parts, int maker = 0, int type = 1)
      : GangRig(deliverable, deliverable == "gal20v8-pld" ? gal16v8::gal20v8_port() : gal16v8::gal16v8_port(),
                std::move(parts), &gal16v8::make_gal_module, {2, 2, 2, 1}, maker, type) {}
};

// palce16v8-pld (types 0 and 1 of AMD) or palce20v8-pld (type 0).
struct PalceRig : GangRig<sim::chips::PalceV8Gang, palce_v8::PalceModule> {
  PalceRig(const std::string& deliverable, const std::string& chips, int type = 0)
      : GangRig(deliverable, palce_v8::port_profile(), sim::chips::make_palce_v8_gang(chips),
                &palce_v8::make_palce_module, {deliverable == "palce16v8-pld" ? 2 : 1}, 0, type) {}
};

}  // namespace gal_test
