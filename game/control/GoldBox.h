#pragma once
// The box shown wherever gold runs short. The free edition asks whether to visit the
// store's items; the full edition only says so.

#include "engine/conf/MainConst.h"

class GoldBox {
public:
    static void show(int releaseType = MainConst::releaseType);

private:
    // Yes of the free edition's box: the store's items tab, unless it is shown already.
    static void showStoreItems();
};
