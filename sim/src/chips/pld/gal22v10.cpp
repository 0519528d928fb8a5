/*
 * Simulates 22V10-type GALs and the gang adaptor that connects up to four of them to the
 * programmer's socket. On each latch change the gang turns pin levels into one set of lines per
 * chip, calls the chip's update() and drives or releases its data out pin. Inside a chip the row
 * address is shifted in serially behind the data, and the architecture cells have a register of
 * their own, picked by the arch line. The factory functions at the end build the gang from a
 * textual model description. The row layout comes with the part, so other devices can use the same
 * chip class.
 */
#include "sim/chips/pld/gal22v10.hpp"

#include <algorithm>
#include <string>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kEditPin = 0;
constexpr int kEditMinMv = 9000, kEditLevelMv = 12500, kEditOverMv = 1000, kLogicMaxMv = 7000;

PartRules rules_of(const Gal22v10Part& part) {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  // The edit pin's limit is Vpp plus 1000 mV but at least 12500 mV: Vpp 14000 gives 15000, while a
  // Vpp of 5000 would give 6000 and is raised to 12500.
  r.pins = {{"edit", std::max(part.vpp_mv + kEditOverMv, kEditLevelMv), 7000}, {"logic", kLogicMaxMv, 0}};
  r.order = {10'000'000, 10'000'000};
  return r;
}

}  // namespace

Gal22v10Part gal22v10_part(std::uint8_t maker, int algorithm, std::uint8_t device) {
  Gal22v10Part p;
  switch (algorithm) {
    case 1: p.vpp_mv = 15700, p.program_ms = 80; break;
    case 2:
    case 5: p.vpp_mv = 14500, p.program_ms = 40; break;
    case 3: p.vpp_mv = 14000, p.program_ms = 80; break;
    // Code 0 and codes without a case of their own share these values.
    default: p.vpp_mv = 16400, p.program_ms = 10; break;
  }
  // The maker changes the erase time alone; voltage and programming time follow from the algorithm
  // code.
  p.erase_ms = maker == k22v10Ns ? 50 : 100;
  p.signature[1] = std::uint8_t(algorithm & 0x7F);
  p.signature[2] = device;
  p.signature[3] = maker;
  return p;
}

// The initialisers read part_, since the argument has been moved from; part_ must therefore be
// declared before the members built from it.
Gal22v10Chip::Gal22v10Chip(Gal22v10Part part)
    : part_(std::move(part)), rows_(64), arch_cells_(std::size_t(part_.rows.arch_cells), true),
      data_(std::size_t(part_.rows.row_cells)), arch_(std::size_t(part_.rows.arch_cells)), secured_(part_.secured),
      rules_(rules_of(part_)), supply_(kEditPin, kEditLevelMv, "before the signature row was read") {
  const GalRows& g = part_.rows;
  for (int r = 0; r < g.array_rows; ++r) rows_[std::size_t(r)].assign(std::size_t(g.row_cells), true);
  rows_[std::size_t(g.ues_row)].assign(std::size_t(g.row_cells), true);
  rows_[std::size_t(g.pt_row)].assign(std::size_t(g.row_cells), true);
  auto& signature = rows_[k22v10SignatureRow];
  signature.assign(std::size_t(g.row_cells), true);
  for (int b = 0; b < std::min(g.signature_bits, g.row_cells); ++b)
    signature[std::size_t(b)] = part_.signature[std::size_t(b / 8)] >> (b % 8) & 1;
  // One entry more than rows_: the last one keeps the slow-cell marks of the architecture cells,
  // which are not in rows_.
  pulsed_.resize(rows_.size() + 1);
  for (std::size_t r = 0; r < rows_.size(); ++r) pulsed_[r].assign(rows_[r].size(), false);
  pulsed_.back().assign(std::size_t(g.arch_cells), false);
  supply_.arm(rules_);
}

bool Gal22v10Chip::cell(int row, int c) const {
  // Row -1 stands for the architecture cells, here as well as in the stuck and slow lists that
  // pulse_ended() looks up.
  if (row == -1) return c >= 0 && c < part_.rows.arch_cells && arch_cells_[std::size_t(c)];
  return row >= 0 && row < int(rows_.size()) && c >= 0 && c < int(rows_[std::size_t(row)].size()) &&
         rows_[std::size_t(row)][std::size_t(c)];
}

std::optional<bool> Gal22v10Chip::update(const Gal22v10Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.edit_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  if (!supply_.powered(rules_, l.vcc_mv) || l.edit_mv < kEditMinMv) {
    edit_ = false;
    pulse_.reset();
    return std::nullopt;
  }
  // Taking over the present levels keeps a line that is already high or low on entry from counting
  // as an edge.
  if (!edit_) {
    edit_ = true;
    sclk_ = l.sclk;
    stb_ = l.stb;
  }
  // Comes before the strobe handling, so the pulse also sees the edit level of the update that
  // ends it.
  pulse_.level(l.edit_mv);
  if (stb_ && !l.stb) {
    // The kind is settled when the strobe falls, and erase wins over arch if both are high. The
    // address and data are read when the pulse ends.
    if (l.pv) pulse_.start(l.erase ? PulseKind::Erase : l.arch ? PulseKind::Arch : PulseKind::Row, now_ns, l.edit_mv);
    else load(l.arch);
  }
  if (!stb_ && l.stb) pulse_ended(now_ns);
  stb_ = l.stb;
  if (!sclk_ && l.sclk) shift(l.sdin, l.arch);
  sclk_ = l.sclk;
  return out(l.arch);
}

bool Gal22v10Chip::out(bool arch) const { return arch ? arch_[0] : data_[0]; }

void Gal22v10Chip::shift(bool sdin, bool arch) {
  if (arch) {
    std::copy(arch_.begin() + 1, arch_.end(), arch_.begin());
    arch_.back() = sdin;
    return;
  }
  // Serial data in, then the address register (its bit 5 first in the chain), then
  // the data register, whose cell 0 is on serial data out.
  std::copy(data_.begin() + 1, data_.end(), data_.begin());
  // The data register must take address bit 0 before the address shifts, or that bit is lost.
  // Writing a row takes row_cells + 6 clocks: data from cell 0 up, then the address from its
  // lowest bit. Address 44 is sent as 0, 0, 1, 1, 0, 1.
  data_.back() = address_ & 1;
  // Shifting in at bit 5 keeps an address in 0 to 63, which matches the 64 entries of rows_ that
  // load() and pulse_ended() index directly.
  address_ = (address_ >> 1) | (sdin ? 0x20 : 0);
}

void Gal22v10Chip::load(bool arch) {
  if (arch) {
    std::copy(arch_cells_.begin(), arch_cells_.end(), arch_.begin());
    return;
  }
  // An address without cells reads as all ones, because the loop below then copies nothing.
  std::fill(data_.begin(), data_.end(), true);
  const std::vector<bool>& row = rows_[std::size_t(address_)];
  // Security hides the array rows alone. The rows after them and the architecture cells can still
  // be read.
  const bool hidden = secured_ && address_ < part_.rows.array_rows;
  for (std::size_t c = 0; c < row.size(); ++c) data_[c] = hidden || row[c];
  if (address_ == k22v10SignatureRow) supply_.shown(rules_);
}

void Gal22v10Chip::pulse_ended(std::uint64_t now_ns) {
  const auto kind = pulse_.end(rules_, kEditPin, now_ns, [this](PulseKind k) {
    return k == PulseKind::Erase ? gang_pulse_rule("erase", part_.erase_ms, part_.vpp_mv)
                                 : gang_pulse_rule("programming", part_.program_ms, part_.vpp_mv);
  });
  // Without an accepted pulse no cell changes.
  if (!kind) return;
  if (*kind == PulseKind::Erase) {
    // A bulk erase takes in the architecture cells and the security state too; the signature row
    // is the one thing kept.
    for (int r = 0; r < int(rows_.size()); ++r)
      if (r != k22v10SignatureRow) std::fill(rows_[std::size_t(r)].begin(), rows_[std::size_t(r)].end(), true);
    std::fill(arch_cells_.begin(), arch_cells_.end(), true);
    for (auto& row : pulsed_) std::fill(row.begin(), row.end(), false);
    secured_ = false;
    return;
  }
  const int row = *kind == PulseKind::Arch ? -1 : address_;
  // Tested ahead of the empty-row check, so the pulse takes effect even if this address holds no
  // cells.
  if (row == k22v10SecurityRow) {
    secured_ = true;
    return;
  }
  if (row == k22v10SignatureRow || (row >= 0 && rows_[std::size_t(row)].empty())) return;
  std::vector<bool>& cells = row < 0 ? arch_cells_ : rows_[std::size_t(row)];
  std::vector<bool>& pulsed = row < 0 ? pulsed_.back() : pulsed_[std::size_t(row)];
  for (std::size_t c = 0; c < cells.size(); ++c) {
    // A 0 in the register asks for programming; a 1 leaves the cell alone, whether it is erased or
    // already programmed.
    const bool zero = row < 0 ? !arch_[c] : !data_[c];
    if (!zero || listed_cell(part_.stuck, row, int(c))) continue;
    // The first pulse on a slow cell just leaves a mark, the second one clears the cell.
    if (listed_cell(part_.slow, row, int(c)) && !pulsed[c]) pulsed[c] = true;
    else cells[c] = false;
  }
}

Gal22v10Gang::Gal22v10Gang(Gal22v10Wiring wiring, const std::array<std::optional<Gal22v10Part>, 4>& parts)
    : GangAdaptor(parts), wiring_(wiring) {}

void Gal22v10Gang::latch_changed(Socket& socket, std::uint8_t) {
  for (int s = 0; s < 4; ++s) {
    Gal22v10Chip* chip = this->chip(s);
    // Clock and data out are separate for each socket while the other lines are shared, so one
    // chip can be shifted while its neighbours hold still.
    const int sdout = wiring_.sdout[std::size_t(s)], sclk = wiring_.sclk[std::size_t(s)];
    if (!chip) {
      socket.release(latch::pin_bit(sdout));
      continue;
    }
    Gal22v10Lines l;
    l.vcc_mv = socket.voltage(wiring_.vcc).vcc_mv;
    l.edit_mv = socket.level_mv(wiring_.edit);
    // The rules get one logic level per chip, so the highest of its pins stands for them all.
    for (int pin : {wiring_.sdin, wiring_.stb, wiring_.pv, wiring_.erase, wiring_.arch, sclk, sdout})
      l.logic_mv = std::max(l.logic_mv, socket.level_mv(pin));
    l.sclk = socket.level(sclk);
    l.sdin = socket.level(wiring_.sdin);
    l.stb = socket.level(wiring_.stb);
    l.pv = socket.level(wiring_.pv);
    l.erase = socket.level(wiring_.erase);
    l.arch = socket.level(wiring_.arch);
    const std::optional<bool> out = chip->update(l, socket.now_ns());
    if (out) socket.drive_pin(sdout, *out);
    else socket.release(latch::pin_bit(sdout));
    // Names other than the two supply-type pins map to 0, as logic_mv doesn't keep which pin was
    // highest.
    forward(socket, s, [this](const std::string& pin) {
      return pin == "edit" ? wiring_.edit : pin == "VCC" ? wiring_.vcc : 0;
    });
  }
}

namespace {

std::optional<Gal22v10Part> socket_part(const PartDescription& d) {
  std::uint8_t maker;
  if (d.kind == "lattice") maker = k22v10Lattice;
  else if (d.kind == "ns") maker = k22v10Ns;
  else return std::nullopt;
  int algorithm = 0;
  std::optional<std::uint8_t> shown_maker;
  for (const auto& [key, value] : d.flags) {
    const auto n = parse_number(value, key == "maker" ? 16 : 10);
    // The maker is a hexadecimal byte, the algorithm code a decimal number that fits the seven
    // bits kept in signature byte 1.
    if (!n || *n < 0 || *n > (key == "maker" ? 0xFF : 127)) return std::nullopt;
    if (key == "algo") algorithm = int(*n);
    else if (key == "maker") shown_maker = std::uint8_t(*n);
    else return std::nullopt;
  }
  Gal22v10Part part = gal22v10_part(maker, algorithm);
  // Changes what the signature shows and nothing else: an "ns" part keeps its 50 ms erase whatever
  // maker it reports.
  if (shown_maker) part.signature[3] = *shown_maker;
  std::uint8_t device = part.signature[2];
  std::optional<Gal22v10Part> faulty = with_faults(part, d.faults, device);
  // The device byte goes back in after with_faults() has had it, so a changed id shows up in the
  // signature.
  if (faulty) faulty->signature[2] = device;
  return faulty;
}

}  // namespace

std::unique_ptr<Gal22v10Gang> make_gal22v10_gang(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  // A bad description and another model's name both give null, and the error text is dropped.
  if (!d || d->model != "gal22v10") return nullptr;
  const auto parts = socket_parts<Gal22v10Part, 4>(*d, gal22v10_part(k22v10Lattice, 0), socket_part);
  return parts ? std::make_unique<Gal22v10Gang>(Gal22v10Wiring{}, *parts) : nullptr;
}

std::unique_ptr<ChipModel> make_gal22v10_chip(std::string_view name) { return make_gal22v10_gang(name); }

}  // namespace sim::chips
