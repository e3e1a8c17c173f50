/*
 * Clears SceneUtil's hooks before the three kinds add theirs, so a repeated call does not pile up
 * duplicates.
 */
#include "engine/manager/DisposeHooks.h"

#include "engine/loader/ImgLoader.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/utils/SceneUtil.h"

void DisposeHooks::install() {
    SceneUtil::clearDisposeHooks();
    UIButton::installDisposeHook();
    ImgLoader::installDisposeHook();
    GameObject::installDisposeHook();
}
