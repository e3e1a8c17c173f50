#pragma once
// A timed state on one fighter: abilities taken away, hiding, immunity, stats up or
// down, slower steps, damage or healing each second, a changed shape. Each kind is a
// subclass with ONE shared instance (GameBuff::buffList); what belongs to one fighter
// lives on the fighter (its buff set, flags and stats) or in the countdown that one start
// creates, except the stat amounts, which the instance keeps for each fighter apart.
//
// A kind's start is addBuffMc, its effects, then buffHandle; its end (run by the
// countdown) is removeRoleBuff, then the undo.
//
// Lifetimes: a countdown is a chain of one-shot calls that nothing cancels; each call
// holds the fighter and the instance until the chain has run the end. A buff that ends
// after its fighter's scene acts only on that fighter: the HUD row and buttons of a later
// fighter under the same key are left alone.

#include "game/model/buff/PerActor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Character;

class Buff : public std::enable_shared_from_this<Buff> {
public:
    static constexpr int DEFAULT_TIME = 4000;
    static constexpr int TICK_MS = 1000;
    static constexpr int NAME_SIZE = 20;
    static constexpr int ICON_STEP = 24;  // x between two icons of a HUD row
    static constexpr double HIDDEN_ALPHA = 0.3;

    struct StatAmounts {
        int addAtk = 0;
        int addDef = 0;
    };

    virtual ~Buff() = default;

    virtual void startBuff(const std::shared_ptr<Character>&) {}
    virtual void endBuff(const std::shared_ptr<Character>&) {}

    // Starts the countdown of this start: only in START on a living fighter. It counts
    // buffTime / 1000 seconds of running battle and ends at the first tick after them;
    // a dead or cleared fighter's buff ends at its next tick, whatever the status.
    void buffHandle(const std::shared_ptr<Character>& role);
    // Aura, name pop-up, HUD row and avatar of a starting buff; nothing for a fighter that
    // is dead or already carries the id.
    void addBuffMc(int id, const std::shared_ptr<Character>& role);

    // Flag setters: FightConst::YES or NO; any other value changes nothing. The three
    // abilities then refresh the HUD buttons when the fighter is the controlled hero.
    void isMayAggress(int flag, const std::shared_ptr<Character>& role);
    void isMaySkill(int flag, const std::shared_ptr<Character>& role);
    void isMayMove(int flag, const std::shared_ptr<Character>& role);
    void isHiding(int flag, const std::shared_ptr<Character>& role);
    void isImmunity(int flag, const std::shared_ptr<Character>& role);
    void isMorph(int flag, const std::shared_ptr<Character>& role);

    // YES adds the amounts to the fighter's attack and defence and keeps them for it; NO
    // takes back what was kept for that fighter (the amounts passed are not used).
    void isPlusAttu(int flag, const std::shared_ptr<Character>& role, int atk, int def);
    // What isPlusAttu has added to the fighter and not taken back yet; none without.
    std::optional<StatAmounts> plusAmounts(const std::shared_ptr<Character>& role) const {
        return plusAmounts_.peek(role);
    }

    // Takes this buff off the fighter's set; the earliest remaining one becomes the aura
    // (a morph then holds attack and skills off and the avatar hidden again).
    void removeRoleBuff(const std::shared_ptr<Character>& role);

    int buffResId = 0;  // stamped by addBuff before each start
    std::string buffName;
    std::string buffDesc;
    int buffTime = DEFAULT_TIME;  // ms, whole seconds

protected:
    // The texts under "Buff" + the kind's class name + "_Name" and "_Desc", in the
    // language current now.
    void readBuffTexts(std::string_view className);
    // Damage (BUFF_HIT) or healing (PLUS) of `amount` every second of the buff's time.
    void startOverTime(const std::shared_ptr<Character>& role, int result, int amount);

    // value × percent / 100, cut toward zero (101 at 50 % is 50, −101 at 50 % is −50).
    static int percentOf(int value, int percent) {
        return static_cast<int>(static_cast<std::int64_t>(value) * percent / 100);
    }

    // Which abilities setAbilities turns.
    static constexpr int ATTACK = 1;
    static constexpr int SKILL = 2;
    static constexpr int MOVE = 4;
    // The ability setters for the abilities named, in the order attack, skill, move.
    void setAbilities(int flag, const std::shared_ptr<Character>& role, int abilities);

private:
    struct Countdown {
        int total = 0;
        int count = 0;
    };
    void scheduleTick(const std::shared_ptr<Character>& role, const std::shared_ptr<Countdown>& countdown);
    void countdownTick(const std::shared_ptr<Character>& role, const std::shared_ptr<Countdown>& countdown);
    void setAvatarShow(const std::shared_ptr<Character>& role, bool visible);
    void refRoleBuffBox(const std::shared_ptr<Character>& role);
    void refreshButtons(const std::shared_ptr<Character>& role);

    PerActor<Character, StatAmounts> plusAmounts_;
    bool nameFound_ = false;  // the bundle has the name: it pops up at a start
};
