#include "shell/settings_files.hpp"

#include <algorithm>
#include <cerrno>

#include "shell/settings_text.hpp"

namespace shell {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

void take_io(std::int32_t value, IoTables& io) {
  if (value < INT16_MIN || value > INT16_MAX) return;
  if (auto index = io.index_of_settings_value(std::int16_t(value))) io.set_ioadrno(*index);
}

// A few hexadecimal lines; anything larger is no settings file.
constexpr std::uint64_t kMaxSettingsFileBytes = 4096;

// Whether each of the first `lines` values is a number, or the text ends before it.
bool well_formed(std::string_view text, std::size_t lines) {
  HexValueReader reader(text);
  for (std::size_t i = 0; i < lines; ++i)
    if (!reader.next()) return reader.at_end();
  return true;
}

bool failed(const FileWrite& w) { return w.outcome == FileOutcome::Failed || w.outcome == FileOutcome::Kept; }

FileWrite write_whole(const std::filesystem::path& path, const std::string& text) {
  if (auto error = platform::write_file_atomically(path, text))
    return FileWrite{FileOutcome::Failed, std::move(error)};
  return FileWrite{FileOutcome::Written, std::nullopt};
}

}  // namespace

SettingsFiles::SettingsFiles(std::string_view deliverable, SettingsLayout layout,
                             std::filesystem::path directory)
    : program_file_(std::string(deliverable) + ".dat"),
      layout_(std::move(layout)),
      directory_(std::move(directory)) {}

std::filesystem::path SettingsFiles::path_of(std::string_view name) const {
  return directory_.empty() ? std::filesystem::path(name) : directory_ / name;
}

std::optional<platform::FileError> SettingsFiles::FileProcess(std::string_view name,
                                                              const SettingsTarget& target) const {
  const platform::FileContents file = platform::read_whole_file(path_of(name), kMaxSettingsFileBytes);
  if (!file.ok()) {
    const int n = file.error->number;
    if (n == EINVAL || n == EFBIG || n == EISDIR) return file.error;
    return std::nullopt;
  }
  const bool shared = same_name(name, kSharedSettingsFile);
  const bool serial = same_name(name, kSerialSettingsFile);
  if (!well_formed(file.bytes, shared || serial ? 1 : layout_.read_lines.size()))
    return platform::FileError{EINVAL, path_of(name).string() + ": a line is not a hexadecimal number"};
  if (shared)
    read_shared(file.bytes, target);
  else if (serial)
    read_serial(file.bytes, target);
  else
    read_program(file.bytes, target);
  return std::nullopt;
}

std::vector<platform::FileError> SettingsFiles::read_at_startup(const SettingsTarget& target) {
  std::vector<platform::FileError> refused;
  auto read = [&](std::string_view name) {
    if (auto error = FileProcess(name, target)) {
      refused_at_start_.insert_or_assign(std::string(name), *error);
      refused.push_back(std::move(*error));
    }
  };
  read(program_file_);
  if (layout_.serial_file) read(kSerialSettingsFile);
  if (layout_.shared_read) read(kSharedSettingsFile);
  return refused;
}

std::optional<FileWrite> SettingsFiles::kept(std::string_view name) const {
  const auto found = refused_at_start_.find(name);
  if (found == refused_at_start_.end()) return std::nullopt;
  return FileWrite{FileOutcome::Kept, found->second};
}

void SettingsFiles::read_program(std::string_view text, const SettingsTarget& target) const {
  HexValueReader reader(text);
  device::Selection& selection = target.selection;
  SettingsExtras& extras = target.extras;
  for (SettingsLine line : layout_.read_lines) {
    const std::optional<std::int32_t> value = reader.next();
    if (!value) return;
    const std::int32_t v = *value;
    switch (line) {
      case SettingsLine::Io:
        take_io(v, target.io);
        break;
      case SettingsLine::Maker:
        if (layout_.selection == SelectionOnRead::Apply && v >= 0 && v < selection.maker_count())
          selection.mfgno = std::int16_t(v);
        break;
      case SettingsLine::Type:
        // The maker in force: line 2's, or maker 0 where line 2 is not applied.
        if (layout_.selection != SelectionOnRead::Ignore && v >= 0 &&
            v < selection.type_count(selection.mfgno))
          selection.set_type(std::int16_t(v));
        break;
      case SettingsLine::Option:
        if (layout_.option_range.contains(v)) {
          extras.option = std::int16_t(v);
          if (layout_.option_per_maker && selection.mfgno >= 0) {
            if (extras.option_per_maker.size() <= std::size_t(selection.mfgno))
              extras.option_per_maker.resize(std::size_t(selection.mfgno) + 1, 0);
            extras.option_per_maker[std::size_t(selection.mfgno)] = std::int16_t(v);
          }
        }
        break;
      case SettingsLine::Structure:
        if (layout_.structure_range.contains(v)) extras.structure = std::int16_t(v);
        break;
      case SettingsLine::Unused:
      case SettingsLine::Zero:
        break;
    }
  }
}

void SettingsFiles::read_shared(std::string_view text, const SettingsTarget& target) const {
  HexValueReader reader(text);
  if (auto value = reader.next()) take_io(*value, target.io);
}

void SettingsFiles::read_serial(std::string_view text, const SettingsTarget& target) const {
  HexValueReader reader(text);
  if (auto value = reader.next(); value && (*value == 0 || *value == 1))
    target.extras.serial = std::int16_t(*value);
}

std::string SettingsFiles::program_file_text(const SettingsTarget& target) const {
  std::string text;
  for (std::size_t i = 0; i < layout_.written_lines.size(); ++i) {
    std::int16_t value = 0;
    switch (layout_.written_lines[i]) {
      case SettingsLine::Io: value = target.io.settings_value(); break;
      case SettingsLine::Maker: value = target.selection.mfgno; break;
      case SettingsLine::Type: value = target.selection.typno; break;
      case SettingsLine::Option: value = target.extras.option; break;
      case SettingsLine::Structure: value = target.extras.structure; break;
      case SettingsLine::Unused:
      case SettingsLine::Zero: value = 0; break;
    }
    text += hex_value(value, int(i) == layout_.lower_case_line);
    text += '\n';
  }
  return text;
}

FileWrite SettingsFiles::write_program(const SettingsTarget& target, bool wanted) const {
  if (!wanted) return FileWrite{FileOutcome::Skipped, std::nullopt};
  if (auto refused = kept(program_file_)) return *refused;
  const std::filesystem::path path = path_of(program_file_);
  // An existing file that cannot be opened for writing is left alone.
  if (auto error = platform::check_file_writable(path); error && error->number != ENOENT)
    return FileWrite{FileOutcome::Failed, std::move(error)};
  return write_whole(path, program_file_text(target));
}

FileWrite SettingsFiles::write_serial(const SettingsTarget& target) const {
  if (auto refused = kept(kSerialSettingsFile)) return *refused;
  return write_whole(path_of(kSerialSettingsFile), hex_value(target.extras.serial) + "\n");
}

FileWrite SettingsFiles::write_shared(const SettingsTarget& target) const {
  if (auto refused = kept(kSharedSettingsFile)) return *refused;
  const std::filesystem::path path = path_of(kSharedSettingsFile);
  if (auto error = platform::check_file_writable(path)) {
    const FileOutcome outcome = error->number == ENOENT ? FileOutcome::Absent : FileOutcome::Failed;
    return FileWrite{outcome, std::move(error)};
  }
  return write_whole(path, hex_value(target.io.settings_value()) +
                               (layout_.shared_newline ? "\n" : ""));
}

QuitWrites SettingsFiles::write_at_quit(const SettingsTarget& target,
                                        bool write_program_file) const {
  QuitWrites result;
  const FileWrite skipped{FileOutcome::Skipped, std::nullopt};
  if (layout_.order == WriteOrder::SharedFirst) {
    if (layout_.shared_written) result.shared = write_shared(target);
    result.program = write_program(target, write_program_file);
    return result;
  }
  result.program = write_program(target, write_program_file);
  bool go_on = !failed(result.program) || !layout_.shared_needs_program;
  if (layout_.serial_file) {
    result.serial = failed(result.program) ? skipped : write_serial(target);
    go_on = !failed(result.program) && !failed(result.serial);
  }
  if (layout_.shared_written) result.shared = go_on ? write_shared(target) : skipped;
  return result;
}

}  // namespace shell
