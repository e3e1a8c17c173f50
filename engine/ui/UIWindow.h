#pragma once
// Base of the windows stacked on the window layer, and of the nameless message boxes.
// A window always leaves through its own close.

#include "engine/iface/IWindow.h"
#include "engine/ui/UIView.h"

#include <memory>

class UIWindow : public UIView, public IWindow {
public:
    explicit UIWindow(std::string name = {}) : UIView(std::move(name)) {}

    void initInfo() override {}
    void createView() override {}
    void dispose() override {}
    void onClick(qv::Event&) override {}
    void close(bool showEffect = false) override;

    // The window's content; windows that build into it can be shown with the zoom.
    void addUI();
    const std::shared_ptr<qv::Container>& getUI() const { return ui_; }
    void setUI(std::shared_ptr<qv::Container> ui) { ui_ = std::move(ui); }
    // The modal mask made for the window when it was shown; none when not modal.
    const std::shared_ptr<qv::Container>& getWinMask() const { return winMask_; }
    void setWinMask(std::shared_ptr<qv::Container> mask) { winMask_ = std::move(mask); }

    // Whether the window is on show: from showWin until its closing steps have run.
    bool isOpen() const { return open_; }
    // Counts completed closes, so a shower can tell that initInfo already closed it.
    unsigned closeCount() const { return closeCount_; }

private:
    friend class ViewManager;
    void runClosingSteps();

    std::shared_ptr<qv::Container> ui_;
    std::shared_ptr<qv::Container> winMask_;
    bool open_ = false;
    unsigned closeCount_ = 0;
};
