/*
 * Fills GameBuff::buffList with one shared object for each buff kind and looks kinds up there by
 * id. initBuffList has to run before createBuff can find a kind. Each constructor reads its name
 * and description texts as the object is made, so the language must be chosen by then.
 */
#include "game/model/buff/BuffFactory.h"

#include "game/model/buff/BianXingBuff.h"
#include "game/model/buff/BinDongBuff.h"
#include "game/model/buff/FengYinBuff.h"
#include "game/model/buff/FuShiBuff.h"
#include "game/model/buff/GameBuff.h"
#include "game/model/buff/HunLuanBuff.h"
#include "game/model/buff/HunShuiBuff.h"
#include "game/model/buff/JiaSuoBuff.h"
#include "game/model/buff/KongJuBuff.h"
#include "game/model/buff/MaBiBuff.h"
#include "game/model/buff/MangMuBuff.h"
#include "game/model/buff/NiLinBuff.h"
#include "game/model/buff/ShaQiBuff.h"
#include "game/model/buff/WuDiBuff.h"
#include "game/model/buff/WuShuangBuff.h"
#include "game/model/buff/XuanYunBuff.h"
#include "game/model/buff/YinShenBuff.h"
#include "game/model/buff/ZhanLiBuff.h"
#include "game/model/buff/ZhiLiaoBuff.h"
#include "game/model/buff/ZhongDuBuff.h"
#include "game/model/buff/ZhuoShaoBuff.h"

BuffFactory& BuffFactory::getInstance() {
    static BuffFactory instance;
    return instance;
}

// A second run during a battle splits a kind over two objects: a running countdown still holds the
// old one, with the stat or speed amounts it has to give back, while new starts use the new one.
void BuffFactory::initBuffList() {
    auto& list = GameBuff::buffList;
    list.put(GameBuff::YINSHEN_BID, std::make_shared<YinShenBuff>());
    list.put(GameBuff::JIASUO_BID, std::make_shared<JiaSuoBuff>());
    list.put(GameBuff::FENGYIN_BID, std::make_shared<FengYinBuff>());
    list.put(GameBuff::NILIN_BID, std::make_shared<NiLinBuff>());
    list.put(GameBuff::WUSHUANG_BID, std::make_shared<WuShuangBuff>());
    list.put(GameBuff::HUNSHUI_BID, std::make_shared<HunShuiBuff>());
    list.put(GameBuff::HUNLUAN_BID, std::make_shared<HunLuanBuff>());
    list.put(GameBuff::WUDI_BID, std::make_shared<WuDiBuff>());
    list.put(GameBuff::KONGJU_BID, std::make_shared<KongJuBuff>());
    list.put(GameBuff::MANGMU_BID, std::make_shared<MangMuBuff>());
    list.put(GameBuff::MABI_BID, std::make_shared<MaBiBuff>());
    // Ids and classes are paired by hand, and their spelling can differ, as here. A wrong pair
    // would still compile, since the list holds plain Buff pointers, and would start another
    // kind's effect.
    list.put(GameBuff::BINGDONG_BID, std::make_shared<BinDongBuff>());
    list.put(GameBuff::XUANYUN_BID, std::make_shared<XuanYunBuff>());
    list.put(GameBuff::FUSHI_BID, std::make_shared<FuShiBuff>());
    list.put(GameBuff::SHAQI_BID, std::make_shared<ShaQiBuff>());
    list.put(GameBuff::ZHUOSHAO_BID, std::make_shared<ZhuoShaoBuff>());
    list.put(GameBuff::ZHANLI_BID, std::make_shared<ZhanLiBuff>());
    list.put(GameBuff::ZHILIAO_BID, std::make_shared<ZhiLiaoBuff>());
    list.put(GameBuff::ZHONGDU_BID, std::make_shared<ZhongDuBuff>());
    list.put(GameBuff::BIANXING_BID, std::make_shared<BianXingBuff>());
}

std::shared_ptr<Buff> BuffFactory::createBuff(int id) const {
    if (id == 0) return nullptr;
    // The caller gets the shared object, not a copy: a buffTime changed through it counts for
    // later starts on every fighter.
    return GameBuff::buffList.getValue(id);
}
