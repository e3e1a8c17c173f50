/*
 * Abstract interface to prepare, play, place and clear a sheet-drawn object; ResImgVO is only
 * forward-declared, since a reference needs no full type.
 */
#pragma once
// What every sheet-animated object of the battlefield offers.

class ResImgVO;

class IGameObj {
public:
    virtual ~IGameObj() = default;

    virtual void initGameObj(const ResImgVO& record, int direction) = 0;
    virtual void drawDisplayBd(int frame) = 0;
    virtual void removeTimer() = 0;
    virtual void playAnima(int action, int playType) = 0;
    virtual void clearObject() = 0;
    virtual void setLocation(int x, int y) = 0;
    virtual void setAminaDelay(int factor) = 0;
};
