#pragma once
// The program's one modal message box (OK, or Yes and No, with an optional countdown that
// answers No by itself) and the floating pop message. At most one box shows at a time: a
// box asked for while another shows is dropped whole, its callbacks never run.

#include <functional>
#include <string>

namespace qv {
class Event;
}

class UIAlert {
public:
    using Callback = std::function<void()>;

    static constexpr int OK = 0;
    static constexpr int YES = 1;
    static constexpr int NO = 2;

    // Kind 0 the OK box, 1 the Yes/No box, any other a box without buttons.
    static void show(const std::string& text, int kind = 0, Callback yes = nullptr, Callback no = nullptr,
                     int countdown = 0, int width = 600, bool html = false);
    // Floats a text up over everything for `time` ms; independent of the box.
    static void showPopMsg(const std::string& text, bool html = false, int time = 2000);
    // The press callback of the box's buttons: the button's name gives the answer.
    static void onClick(qv::Event& event);
    // Closes the current box and runs the callback of the answer (the yes callback for OK).
    static void doClose(int answer);

    // From the moment a box is shown until it closes.
    static bool isShow() { return showing; }
    inline static bool showing = false;

    // Forgets every box and the shared timer (a new run, a test).
    static void reset();

private:
    static void onTick();
    static void startTimer();
};
