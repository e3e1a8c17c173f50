#pragma once
// A read-only view of one element of a parsed document. It stays valid as long as
// the XmlDocument that made it; a default-made or not-found element is empty and
// answers every question with nothing (no children, 0, empty text).

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace qv::xml {

class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node node) : node_(node.type() == pugi::node_element ? node : pugi::xml_node()) {}

    explicit operator bool() const { return !node_.empty(); }
    std::string_view name() const { return node_.name(); }

    // The first child element of that name, or an empty element.
    XmlElement child(std::string_view name) const;
    // Every child element of that name, in document order.
    std::vector<XmlElement> children(std::string_view name) const;
    // Every child element, in document order.
    std::vector<XmlElement> children() const;
    // The children of that name whose attribute has exactly that text, in document order.
    std::vector<XmlElement> childrenWhere(std::string_view name, std::string_view attribute,
                                          std::string_view value) const;
    // The same, comparing the attribute read as an integer ("0041" matches 41).
    std::vector<XmlElement> childrenWhere(std::string_view name, std::string_view attribute,
                                          std::int32_t value) const;

    bool hasAttribute(std::string_view name) const;
    // The attribute read by the integer cut (toInt): absent, empty or not a number gives 0.
    std::int32_t intAttribute(std::string_view name) const;
    // The attribute's text unchanged; an absent attribute gives the empty text.
    std::string textAttribute(std::string_view name) const;

private:
    pugi::xml_attribute attribute(std::string_view name) const;

    pugi::xml_node node_;
};

}  // namespace qv::xml
