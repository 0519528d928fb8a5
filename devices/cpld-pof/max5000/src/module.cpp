#include "max5000/module.hpp"

#include <cstdio>

namespace max5000 {

std::optional<int> vmarg_code_of(std::string_view entry) {
  if (entry.empty() || entry.size() > 5) return std::nullopt;
  int hundredths = 0;
  for (char ch : entry) {
    if (ch < '0' || ch > '9') return std::nullopt;
    hundredths = hundredths * 10 + (ch - '0');
  }
  if (hundredths > 2550) return std::nullopt;
  return hundredths / 6;
}

Max5000Module::Max5000Module(port::Port& port, console::Buffer& buffer, console::Buffer& display)
    : PortControl(port), buffer_(buffer), display_(display) {}

void Max5000Module::select(int maker, int typno) {
  maker_ = maker == 1 ? Maker::Cypress : Maker::Altera;
  typno_ = typno;
  ops_.reset();
  region_ops_.reset();
  driver_.reset();
  type_ = (maker == 0 || maker == 1) ? device_type(maker_, typno) : std::nullopt;
  if (!type_) return;
  driver_.emplace(port(), *type_, switches, maker_);
  if (type_->devclass <= 6) {
    ops_.emplace(*driver_);
    return;
  }
  map_ = make_region_map(type_->devclass);
  shadow_.assign(map_->layout().bytes(), 0);
  region_ops_.emplace(*driver_, *map_, shadow_);
}

void Max5000Module::report_result(int row, int column, int code) {
  if (!console || code != 22 || !region_ops_) return;
  constexpr std::uint8_t kErrorColour = 0x4F, kErrorMono = 0x07;
  const bool mono_first = console->profile().pair_order == console::PairOrder::MonoColour;
  auto put = [&](int at, const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    console->attrib(row, at, text, mono_first ? kErrorMono : kErrorColour, mono_first ? kErrorColour : kErrorMono);
  };
  console->put_color(row, column, row, column + 29, kErrorColour);
  put(column, "ERROR at col=%04d, ", int(region_ops_->err_col()));
  put(column + 19, "row=%04d !!", int(region_ops_->err_row()));
}

void Max5000Module::follow_selection() {
  if (!selected) return;
  const auto [maker, typno] = selected();
  if (maker != int(maker_) || typno != typno_ || !type_) select(maker, typno);
}

std::string Max5000Module::pof_name() const { return type_ ? max5000::pof_name(maker_, *type_) : std::string(); }

LoadResult Max5000Module::load(std::span<const std::uint8_t> file) {
  follow_selection();
  if (!type_) return LoadResult::NotPof;
  return load_image(*type_, buffer_, file);
}

pof_image::PofChecksum Max5000Module::pof_checksums() {
  follow_selection();
  return pof_image::pof_checksums(buffer_, image_form(), pof_name());
}

int Max5000Module::operate(device::Op op, const device::OpArgument& argument) {
  follow_selection();
  // A selection outside the tables is refused before any voltage is set.
  if (region_ops_) return operate_image(*region_ops_, op, argument, buffer_, display_, zone);
  if (!ops_) return device::kRefused;
  return operate_image(*ops_, op, argument, buffer_, display_, zone);
}

}  // namespace max5000
