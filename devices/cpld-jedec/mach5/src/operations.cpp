#include "mach5/operations.hpp"

#include <cstdio>
#include <string>

namespace mach5 {

ErrorLocation locate(const Geometry& g, std::uint32_t fuse) {
  ErrorLocation at;
  at.fuse = fuse;
  if (fuse >= g.level3_first()) return at;
  const int b = int(fuse / g.fuses_per_block);
  const int r = int(fuse % g.fuses_per_block);
  at.segment = b / 4;
  at.block = b % 4;
  const int matrix = g.mrows * g.mcols, array = g.rows * g.cols;
  if (r < matrix) {
    at.area = FuseArea::Matrix;
    at.row = r / g.mcols;
    at.column = r % g.mcols;
  } else if (r < matrix + array) {
    at.area = FuseArea::Array;
    at.row = (r - matrix) / g.cols;
    at.column = (r - matrix) % g.cols;
  } else if (r < int(g.lfuse_base)) {
    at.area = FuseArea::Macrocell;
    at.row = (r - matrix - array) / g.mcfuses;
    at.column = (r - matrix - array) % g.mcfuses;
  }
  return at;
}

int compare(const Geometry& g, const FuseBits& device, const FuseBits* want, bool after_security, ErrorLocation& at) {
  for (std::uint32_t f = 0; f < g.fuse_total; ++f) {
    if (excluded(g, f)) continue;
    const bool electrical = f >= g.electrical_first();
    const bool expected = want ? want->get(f) : electrical == after_security;
    if (device.get(f) == expected) continue;
    at = locate(g, f);
    if (electrical) return kElectricalError;
    if (f >= g.level3_first()) return kLevel3Error;
    return f % g.fuses_per_block >= g.lfuse_base ? kBlockLFuseError : kBlockFuseError;
  }
  return kOk;
}

void Mach5Operations::program_load(const Load& load, const FuseBits& buffer) {
  port_.load(load_bits(load, buffer));
  port_.mode_program();
  port_.isp_pulse(kProgramPulse);
}

int Mach5Operations::progop(const FuseBits& buffer) {
  Mach5Port& p = port_;
  if (p.mach_powerup()) return kIdError;
  p.tap_reset();
  p.mode_erase();
  p.isp_pulse(kErasePulse);
  p.wait_ms(100);
  p.tap_reset();
  p.addr_zero();
  p.mode_program();
  p.isp_pulse(kBlankPassPulse);
  const LoadPlan& plan = class_plan(p.geometry().sizeclass);
  bool stepping = false;
  for (const Load& load : plan.loads) {
    switch (load.addressing) {
      case Addressing::Walk:
        if (load.column == 0) p.addr_first();
        program_load(load, buffer);
        p.addr_next();
        break;
      case Addressing::Select:
        p.addr_select(load.column);
        program_load(load, buffer);
        break;
      case Addressing::Step:
        if (!stepping) p.addr_select(0);
        stepping = true;
        program_load(load, buffer);
        p.addr_next();
        break;
    }
  }
  p.mach_powerdown();
  return kOk;
}

int Mach5Operations::readop(FuseBits dest) {
  Mach5Port& p = port_;
  if (p.mach_powerup()) return kIdError;
  p.tap_reset();
  p.dr_marker();
  const LoadPlan& plan = class_plan(p.geometry().sizeclass);
  bool stepping = false;
  for (int i : plan.read_order) {
    const Load& load = plan.loads[std::size_t(i)];
    if (load.addressing == Addressing::Walk && load.column == 0) p.addr_first();
    if (load.addressing == Addressing::Select) p.addr_select(load.column);
    if (load.addressing == Addressing::Step && !stepping) {
      p.addr_select(0);
      stepping = true;
    }
    p.mode_read();
    store_read(load, p.read(load), dest);
    if (load.addressing != Addressing::Select) p.addr_next();
  }
  store_fixed(p.geometry(), dest);
  p.mach_powerdown();
  return kOk;
}

int Mach5Operations::verifyop(const FuseBits& buffer, FuseBits work) {
  if (!port_.geometry().with_matrix()) {
    if (port_.mach_powerup()) return kIdError;
    port_.tap_reset();
    port_.dr_marker();
    port_.mach_powerdown();
  }
  if (readop(work)) return kIdError;
  return compare(port_.geometry(), work, &buffer, false, location_);
}

int Mach5Operations::blankop(FuseBits work, bool after_security) {
  if (readop(work)) return kIdError;
  return compare(port_.geometry(), work, nullptr, after_security, location_);
}

int Mach5Operations::securityop() {
  if (port_.mach_powerup()) return kIdError;
  port_.tap_reset();
  port_.mode_secure();
  port_.isp_pulse(kProgramPulse);
  port_.mach_powerdown();
  return kOk;
}

int Mach5Operations::eraseop() {
  if (port_.mach_powerup()) return kIdError;
  port_.tap_reset();
  port_.mode_erase();
  port_.isp_pulse(kErasePulse);
  port_.mach_powerdown();
  return kOk;
}

namespace {

std::string format(const char* f, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, f, a, b);
  return text;
}

}  // namespace

void mach_result(console::Console& console, int row, int column, int code, const ErrorLocation& at) {
  constexpr std::uint8_t kOkAttr = 0x3F, kError = 0x4F;
  const int segment = '0' + at.segment, letter = 'A' + at.block;
  const auto line = [&](int offset, const std::string& text) { console.attrib(row + offset, column, text, kError); };
  switch (code) {
    case kOk: console.attrib(row, column, "  Ok", kOkAttr); break;
    case kIdError: line(0, "ID Error !"); break;
    case kFailed: line(0, "Failed !"); break;
    case kBlockFuseError: {
      static constexpr const char* kAreas[] = {"Maxtrix fuses", "Main array fuses", "Macrocell L-fuses"};
      line(0, format("Error at segment %c %c block array", segment, letter));
      line(1, kAreas[int(at.area) - 1]);
      line(2, format("Product term : %03d", at.row));
      line(3, format("Input   line : %03d", at.column));
      break;
    }
    case kBlockLFuseError:
      line(0, "Error at :");
      line(1, format("Error at segment %c ", segment));
      line(2, format("%c block L-fuse", letter));
      line(3, "error address= " + format("%07d", int(at.fuse)));
      break;
    case kLevel3Error:
      line(0, "Error at :");
      line(1, "Level 3 SM data fuse:" + format("%07d", int(at.fuse)));
      break;
    case kElectricalError:
      line(0, "Error at :");
      line(1, "Electrical data fuse:" + format("%07d", int(at.fuse)));
      break;
    default: break;
  }
}

}  // namespace mach5
