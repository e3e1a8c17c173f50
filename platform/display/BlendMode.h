#pragma once

namespace qv {

// How a picture combines with what lies beneath it: straight-alpha "over", or its
// colour times its alpha added (glows, flashes).
enum class BlendMode { Normal, Add };

}  // namespace qv
