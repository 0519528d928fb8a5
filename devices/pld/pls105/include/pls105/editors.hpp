#pragma once
// The fuse-map editors of pls105-fpls over the work image: keys 1 and 2 the grids of the
// AND and the OR array, keys 3 to 6 the CLK2, PR(INIT)/OE, P/R and FCS option fuses.

#include "console/fuse_editor.hpp"
#include "fuselink/editors.hpp"

namespace pls105 {

void add_fuse_editors(const fuselink::EditorContext& context, console::fuse::EditorHooks& hooks);

}  // namespace pls105
