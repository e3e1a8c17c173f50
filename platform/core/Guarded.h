#pragma once
// The one error boundary of the runtime: a callback that throws ends alone, with one
// diagnostic naming what failed, and whoever called it goes on with the rest of its turn.
// The loop runs every callback through it, and so do the places that run several
// callbacks in one go (load completions, tweens).

#include <exception>
#include <string_view>
#include <utility>

namespace qv {

// Writes "WHAT failed: REASON".
void reportFailure(std::string_view what, std::string_view reason);

// Runs fn; true when it returned, false when it threw.
template <typename Fn>
bool runGuarded(std::string_view what, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        reportFailure(what, e.what());
    } catch (...) {
        reportFailure(what, "an exception of unknown type");
    }
    return false;
}

}  // namespace qv
