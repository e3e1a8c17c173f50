#pragma once
// Loads the picture of one picture record into the frame cache, whole (map pictures) or
// cut into frames (role, effect, object and buff sheets), then sends "LOAD_COMPLETE" without
// a picture. A record whose whole picture is cached completes at once, inside the call, so
// an owner adds its listeners first. One loader serves one record.
//
// A file that cannot be read sends no notice: the owner hears of it through onFailed only.
// While its file is read the loader is kept alive by the load, so an owner need not hold it.

#include "platform/assets/AssetLoader.h"
#include "platform/display/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ImgLoader;
class LoadingEvent;
class ResImgVO;

class ResDataLoader : public qv::EventDispatcher, public std::enable_shared_from_this<ResDataLoader> {
public:
    // The file kind of sheets and map pictures: one picture whose first frame holds the grid.
    static constexpr const char* SHEET_EXTENSION = "png";

    static std::shared_ptr<ResDataLoader> create() { return std::make_shared<ResDataLoader>(); }

    void loadResImgData(std::shared_ptr<ResImgVO> record);

    // What an asset loader may do ahead with the record's picture file (it cuts a sheet; a
    // map picture stays whole), for a load whose effect reference will be effectRef. A load
    // that arrives prepared is stored as it is, any other is cut on arrival: the frames are
    // the same.
    static qv::PicturePreparation preparationFor(const ResImgVO& record, const std::vector<int>& effectRef);

    // Called, instead of any notice, when the record's file cannot be read.
    std::function<void(const std::string& error)> onFailed;

    const std::shared_ptr<ResImgVO>& resImgVO() const { return record_; }

private:
    void onPicture(ImgLoader& loader, LoadingEvent& event);

    std::shared_ptr<ResImgVO> record_;
};
