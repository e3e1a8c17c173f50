#include "engine/manager/ViewManager.h"

#include "engine/conf/LayerConst.h"
#include "engine/conf/MainConst.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/SceneUtil.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/display/Graphics.h"

void ViewManager::initViews() {
    for (const ViewFactory& make : views) {
        std::shared_ptr<UIView> view = make();
        if (view) viewMap.put(view->viewName, view);
    }
}

std::shared_ptr<qv::Container> ViewManager::initLayers(qv::Container& application) {
    mainView_ = qv::Container::create();
    application.addChild(mainView_);
    viewLayer_ = qv::Container::create();
    winLayer_ = qv::Container::create();
    mainView_->addChildAt(viewLayer_, LayerConst::LAYER_VIEW);
    mainView_->addChildAt(winLayer_, LayerConst::LAYER_WIN);
    return mainView_;
}

std::shared_ptr<UIView> ViewManager::addShowView(const std::string& name) {
    std::shared_ptr<UIView> view = viewMap.getValue(name);
    if (view && !viewIsShow(name)) showViews.put(name, name);
    return view;
}

void ViewManager::enterView(const std::string& name) {
    // The screen being left must not appear later: only the latest entry's addition runs.
    if (pendingAddition_ && pendingLoop_) pendingLoop_->cancelCall(pendingAddition_);
    pendingAddition_ = 0;

    if (std::shared_ptr<UIView> old = viewMap.getValue(enterViewName)) {
        removeShowView(old->viewName);
        // Its pictures may belong to the frame cache: keep them.
        SceneUtil::clearDisplayList(old.get(), false);
        SceneUtil::clearDisplay(old.get());
        old->dispose();
    }
    if (viewIsShow(name)) return;
    std::shared_ptr<UIView> view = addShowView(name);
    if (!view) return;

    enterViewName = view->viewName;
    currViewName = name;
    qv::log::step("enter " + name);
    view->initInfo();

    qv::EventLoop* loop = qv::context().loop;
    pendingLoop_ = loop;
    pendingAddition_ = loop->callLater(100, [view] {
        pendingAddition_ = 0;
        if (viewLayer_) viewLayer_->addChild(view);
    });
}

void ViewManager::showWin(const std::string& name, bool modal, std::shared_ptr<UIWindow> window, bool zoom) {
    // A window passed in is shown under its own name (none for a message box), so that
    // what is recorded is exactly what its close removes.
    if (!window) {
        if (viewIsShow(name)) return;
        window = std::dynamic_pointer_cast<UIWindow>(viewMap.getValue(name));
        if (!window) return;
        addShowView(name);
    } else if (!window->viewName.empty()) {
        if (viewIsShow(window->viewName)) return;
        addShowView(window->viewName);
    }
    if (window->isOpen() || !winLayer_) return;  // a nameless window already on show

    window->open_ = true;
    const unsigned closesBefore = window->closeCount();
    qv::log::step("show " + (window->viewName.empty() ? std::string("UIAlert") : window->viewName));
    window->initInfo();
    // A window that closed itself while building (a dialogue with nothing to say) stays closed.
    if (window->closeCount() != closesBefore || !window->isOpen()) return;

    if (modal && !window->getWinMask()) {
        auto mask = qv::Container::create();
        mask->graphics().beginFill(0x000000, 0.5);
        mask->graphics().drawRect(0, 0, MainConst::APP_WIDTH, MainConst::APP_HEIGHT);
        mask->graphics().endFill();
        window->setWinMask(mask);
        winLayer_->addChild(mask);
    }

    // A window that last left by shrinking would otherwise come back small and faint.
    window->setAlpha(1);
    window->setScale(1);
    window->setPosition(MainConst::APP_WIDTH / 2.0 - window->width() / 2,
                        MainConst::APP_HEIGHT / 2.0 - window->height() / 2);
    winLayer_->addChild(window);

    // Only a window that built its content into `ui` can grow about its centre.
    if (zoom && window->getUI()) {
        const auto& ui = window->getUI();
        window->setAlpha(0.1);
        window->setScale(0.3);
        window->setPosition(MainConst::APP_WIDTH / 2.0, MainConst::APP_HEIGHT / 2.0);
        ui->setPosition(-ui->width() / 2, -ui->height() / 2);
        GameEffectUtil::toAlphaZoom(window, 1, 1, 400, qv::ease::backOut);
    }
}

void ViewManager::reset() {
    if (pendingAddition_ && pendingLoop_) pendingLoop_->cancelCall(pendingAddition_);
    pendingAddition_ = 0;
    pendingLoop_ = nullptr;
    viewMap.clear();
    showViews.clear();
    currViewName.clear();
    enterViewName.clear();
    mainView_.reset();
    viewLayer_.reset();
    winLayer_.reset();
}
