#pragma once
// One story line: its number, the speaking unit (0 in the opening story), the side of
// the speaker's portrait (0 left, 1 right) and the text.

#include <string>

class StoryVO {
public:
    int getId() const { return id_; }
    void setId(int v) { id_ = v; }
    int getRoleId() const { return roleId_; }
    void setRoleId(int v) { roleId_ = v; }
    int getDirection() const { return direction_; }
    void setDirection(int v) { direction_ = v; }
    const std::string& getContent() const { return content_; }
    void setContent(std::string v) { content_ = std::move(v); }

private:
    int id_ = 0;
    int roleId_ = 0;
    int direction_ = 0;
    std::string content_;
};
