#pragma once
// Our own small layer over a phone's advertising platform: a banner and an interstitial
// unit. On the desktop there is none, and the extension reports the device as unsupported.

#include <functional>
#include <memory>
#include <string>

class AdExtension {
public:
    // The notifications the platform sends.
    enum class Notice { BannerFailedToReceive, BannerReceived, InterstitialReceived, BannerPresented };

    virtual ~AdExtension() = default;
    virtual bool isSupported() const = 0;
    virtual void setUnitIds(const std::string& banner, const std::string& interstitial) = 0;
    virtual void addListener(Notice notice, std::function<void()> handler) = 0;
    virtual void setTrace(bool on) = 0;

    // The extension of this build.
    static std::shared_ptr<AdExtension> obtain();
};

// The desktop's: no advertising platform at all.
class UnsupportedAdExtension : public AdExtension {
public:
    bool isSupported() const override { return false; }
    void setUnitIds(const std::string&, const std::string&) override {}
    void addListener(Notice, std::function<void()>) override {}
    void setTrace(bool) override {}
};
