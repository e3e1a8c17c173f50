#pragma once
// A loader of one text file that remembers which data file it carries. The completion
// arrives on a later turn of the loop through the runtime's asset loader.
//
// Lifetime: the pending load keeps what the completion captured until it has run. A loader
// destroyed before its file arrives never calls it (nor touches itself afterwards).

#include "platform/assets/AssetLoader.h"

#include <functional>
#include <memory>
#include <string>

class MyUrlLoader {
public:
    using Complete = std::function<void(qv::TextResult)>;

    MyUrlLoader(int resID, std::string fileUrl) : resID_(resID), fileUrl_(std::move(fileUrl)) {}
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
    // Not cancelled from the destructor: that may run while the asset loader itself drops
    // its pending loads. The completion checks this instead.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
