#pragma once
// Keeps one instance of each screen and window under its name, and the two display layers:
// the screen layer shows exactly one full screen, the window layer above it stacks windows.
// Everything that changes what is shown goes through here.

#include "engine/ui/UIView.h"
#include "engine/ui/UIWindow.h"
#include "engine/utils/HashMap.h"
#include "platform/loop/EventLoop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ViewManager {
public:
    using ViewFactory = std::function<std::shared_ptr<UIView>()>;

    // The screens and windows in registration order; the game fills it before initViews.
    inline static std::vector<ViewFactory> views;
    // Child positions of the two layers in the main view, in order.
    inline static const std::vector<int> layers{0, 1};

    inline static HashMap<std::shared_ptr<UIView>> viewMap;
    // Names recorded as shown: from enterView or showWin until left or closed.
    inline static HashMap<std::string> showViews;
    // The full screen entered last; empty before the first entry.
    inline static std::string currViewName;
    inline static std::string enterViewName;

    // Creates one instance of each of `views`, in order, registered under its viewName.
    static void initViews();
    // Creates the main view inside the application's root and the two layers inside it.
    static std::shared_ptr<qv::Container> initLayers(qv::Container& application);

    static std::shared_ptr<UIView> addShowView(const std::string& name);
    static void removeShowView(const std::string& name) { showViews.remove(name); }
    static std::shared_ptr<UIView> getView(const std::string& name) { return viewMap.getValue(name); }
    static bool viewIsShow(const std::string& name) { return showViews.find(name) != nullptr; }

    // Replaces the current full screen; the new one is added to the screen layer 100 ms later.
    static void enterView(const std::string& name);
    // Puts a registered window (or the one passed, for nameless message boxes) on top.
    static void showWin(const std::string& name, bool modal = false, std::shared_ptr<UIWindow> window = nullptr,
                        bool zoom = false);

    static const std::shared_ptr<qv::Container>& mainView() { return mainView_; }
    static const std::shared_ptr<qv::Container>& viewLayer() { return viewLayer_; }
    static const std::shared_ptr<qv::Container>& winLayer() { return winLayer_; }

    // Forgets every registration, layer and pending addition (a new application, a test).
    static void reset();

private:
    inline static std::shared_ptr<qv::Container> mainView_;
    inline static std::shared_ptr<qv::Container> viewLayer_;
    inline static std::shared_ptr<qv::Container> winLayer_;
    // The delayed addition of the screen entered last; an older one never runs.
    inline static qv::CallId pendingAddition_ = 0;
    inline static qv::EventLoop* pendingLoop_ = nullptr;
};
