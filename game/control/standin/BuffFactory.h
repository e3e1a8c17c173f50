#pragma once
// Temporary stand-in for the buff registry, which the buffs change replaces: no buff
// exists yet; the ids asked for are kept so that a check can see them.

#include <memory>
#include <vector>

class Character;

// The shared instance of one buff kind.
class Buff {
public:
    virtual ~Buff() = default;
    virtual void startBuff(const std::shared_ptr<Character>&) {}
    int buffResId = 0;  // stamped before each start
};

class BuffFactory {
public:
    static BuffFactory& getInstance() {
        static BuffFactory instance;
        return instance;
    }
    void initBuffList() { ++builds; }
    std::shared_ptr<Buff> createBuff(int id) {
        asked.push_back(id);
        return nullptr;
    }

    int builds = 0;
    std::vector<int> asked;
};
