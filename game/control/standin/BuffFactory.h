#pragma once
// Temporary stand-in for the buff registry, which the battle's buff change replaces.

#include <memory>

class BuffFactory {
public:
    static BuffFactory& getInstance() {
        static BuffFactory instance;
        return instance;
    }
    void initBuffList() { ++builds; }
    // No buff exists yet.
    std::shared_ptr<void> createBuff(int) { return nullptr; }

    int builds = 0;
};
