/*
 * Holds the one current Context as a plain pointer, which is never deleted here.
 */
#include "platform/core/Context.h"

#include <cassert>

namespace qv {
namespace {
Context* gContext = nullptr;
}

Context& context() {
    assert(gContext && "no runtime context installed");
    return *gContext;
}

// Returns the previous pointer so the caller can restore it later.
Context* installContext(Context* ctx) {
    Context* previous = gContext;
    gContext = ctx;
    return previous;
}

}  // namespace qv
