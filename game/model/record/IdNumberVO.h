#pragma once
// A consumable's stock: its item id and the count held.

class IdNumberVO {
public:
    IdNumberVO(int id, int num) : id_(id), num_(num) {}
    int getId() const { return id_; }
    void setId(int v) { id_ = v; }
    int getNum() const { return num_; }
    void setNum(int v) { num_ = v; }

private:
    int id_;
    int num_;
};
