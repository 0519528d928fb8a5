#pragma once
// Screen texts with named fields: "{name}" is replaced by the field's text and
// "{name:N}" by the text left-aligned in at least N columns ("%-Ns"). Every other
// character stands as it is; a "{" without a closing "}" is kept literally.

#include <functional>
#include <string>
#include <string_view>

namespace shell {

using FieldText = std::function<std::string(std::string_view field)>;

std::string expand(std::string_view text, const FieldText& field);

}  // namespace shell
