#pragma once
// The counter of one scene preload.

#include <string>

class LoadCountVO {
public:
    int getMaxCount() const { return maxCount_; }
    void setMaxCount(int v) { maxCount_ = v; }
    int getLoadCount() const { return loadCount_; }
    void setLoadCount(int v) { loadCount_ = v; }
    // Nothing sets or reads it.
    const std::string& getLoadFontInfo() const { return loadFontInfo_; }
    void setLoadFontInfo(std::string v) { loadFontInfo_ = std::move(v); }

private:
    int maxCount_ = 0;
    int loadCount_ = 0;
    std::string loadFontInfo_;
};
