/*
 * Answers lookups on one pugixml element by walking its direct children or its attributes in
 * document order. The filtered lists start from the children of a name and test an attribute on
 * each, and the typed attribute readers share one private lookup. On an empty node the walks end
 * at once, which is how a missing element yields empty results through a chain of calls.
 */
#include "platform/xml/XmlElement.h"

#include "platform/xml/IntText.h"

namespace qv::xml {

// pugixml compares names as C strings, and a string_view need not end in a NUL:
// every lookup here compares lengths and bytes itself.
namespace {
bool sameName(const char* name, std::string_view wanted) { return std::string_view(name) == wanted; }
}  // namespace

XmlElement XmlElement::child(std::string_view name) const {
    for (pugi::xml_node n = node_.first_child(); n; n = n.next_sibling()) {
        // The type test passes over text and comments; the walk does not go down into
        // grandchildren.
        if (n.type() == pugi::node_element && sameName(n.name(), name)) return XmlElement(n);
    }
    return {};
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> found;
    for (pugi::xml_node n = node_.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element && sameName(n.name(), name)) found.emplace_back(n);
    }
    return found;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> found;
    for (pugi::xml_node n = node_.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element) found.emplace_back(n);
    }
    return found;
}

std::vector<XmlElement> XmlElement::childrenWhere(std::string_view name, std::string_view attributeName,
                                                  std::string_view value) const {
    std::vector<XmlElement> found;
    for (const XmlElement& e : children(name)) {
        pugi::xml_attribute a = e.attribute(attributeName);
        // The test of the attribute itself comes first, so an absent one does not match a search
        // for empty text.
        if (a && std::string_view(a.value()) == value) found.push_back(e);
    }
    return found;
}

std::vector<XmlElement> XmlElement::childrenWhere(std::string_view name, std::string_view attributeName,
                                                  std::int32_t value) const {
    std::vector<XmlElement> found;
    for (const XmlElement& e : children(name)) {
        // An absent attribute reads 0, so without the presence check a search for 0 would also
        // return elements that lack it. A present attribute that is not a number still matches 0.
        if (e.hasAttribute(attributeName) && e.intAttribute(attributeName) == value) found.push_back(e);
    }
    return found;
}

pugi::xml_attribute XmlElement::attribute(std::string_view name) const {
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute()) {
        if (sameName(a.name(), name)) return a;
    }
    return {};
}

bool XmlElement::hasAttribute(std::string_view name) const { return static_cast<bool>(attribute(name)); }

std::int32_t XmlElement::intAttribute(std::string_view name) const {
    pugi::xml_attribute a = attribute(name);
    // Goes through the same cut as other integers, so "7.9" gives 7 and " 12 " gives 12.
    return a ? toInt(std::string_view(a.value())) : 0;
}

std::string XmlElement::textAttribute(std::string_view name) const {
    pugi::xml_attribute a = attribute(name);
    // Returns an owned copy, which stays usable after the document is gone.
    return a ? std::string(a.value()) : std::string();
}

}  // namespace qv::xml
