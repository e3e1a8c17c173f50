#pragma once
// One item of the store: equipment or a consumable, with its stat bonuses.

#include "engine/utils/HashMap.h"
#include "platform/xml/IntText.h"

#include <string>

class EquipVO {
public:
    int getId() const { return id_; }
    void setId(int v) { id_ = v; }
    const std::string& getName() const { return name_; }
    void setName(std::string v) { name_ = std::move(v); }
    int getIcon() const { return icon_; }
    void setIcon(int v) { icon_ = v; }
    const std::string& getDescript() const { return descript_; }
    void setDescript(std::string v) { descript_ = std::move(v); }
    // ItemConst: 1 to 5 equipment, 9 consumable.
    int getType() const { return type_; }
    void setType(int v) { type_ = v; }
    int getPrice() const { return price_; }
    void setPrice(int v) { price_ = v; }
    // Player level needed to buy it.
    int getLv() const { return lv_; }
    void setLv(int v) { lv_ = v; }
    // Attribute id to value text, as the attribute list wrote them.
    HashMap<std::string>& getAttributes() { return attributes_; }
    const HashMap<std::string>& getAttributes() const { return attributes_; }
    // An attribute's value read as an integer; 0 when absent or not a number.
    int getAttributeValue(int attributeId) const { return qv::xml::toInt(attributes_.getValue(attributeId)); }
    // A reward count the result window sets on the record it shows.
    int getNum() const { return num_; }
    void setNum(int v) { num_ = v; }

private:
    int id_ = 0;
    std::string name_;
    int icon_ = 0;
    std::string descript_;
    int type_ = 0;
    int price_ = 0;
    int lv_ = 0;
    HashMap<std::string> attributes_;
    int num_ = 0;
};
