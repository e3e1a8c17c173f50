/*
 * Hands advert unit identifiers to an extension that reports support. The one obtain returns does
 * not, so without setExtension init goes straight to showAdmob.
 */
#include "engine/ane/AdAdmob.h"

std::shared_ptr<AdAdmob> AdAdmob::getInstance() {
    static std::shared_ptr<AdAdmob> instance = std::make_shared<AdAdmob>();
    return instance;
}

void AdAdmob::init(const std::string& bannerId, const std::string& interstitialId) {
    // An extension given through setExtension is kept, so a substitute has to be set before init
    // runs.
    if (!extension_) extension_ = AdExtension::obtain();
    if (extension_->isSupported()) {
        extension_->setUnitIds(bannerId, interstitialId);
        for (auto notice : {AdExtension::Notice::BannerFailedToReceive, AdExtension::Notice::BannerReceived,
                            AdExtension::Notice::InterstitialReceived, AdExtension::Notice::BannerPresented})
            extension_->addListener(notice, [] {});
        extension_->setTrace(true);
    }
    showAdmob();
}

AdUnitIds AdUnitIds::forStoreBuild(int os) {
    if (os == 1) return {"quorvane-ios-banner", "quorvane-ios-interstitial"};
    if (os == 2 || os == 3) return {"quorvane-android-banner", "quorvane-android-interstitial"};
    // Any other store number yields two empty identifiers.
    return {};
}
