#pragma once
// A canvas that loads a picture file by its path and centres it over an optional frame:
// unit portraits, item and buff icons. A picture that cannot be loaded leaves the image
// empty, silently.

#include "engine/ui/UICanvas.h"

#include <memory>
#include <optional>
#include <string>

class ImgLoader;

class UIImage : public UICanvas {
    struct Token {};

public:
    static std::shared_ptr<UIImage> create(std::shared_ptr<qv::DisplayObject> frame = nullptr,
                                           std::optional<Point> size = std::nullopt);
    explicit UIImage(Token) {}

    const std::optional<std::string>& filePath() const { return filePath_; }
    // Clears the picture shown and loads the new one; none leaves the image empty.
    void filePath(std::optional<std::string> path);
    // Scales the picture (not the frame); may come before any load.
    void setScale(double factor);
    void setImgCenter();

    const std::shared_ptr<ImgLoader>& fileImg() const { return fileImg_; }

private:
    std::shared_ptr<ImgLoader> fileImg_;
    std::optional<std::string> filePath_;
};
