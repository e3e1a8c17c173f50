#pragma once
// The header of an effect group: its id (the id of its skill) and its hit kind.

class EffectGroupVO {
public:
    EffectGroupVO(int id, int type) : id_(id), type_(type) {}
    int getId() const { return id_; }
    // A hit kind of SkillConst: ONLY_HIT, FLY_HIT, REMOTE_HIT or BIGRANGE_HIT.
    int getType() const { return type_; }

private:
    int id_;
    int type_;
};
