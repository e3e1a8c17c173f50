/*
 * Collects jobs and runs them on the calling thread plus threads - 1 helpers, which take indexes
 * from one atomic counter until the list ends.
 */
#include "Jobs.h"

#include <atomic>
#include <thread>

namespace qv::assetgen {

void JobList::add(std::string kind, std::string path, std::function<bool(const std::string&)> make) {
    jobs_.push_back({std::move(kind), std::move(path), std::move(make)});
}

std::vector<std::string> JobList::runAll(unsigned threads) const {
    // One char per job lets threads write neighbouring results at once, which a packed vector of
    // bool would not allow.
    std::vector<char> ok(jobs_.size(), 0);
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs_.size(); i = next++) ok[i] = jobs_[i].make(jobs_[i].path) ? 1 : 0;
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < jobs_.size(); ++i)
        if (!ok[i]) failed.push_back(jobs_[i].path);
    return failed;
}

}  // namespace qv::assetgen
