#pragma once
// The start-up chain: the ten data files strictly one after another, each loaded only
// once the previous one has been parsed; then the main menu when a saved profile exists,
// else the opening story. A file that fails stops the chain where it is: the logo stays.

#include <memory>

class XmlLoadControl : public std::enable_shared_from_this<XmlLoadControl> {
public:
    // One step: loads the next file of the list, or ends the chain when none is left.
    void loadGameXml();

private:
    void finish();
};
