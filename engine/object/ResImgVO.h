#pragma once
// One picture or animation sheet of the data: a map picture, a role or effect sheet, a
// pick-up object or a buff sheet. Registries share one record among all readers; the
// loaders set the file path and the effect reference on it in place.

#include <optional>
#include <string>
#include <vector>

class ResImgVO {
public:
    virtual ~ResImgVO() = default;

    int getId() const { return id_; }
    void setId(int v) { id_ = v; }
    // A second sheet whose frames continue this sheet's frame list; 0 none.
    int getId2() const { return id2_; }
    void setId2(int v) { id2_ = v; }
    // Picture file id (the data's imgFile); the loaders derive the path from it.
    int getIcon() const { return icon_; }
    void setIcon(int v) { icon_ = v; }
    const std::string& getImgFile() const { return imgFile_; }
    void setImgFile(std::string v) { imgFile_ = std::move(v); }
    int getDisplayW() const { return displayW_; }
    void setDisplayW(int v) { displayW_ = v; }
    int getDisplayH() const { return displayH_; }
    void setDisplayH(int v) { displayH_ = v; }
    // Placement of a skill effect; a borrowed effect reads its own (see SubEffect).
    virtual int getOffsetX() const { return offsetX_; }
    void setOffsetX(int v) { offsetX_ = v; }
    virtual int getOffsetY() const { return offsetY_; }
    void setOffsetY(int v) { offsetY_ = v; }
    // Per action row, the index of the row's last frame in the sheet; 0 where absent.
    const std::vector<int>& getAnimaFrame() const { return animaFrame_; }
    void setAnimaFrame(std::vector<int> v) { animaFrame_ = std::move(v); }
    // Combo steps of the attack row; only heroes with a combo have one.
    const std::optional<std::vector<int>>& getAtkAnimaFrame() const { return atkAnimaFrame_; }
    void setAtkAnimaFrame(std::optional<std::vector<int>> v) { atkAnimaFrame_ = std::move(v); }
    int getType() const { return type_; }
    void setType(int v) { type_ = v; }
    int getLayer() const { return layer_; }
    void setLayer(int v) { layer_ = v; }
    int getCenterX() const { return centerX_; }
    void setCenterX(int v) { centerX_ = v; }
    int getCenterY() const { return centerY_; }
    void setCenterY(int v) { centerY_ = v; }
    // 0 map picture, 1 role or effect sheet, 2 pick-up object or buff sheet.
    int getResType() const { return resType_; }
    void setResType(int v) { resType_ = v; }
    int getImgIcon() const { return imgIcon_; }
    void setImgIcon(int v) { imgIcon_ = v; }
    // [effect group id, phase] of an effect sheet about to be cut; none otherwise.
    const std::optional<std::vector<int>>& getOtherArr() const { return otherArr_; }
    void setOtherArr(std::optional<std::vector<int>> v) { otherArr_ = std::move(v); }

private:
    int id_ = 0;
    int id2_ = 0;
    int icon_ = 0;
    std::string imgFile_;
    int displayW_ = 0;
    int displayH_ = 0;
    int offsetX_ = 0;
    int offsetY_ = 0;
    std::vector<int> animaFrame_;
    std::optional<std::vector<int>> atkAnimaFrame_;
    int type_ = 0;
    int layer_ = 0;
    int centerX_ = 0;
    int centerY_ = 0;
    int resType_ = 0;
    int imgIcon_ = 0;
    std::optional<std::vector<int>> otherArr_;
};
