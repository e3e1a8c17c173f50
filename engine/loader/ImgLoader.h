#pragma once
// A container that loads one picture file and shows it as its child, then tells its
// listeners with "LOAD_COMPLETE" carrying the picture. A file that cannot be read leaves
// a diagnostic (from the asset loader) and no notice.
//
// A load in progress keeps its loader alive until it completes or is cleared, so an
// owner that only waits for the notice need not hold the loader itself.

#include "platform/assets/AssetLoader.h"
#include "platform/display/Container.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ResImgVO;

class ImgLoader : public qv::Container {
public:
    static std::shared_ptr<ImgLoader> create() { return std::make_shared<ImgLoader>(); }
    // Clearing a subtree then unloads every loader in it that still has a file in hand
    // (DisposeHooks::install).
    static void installDisposeHook();

    // The file being loaded, or the one loaded and shown; unloading it takes its picture away.
    struct Handle {
        qv::LoadId load = 0;                    // while the file is being read
        std::shared_ptr<qv::DisplayObject> picture;  // once it was read
    };

    // Starts reading the file; an owner loading a second file into the same loader clears it first.
    void loadUrl(const std::string& path);
    // Unloads the file in hand, if any (its picture goes with it), and drops the handle.
    void clear();

    std::optional<Handle> loader;
    std::string fileUrl;
    // What the asset loader prepared from the file for the owner ahead of time, if it did
    // (AssetLoader::expectPictures); the picture may then be empty.
    std::any prepared;
    // Carried for the owner; never read here.
    std::shared_ptr<ResImgVO> resImgVO;
    // Told when the file cannot be read; a plain call, so no listener ever gets a failure
    // notice. The scene preload uses it to go on past a missing picture.
    std::function<void(const std::string& error)> onFailed;

private:
    void onLoaded(qv::LoadId id, qv::PictureResult result);
};
