#pragma once
// The family of gal26cv12-pld.

#include <memory>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "gal26cv12/types.hpp"
#include "programs/family.hpp"

namespace gal26cv12_family {

std::unique_ptr<programs::Family> gal26cv12_family();

// The lines of the map in its JEDEC layout without the header: the array rows, the
// architecture line, and the UES and PTD lines of the types that have them.
std::vector<std::string> map_lines(const console::Buffer& image, const gal26cv12::Geometry& g);

}  // namespace gal26cv12_family
