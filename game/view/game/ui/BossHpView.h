#pragma once
// The wide HP bar of one boss with its whole name and the stage's level, at the bottom of
// the screen in a stage's last scene.

#include "engine/iface/IView.h"
#include "platform/display/Container.h"

#include <memory>

class GameBar;
class RoleLoadVO;
class RoleVO;
class UILabel;

class BossHpView : public qv::Container, public IView {
    struct Token {};

public:
    static std::shared_ptr<BossHpView> create() { return std::make_shared<BossHpView>(Token{}); }
    explicit BossHpView(Token);

    void initInfo() override {}
    void createView() override {}
    void dispose() override {}

    // Builds the bar for the boss; nothing without its unit record.
    void setRoleInfo(std::shared_ptr<RoleLoadVO> record);
    void setHpBarValue(int value);
    void setNameTxt();

    const std::shared_ptr<RoleLoadVO>& roleLoad() const { return roleLoad_; }
    const std::shared_ptr<UILabel>& nameTxt() const { return nameTxt_; }
    std::shared_ptr<GameBar> hpBar;

private:
    std::shared_ptr<RoleLoadVO> roleLoad_;
    std::shared_ptr<RoleVO> roleVO_;
    std::shared_ptr<UILabel> nameTxt_;
};
