#pragma once
// The advertising wrapper of the free edition. It draws nothing, and its show and hide
// hooks do nothing: no advert is ever requested or shown.

#include "engine/ane/AdExtension.h"
#include "platform/display/Container.h"

#include <memory>
#include <string>

class AdAdmob : public qv::Container {
public:
    static std::shared_ptr<AdAdmob> getInstance();

    // Hands the unit identifiers to a supported extension; in every case then showAdmob.
    void init(const std::string& bannerId, const std::string& interstitialId = "");
    // Replaces the extension init obtains (tests).
    void setExtension(std::shared_ptr<AdExtension> extension) { extension_ = std::move(extension); }
    const std::shared_ptr<AdExtension>& extension() const { return extension_; }

    void showAdmob() {}
    void showBanner() {}
    void hideBanner() {}

private:
    std::shared_ptr<AdExtension> extension_;
};

// The unit identifiers of each store build: one pair for iOS, one shared by Android and
// Amazon. Empty strings pick nothing.
struct AdUnitIds {
    std::string banner;
    std::string interstitial;
    static AdUnitIds forStoreBuild(int os);
};
