/*
 * Gives ViewManager a list of factories, one for each screen or window. install creates no view
 * itself; each is built when its factory is called.
 */
#include "game/view/ViewList.h"

#include "engine/manager/ViewManager.h"
#include "game/view/game/GameView.h"
#include "game/view/level/LevelsWin.h"
#include "game/view/main/InitView.h"
#include "game/view/main/LoadingView.h"
#include "game/view/main/MainView.h"
#include "game/view/plot/PlotView.h"
#include "game/view/setting/AboutWin.h"
#include "game/view/setting/SettingWin.h"
#include "game/view/hero/HeroUseItemView.h"
#include "game/view/hero/HeroView.h"
#include "game/view/store/StoreWin.h"
#include "game/view/win/DialogueView.h"
#include "game/view/win/GameOverWin.h"
#include "game/view/win/PauseWin.h"
#include "game/view/game/ui/UILayer.h"

namespace {
// Each call of the returned factory makes a new View, which therefore needs a constructor without
// arguments and must convert to the pointer type ViewFactory returns.
template <class View>
ViewManager::ViewFactory make() {
    return [] { return std::make_shared<View>(); };
}
}  // namespace

void ViewList::install() {
    // The assignment replaces whatever the list held, so calling install twice adds no duplicates.
    // The order of the entries is the order of registration.
    ViewManager::views = {
        make<InitView>(),    make<MainView>(),    make<LoadingView>(), make<HeroView>(),   make<GameView>(),
        make<PlotView>(),    make<DialogueView>(), make<GameOverWin>(), make<PauseWin>(),   make<SettingWin>(),
        make<StoreWin>(),    make<LevelsWin>(),   make<AboutWin>(),    make<HeroUseItemView>(),
    };
}
