#pragma once
// Makes the shared buff instances and hands them out by id. It keeps nothing itself: the
// instances live in GameBuff::buffList.

#include <memory>

class Buff;

class BuffFactory {
public:
    static BuffFactory& getInstance();

    // A new instance of each of the twenty kinds under its id, replacing the old ones, so
    // names and descriptions follow the language current now. A countdown still running
    // on an old instance ends through that instance.
    void initBuffList();
    // The instance under the id; none for 0 or an id without a kind.
    std::shared_ptr<Buff> createBuff(int id) const;

private:
    BuffFactory() = default;
};
