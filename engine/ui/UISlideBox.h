#pragma once
// A row (or column) of equally sized pages swiped one page at a time. The box follows
// the pointer while it is dragged; at the release it turns at most one page, by the
// direction of the pointer's last step, and glides to that page. The completion event
// goes out at every release, as the glide starts.

#include "platform/display/Container.h"

#include <memory>
#include <vector>

class UISlideBox : public qv::Container {
public:
    static constexpr int TYPE_HORI = 0;
    static constexpr int TYPE_VERT = 1;
    static constexpr const char* COMPLETE = "complete";
    static constexpr double SLIDE_MS = 600;

    explicit UISlideBox(int slideRect, int slideType = TYPE_HORI) : slideRect(slideRect), slideType(slideType) {}
    static std::shared_ptr<UISlideBox> create(int slideRect, int slideType = TYPE_HORI) {
        return std::make_shared<UISlideBox>(slideRect, slideType);
    }
    ~UISlideBox() override;

    // Places and adds the pages in order, goes back to page 0 and starts listening.
    void addSlideList(std::vector<std::shared_ptr<qv::DisplayObject>> pages);

    // Plain values: setting pageIndex does not move the box.
    int slideRect = 0;
    int slideType = TYPE_HORI;
    int pageIndex = 0;
    int maxIndex = 0;

private:
    struct Pos {
        int x = 0;
        int y = 0;
    };
    Pos pointerInBox(const qv::Event& event) const;
    int along(Pos p) const { return slideType == TYPE_VERT ? p.y : p.x; }
    void onPress(qv::Event& event);
    void onMove(qv::Event& event);
    void onRelease();
    void stopListeningToParent();

    std::vector<std::shared_ptr<qv::DisplayObject>> pages_;
    Pos pressPos_;
    Pos lastPos_;
    // The parent heard from during a drag, and its two listeners.
    std::weak_ptr<qv::Container> dragParent_;
    qv::ListenerHandle moveListener_ = 0;
    qv::ListenerHandle releaseListener_ = 0;
};
