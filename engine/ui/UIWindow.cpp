#include "engine/ui/UIWindow.h"

#include "engine/manager/ViewManager.h"
#include "engine/utils/GameEffectUtil.h"
#include "engine/utils/SceneUtil.h"
#include "platform/core/Log.h"

void UIWindow::addUI() {
    ui_ = qv::Container::create();
    addChild(ui_);
}

void UIWindow::close(bool showEffect) {
    if (!open_) return;  // a second close while shrinking, or a close of a window not shown
    if (showEffect) {
        auto self = std::static_pointer_cast<UIWindow>(shared_from_this());
        GameEffectUtil::toAlphaZoom(self, 0.1, 0.3, 400, qv::ease::backIn, [self] { self->runClosingSteps(); });
        return;
    }
    runClosingSteps();
}

void UIWindow::runClosingSteps() {
    if (!open_) return;
    open_ = false;
    auto self = shared_from_this();  // the layer may hold the last reference
    if (!viewName.empty()) ViewManager::removeShowView(viewName);
    if (winMask_) SceneUtil::removeDisplay(winMask_.get());
    ui_.reset();
    winMask_.reset();
    // A window's pictures are its own: release them.
    SceneUtil::clearDisplayList(this, true);
    SceneUtil::removeDisplay(this);
    ++closeCount_;
    qv::log::step("close " + (viewName.empty() ? std::string("UIAlert") : viewName));
    dispose();
}
