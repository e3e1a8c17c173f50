#pragma once
// A loader of one text file that remembers which data file it carries. The completion
// arrives on a later turn of the loop through the runtime's asset loader.
//
// Lifetime: the pending load keeps what onComplete captured until it has completed or
// the loader is destroyed (which cancels it).

#include "platform/assets/AssetLoader.h"

#include <functional>
#include <string>

class MyUrlLoader {
public:
    using Complete = std::function<void(qv::TextResult)>;

    MyUrlLoader(int resID, std::string fileUrl) : resID_(resID), fileUrl_(std::move(fileUrl)) {}
    ~MyUrlLoader();
    MyUrlLoader(const MyUrlLoader&) = delete;
    MyUrlLoader& operator=(const MyUrlLoader&) = delete;

    int getResID() const { return resID_; }
    void setResID(int v) { resID_ = v; }
    const std::string& getFileUrl() const { return fileUrl_; }
    void setFileUrl(std::string v) { fileUrl_ = std::move(v); }

    // Starts loading the file as text; done runs once with the text or the failure.
    // False when there is no asset loader to ask (done never runs then).
    bool loadFile(Complete done);

private:
    int resID_;
    std::string fileUrl_;
    qv::LoadId pending_ = 0;
};
