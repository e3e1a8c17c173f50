#include "platform/xml/XmlDocument.h"

#include <algorithm>

namespace qv::xml {

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

int lineOfOffset(std::string_view text, std::ptrdiff_t offset) {
    const auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, std::ptrdiff_t(text.size())));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + end, '\n'));
}

namespace {

// pugixml tolerates a few things that are not XML; the data files must be XML.
// Returns the offending node, or an empty node when the top level is sound.
pugi::xml_node strayTopLevelNode(const pugi::xml_document& doc) {
    int elements = 0;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element && ++elements > 1) return n;
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return n;
    }
    return {};
}

// pugixml keeps a repeated attribute; XML forbids it. Returns the element that has one.
pugi::xml_node elementWithRepeatedAttribute(pugi::xml_node root) {
    struct Finder : pugi::xml_tree_walker {
        pugi::xml_node found;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_element) return true;
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
                for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
                    if (std::string_view(a.name()) == b.name()) {
                        found = node;
                        return false;
                    }
                }
            }
            return true;
        }
    } finder;
    if (root.type() == pugi::node_element) {
        pugi::xml_node self = root;
        if (!finder.for_each(self)) return finder.found;
    }
    root.traverse(finder);
    return finder.found;
}

}  // namespace

bool XmlDocument::parse(std::string_view text, std::string_view fileName) {
    doc_ = std::make_unique<pugi::xml_document>();
    error_.clear();
    fileName_ = fileName;
    // Fragment mode keeps text that stands outside the root, so it can be refused;
    // blanks between top-level nodes are still dropped (no parse_ws_pcdata).
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_fragment;
    const pugi::xml_parse_result result = doc_->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);

    std::string what;
    std::ptrdiff_t offset = 0;
    if (!result) {
        what = result.description();
        offset = result.offset;
    } else if (!doc_->document_element()) {
        what = "No document element found";
        offset = std::ptrdiff_t(text.size());
    } else if (pugi::xml_node stray = strayTopLevelNode(*doc_)) {
        what = stray.type() == pugi::node_element ? "More than one root element" : "Text outside the root element";
        // A text node starts with the blanks before its first letter; point at the letter.
        const std::string_view value = stray.value();
        offset = stray.offset_debug() + std::ptrdiff_t(std::min(value.size(), value.find_first_not_of(" \t\r\n")));
    } else if (pugi::xml_node repeated = elementWithRepeatedAttribute(doc_->document_element())) {
        what = "Repeated attribute in element <" + std::string(repeated.name()) + ">";
        offset = repeated.offset_debug();
    } else {
        return true;
    }
    error_ = std::string(fileName) + ": line " + std::to_string(lineOfOffset(text, offset)) + ": " + what;
    doc_ = std::make_unique<pugi::xml_document>();
    return false;
}

XmlElement XmlDocument::root() const { return XmlElement(doc_->document_element()); }

}  // namespace qv::xml
