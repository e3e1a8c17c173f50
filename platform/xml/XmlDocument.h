#pragma once
// One parsed XML data file. Parsing takes the text itself, so loaders and tests feed
// strings; a document that is not well-formed gives an error naming the file, the
// line and what is wrong, and no root.

#include <memory>
#include <string>
#include <string_view>

#include "platform/xml/XmlElement.h"

namespace qv::xml {

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // Parses text (UTF-8; a byte-order mark, a declaration and comments before the root
    // are fine). fileName names the file in the error and to readers. False: error() says why.
    bool parse(std::string_view text, std::string_view fileName);

    // "FILE: line N: WHAT" after a failed parse, else empty.
    const std::string& error() const { return error_; }
    // The name given to the last parse, for readers' diagnostics about values in the file.
    const std::string& fileName() const { return fileName_; }
    // The root element; empty before a successful parse.
    XmlElement root() const;

private:
    std::unique_ptr<pugi::xml_document> doc_;
    std::string error_;
    std::string fileName_;
};

// 1-based line of a byte offset into text.
int lineOfOffset(std::string_view text, std::ptrdiff_t offset);

}  // namespace qv::xml
