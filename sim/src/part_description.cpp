#include "sim/part_description.hpp"

#include <charconv>

namespace sim {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::optional<long> parse_number(std::string_view text, int radix) {
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, radix);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Cell> parse_cell(std::string_view text) {
  const std::vector<std::string_view> at = split(text, '.');
  if (at.size() != 2) return std::nullopt;
  const bool hex = at[0].starts_with("0x") || at[0].starts_with("0X");
  auto row = parse_number(hex ? at[0].substr(2) : at[0], hex ? 16 : 10), bit = parse_number(at[1], 10);
  if (!row || !bit || *row < 0 || *bit < 0) return std::nullopt;
  return Cell{int(*row), int(*bit)};
}

namespace {

// A fault of the shared vocabulary; false for a flag that is the model's own; nothing,
// with `expected` saying what its value should be, for a value that does not fit.
std::optional<bool> parse_fault(PartFaults& faults, std::string_view key, std::string_view value, bool bare,
                                std::string& expected) {
  if (bare && (key == "secured" || key == "locked")) return faults.secured = true;
  if (key == "id") {
    auto id = parse_number(value, 16);
    expected = "id=HH, the identification in hex (at most 8 digits)";
    if (!id || *id < 0 || *id > 0xFFFFFFFF) return std::nullopt;
    faults.id = std::uint32_t(*id);
    return true;
  }
  if (key == "stuck" || key == "slow") {
    auto cell = parse_cell(value);
    expected = std::string(key) + "=ROW.BIT, ROW decimal or hex after 0x, BIT decimal";
    if (!cell) return std::nullopt;
    (key == "stuck" ? faults.stuck : faults.slow).push_back(*cell);
    return true;
  }
  if (key == "pulse") {
    auto ms = parse_number(value, 10);
    expected = "pulse=MS, 0 to 100000 ms";
    if (!ms || *ms < 0 || *ms > 100000) return std::nullopt;
    faults.pulse_ms = int(*ms);
    return true;
  }
  return false;
}

// "MODEL+FLAGS" as "MODEL:blank+FLAGS", the single-socket form the PROM-mode parts take.
std::string with_blank_kind(std::string_view description) {
  std::string text(description);
  const std::size_t plus = text.find('+');
  if (text.find(':') == std::string::npos && plus != std::string::npos) text.insert(plus, ":blank");
  return text;
}

}  // namespace

std::optional<ModelDescription> parse_model_description(std::string_view text, std::string& error) {
  ModelDescription d;
  const std::size_t colon = text.find(':');
  d.model = std::string(text.substr(0, colon));
  if (d.model.empty()) {
    error = "no model named before \":\"";
    return std::nullopt;
  }
  if (const std::size_t plus = d.model.find_first_of("+=,"); plus != std::string::npos) {
    error = "\"" + d.model.substr(plus) + "\" after the model's name: flags follow a kind, as in " +
            d.model.substr(0, plus) + ":KIND+FLAGS";
    return std::nullopt;
  }
  if (colon == std::string_view::npos) return d;
  d.per_socket = true;
  int position = 0;
  for (std::string_view socket : split(text.substr(colon + 1), ',')) {
    ++position;
    if (socket == "-") {
      d.sockets.emplace_back();
      continue;
    }
    const std::vector<std::string_view> words = split(socket, '+');
    PartDescription part;
    part.kind = std::string(words[0]);
    if (part.kind.empty()) {
      error = "socket " + std::to_string(position) + " (\"" + std::string(socket) + "\"): a kind or - expected";
      return std::nullopt;
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::size_t eq = words[i].find('=');
      const std::string_view key = words[i].substr(0, eq);
      const std::string_view value = eq == std::string_view::npos ? std::string_view{} : words[i].substr(eq + 1);
      std::string expected;
      const std::optional<bool> fault = parse_fault(part.faults, key, value, eq == std::string_view::npos, expected);
      if (!fault) {
        error = "\"" + std::string(words[i]) + "\": " + expected + " expected";
        return std::nullopt;
      }
      if (!*fault) part.flags.emplace_back(std::string(key), std::string(value));
    }
    d.sockets.push_back(std::move(part));
  }
  return d;
}

const PartDescription* blank_or_programmed(const ModelDescription& d, bool& programmed, std::string& error) {
  if (d.sockets.size() != 1 || !d.sockets[0]) {
    error = "one part description, blank or programmed";
    return nullptr;
  }
  const PartDescription& p = *d.sockets[0];
  programmed = p.kind == "programmed";
  if (!programmed && p.kind != "blank") {
    error = "a part is blank or programmed, not " + p.kind;
    return nullptr;
  }
  return &p;
}

std::optional<PartDescription> single_part(std::string_view description, std::string_view model) {
  const std::string text = description.find(':') == std::string_view::npos
                               ? std::string(model) + ":" + std::string(description)
                               : std::string(description);
  std::string error;
  const auto parsed = parse_model_description(text, error);
  if (!parsed || parsed->model != model || parsed->sockets.size() != 1 || !parsed->sockets[0]) return std::nullopt;
  return parsed->sockets[0];
}

std::optional<SingleSocket> single_socket(std::string_view description) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(with_blank_kind(description), error);
  if (!d || (d->per_socket && d->sockets.size() != 1)) return std::nullopt;
  SingleSocket s{d->model};
  if (d->per_socket) {
    s.empty = !d->sockets[0];
    s.part = d->sockets[0];
  }
  return s;
}

std::unique_ptr<ChipModel> described_model(const ChipFactory& factory, std::string_view description,
                                           std::string& error) {
  if (std::unique_ptr<ChipModel> made = factory(description, error)) return made;
  constexpr std::string_view kEmpty = ":-";
  if (!description.ends_with(kEmpty)) return nullptr;
  const std::string_view model = description.substr(0, description.size() - kEmpty.size());
  std::string unused;
  if (model.empty() || model.find_first_of(":,+") != std::string_view::npos || !factory(model, unused)) return nullptr;
  error.clear();
  return std::make_unique<EmptySocket>();
}

std::string grammar_error(std::string_view description) {
  std::string error;
  if (description.empty() || parse_model_description(with_blank_kind(description), error)) return {};
  return error;
}

bool apply_faults(const PartFaults& faults, const FaultPlaces& places, std::string& error) {
  // A place that refuses a value may say why in `error`.
  error.clear();
  const auto refuse = [&error](std::string what) {
    if (error.empty()) error = "this part cannot have " + what;
    return false;
  };
  const auto id_text = [](std::uint32_t id) {
    char hex[8];
    return "id=" + std::string(hex, std::to_chars(hex, hex + sizeof hex, id, 16).ptr);
  };
  const auto cell_text = [](const char* key, const Cell& c) {
    return std::string(key) + "=" + std::to_string(c.row) + "." + std::to_string(c.bit);
  };
  if (faults.id && !(places.id && places.id(*faults.id))) return refuse(id_text(*faults.id));
  for (const Cell& c : faults.stuck)
    if (!(places.stuck && places.stuck(c))) return refuse(cell_text("stuck", c));
  for (const Cell& c : faults.slow)
    if (!(places.slow && places.slow(c))) return refuse(cell_text("slow", c));
  if (faults.pulse_ms) {
    if (!places.pulse) return refuse("pulse=");
    places.pulse(*faults.pulse_ms);
  }
  if (faults.secured) {
    if (!places.secured) return refuse("secured");
    places.secured();
  }
  return true;
}

std::function<bool(const Cell&)> cells_in(std::vector<Cell>& cells) {
  return [&cells](const Cell& c) { return cells.push_back(c), true; };
}

std::function<bool(const Cell&)> cells_in(std::vector<Cell>& cells, std::function<bool(const Cell&)> exists,
                                          std::string& error) {
  return [&cells, exists = std::move(exists), &error](const Cell& c) {
    if (!exists(c)) {
      error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit);
      return false;
    }
    return cells.push_back(c), true;
  };
}

std::function<bool(const Cell&)> cells_within(std::uint32_t rows, int bits) {
  return [rows, bits](const Cell& c) {
    return c.row >= 0 && std::uint32_t(c.row) < rows && c.bit >= 0 && c.bit < bits;
  };
}

std::function<void(int)> pulse_ns_in(std::uint64_t& ns) {
  return [&ns](int ms) { ns = std::uint64_t(ms) * 1'000'000; };
}

std::function<void(int)> pulse_ms_in(std::optional<int>& ms) {
  return [&ms](int value) { ms = value; };
}

std::function<void()> flag_in(bool& flag) {
  return [&flag] { flag = true; };
}

}  // namespace sim
