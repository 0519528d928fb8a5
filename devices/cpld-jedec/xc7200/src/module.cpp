/*
 * Connects the device operations of the host program to the driver. Each walk over the device
 * first joins the class table of the selected type with its supplied sequence; without a sequence
 * it ends with kNoClassTable before the driver touches the part. Whole operations go through
 * operate, while single bytes are read between read_begin and read_end, with reading_ marking an
 * open session. Both ways first bring the driver in line with the selected type.
 */
#include "xc7200/module.hpp"

namespace xc7200 {

Xc7200Module::Xc7200Module(ModuleContext context)
    : device::PortControl(context.port), c_(context), driver_(context.port, context.program, context.selection.typno) {}

std::optional<ImageMasks> Xc7200Module::masks() const {
  const std::vector<std::uint8_t>* sequence = c_.sequences.find(row().table);
  if (!sequence) return std::nullopt;
  return ImageMasks(table(), *sequence);
}

std::optional<std::string> Xc7200Module::missing_table() const {
  if (c_.sequences.find(row().table)) return std::nullopt;
  return std::string("class table ") + table().name + " not given";
}

Images Xc7200Module::images(const ImageMasks* masks) {
  // A 12-bit part keeps its low bytes in the first plane of the buffer and its high bytes
  // kHighPlane further on.
  const std::uint32_t planes = word_part(row().group) ? 2 : 1;
  Images m;
  m.image = c_.image.bytes(0, std::min<std::uint32_t>(c_.image.BufferLength(), kHighPlane * planes));
  if (c_.work) m.work = c_.work->bytes(0, std::min<std::uint32_t>(c_.work->BufferLength(), kHighPlane));
  // The last address, not a length.
  m.end = row().size - 1;
  // Only borrowed: the masks must live as long as the returned Images.
  m.masks = masks;
  return m;
}

// Sets every ignored bit in the image to one, the value it also has in the compares. On a 12-bit
// part mask F003 sets 03 in the low plane and F0 in the high plane.
bool Xc7200Module::fill_fixed_fuses() {
  const auto m = masks();
  if (!m) return false;
  const Images im = images(&*m);
  const bool words = word_part(row().group);
  for (std::uint32_t a = 0; a < row().size; ++a) {
    const std::uint16_t mask = m->mask(a);
    if (a < im.image.size()) im.image[a] |= std::uint8_t(mask);
    if (words && a + kHighPlane < im.image.size()) im.image[a + kHighPlane] |= std::uint8_t(mask >> 8);
  }
  return true;
}

int Xc7200Module::operate(device::Op op, const device::OpArgument& argument) {
  if (driver_.type() != c_.selection.typno) driver_.select(c_.selection.typno);
  // Security works at fixed addresses and so needs no class table.
  if (op == device::Op::Security) return driver_.securityop();
  const auto m = masks();
  const bool walks = op == device::Op::Program || op == device::Op::Read || op == device::Op::Verify ||
                     op == device::Op::Blank || op == device::Op::FixedFuses;
  // Tested before the table, so an operation not handled here is reported as such even when the
  // table is missing.
  if (!walks) return device::kNoOperation;
  if (!m) return kNoClassTable;
  const Images im = images(&*m);
  switch (op) {
    case device::Op::Program: return driver_.progop(im);
    case device::Op::Read: return driver_.readop(im, device::argument_value<device::Image>(argument, 1));
    case device::Op::Verify: return driver_.verifyop(im);
    case device::Op::Blank: return driver_.blankop(im);
    default: return fill_fixed_fuses() ? kDone : kNoClassTable;
  }
}

int Xc7200Module::read_begin(int) {
  if (driver_.type() != c_.selection.typno) driver_.select(c_.selection.typno);
  reading_ = masks();
  if (!reading_) return kNoClassTable;
  // id_check also settles the variant. On a wrong part the session is closed again, so that
  // read_byte gives no answer and read_end leaves the driver alone.
  if (driver_.id_check() == kWrongPart) {
    reading_.reset();
    return kWrongPart;
  }
  driver_.begin_read();
  return kDone;
}

int Xc7200Module::read_byte(std::uint32_t address) {
  if (!reading_) return device::kNoAnswer;
  // Address kHighPlane+5 on a 12-bit part reads device word 5 and returns its bits 8 to 15;
  // address 5 returns the low byte of the same word.
  const bool high = word_part(row().group) && address >= kHighPlane;
  const std::uint32_t a = high ? address - kHighPlane : address;
  const std::uint16_t v = driver_.read_word(a) | reading_->mask(a);
  return high ? v >> 8 & 0xFF : v & 0xFF;
}

void Xc7200Module::read_end() {
  if (reading_) driver_.end_read();
  reading_.reset();
}

void Xc7200Module::report_result(int row, int column, int code) {
  console::Console& con = c_.console;
  if (code == kNoClassTable) {
    con.attrib(row, column, missing_table().value_or(""), 0x4F);
    con.errbeep();
  } else if (code == kNotChecked) {
    con.attrib(row, column, "  Blown, not checked (no read-back)", 0x3F);
  }
}

}  // namespace xc7200
