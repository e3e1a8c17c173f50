#pragma once
// The list of files to make. Each job writes one file; jobs run on a few threads,
// and since none reads another's output the bytes do not depend on the order.

#include <functional>
#include <string>
#include <vector>

namespace qv::assetgen {

struct Job {
    std::string kind;  // groups pictures for the contact sheets ("interface", "maps", ...)
    std::string path;  // the file it writes
    std::function<bool(const std::string& path)> make;
};

class JobList {
public:
    void add(std::string kind, std::string path, std::function<bool(const std::string&)> make);
    const std::vector<Job>& jobs() const { return jobs_; }

    // Runs every job; returns the paths that failed, in list order.
    std::vector<std::string> runAll(unsigned threads) const;

private:
    std::vector<Job> jobs_;
};

}  // namespace qv::assetgen
