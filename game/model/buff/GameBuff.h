#pragma once
// The buff ids, which are also the ids of the buffs' picture records and the keys of a
// fighter's buff set, and the registry of the shared instance of each kind.

#include "engine/utils/HashMap.h"

#include <memory>

class Buff;

class GameBuff {
public:
    static constexpr int YINSHEN_BID = 82100000;    // stealth (no picture record)
    static constexpr int JIASUO_BID = 82100001;     // shackles
    static constexpr int FENGYIN_BID = 82100002;    // seal
    static constexpr int NILIN_BID = 82100003;      // rend
    static constexpr int WUSHUANG_BID = 82100004;   // attack and defence up
    static constexpr int HUNSHUI_BID = 82100005;    // sleep
    static constexpr int HUNLUAN_BID = 82100006;    // confusion
    static constexpr int WUDI_BID = 82100007;       // invincibility
    static constexpr int KONGJU_BID = 82100008;     // fear
    static constexpr int MANGMU_BID = 82100009;     // blindness
    static constexpr int MABI_BID = 82100010;       // paralysis
    static constexpr int BINGDONG_BID = 82100011;   // freeze
    static constexpr int XUANYUN_BID = 82100012;    // stun
    static constexpr int FUSHI_BID = 82100013;      // corrosion
    static constexpr int SHAQI_BID = 82100014;      // attack up
    static constexpr int ZHUOSHAO_BID = 82100015;   // burn
    static constexpr int ZHANLI_BID = 82100016;     // attack and defence down
    static constexpr int ZHILIAO_BID = 82100017;    // healing of the whole side
    static constexpr int ZHONGDU_BID = 82100018;    // poison
    static constexpr int BIANXING_BID = 82100019;   // transformation

    // Buff id to the shared instance of its kind; filled by BuffFactory::initBuffList.
    inline static HashMap<std::shared_ptr<Buff>> buffList;
};
