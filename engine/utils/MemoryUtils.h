#pragma once
// Asks the runtime to reclaim unreachable memory at once. Pictures and records are freed
// as soon as their last owner lets go, so there is nothing to collect: the call only stands
// where a finished preload asks for it.

class MemoryUtils {
public:
    static void clearMemory() noexcept {}
};
