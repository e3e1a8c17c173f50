/*
 * Joins both views into one string for the log, which adds the prefix.
 */
#include "platform/core/Guarded.h"

#include <string>

#include "platform/core/Log.h"

namespace qv {

void reportFailure(std::string_view what, std::string_view reason) {
    log::diagnostic(std::string(what) + " failed: " + std::string(reason));
}

}  // namespace qv
