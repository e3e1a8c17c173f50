#include "engine/utils/CommonUtil.h"

#include "platform/display/Container.h"

#include <utility>

void CommonUtil::displayListSort(std::vector<std::shared_ptr<qv::DisplayObject>>* list) {
    if (!list) return;
    auto& objects = *list;
    // An exchange sort, kept on purpose: equal y are never swapped directly, yet a swap
    // with a third object can reverse them, and the drawn order of actors follows that.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t j = i + 1; j < objects.size(); ++j) {
            if (objects[i] && objects[j] && objects[i]->y() > objects[j]->y()) std::swap(objects[i], objects[j]);
        }
    }
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const auto& object = objects[k];
        if (!object) continue;
        qv::Container* parent = object->parent();
        if (!parent) continue;
        if (parent->childIndex(*object) == static_cast<int>(k)) continue;
        if (parent->numChildren() <= k) continue;
        parent->setChildIndex(*object, k);
    }
}
