/*
 * Tests the reading of XML configuration files and the conversion of their texts to integers. A
 * document is parsed from text together with a file name used in error messages, and its elements
 * are then reached from root() by name or by attribute value. Lookups that find nothing give an
 * empty element, an empty text or 0, so calls can be chained without checks in between. Integer
 * attributes follow the same lenient rules as toInt.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/xml/IntText.h"
#include "platform/xml/XmlDocument.h"

namespace qv::xml {
namespace {

// Blanks around the number are ignored and a fraction is cut off, so "-1.9" gives -1. Anything
// else in the text makes the whole result 0, not the leading digits: "12abc" is 0 and not 12.
// Numbers out of range stop at the nearest int limit.
TEST(IntTextTest, ReadsOnlyWholeNumbers) {
    struct Case { const char* text; std::int32_t expected; };
    const Case cases[] = {
        {"42", 42},        {" 42 ", 42},      {"\t-84\n", -84},  {"+7", 7},
        {"1.9", 1},        {"-1.9", -1},      {"5.", 5},         {".5", 0},
        {"-0", 0},         {"", 0},           {"  ", 0},         {"-", 0},
        {".", 0},          {"8,9", 0},        {"12abc", 0},      {"1 2", 0},
        {"0x1F", 0},       {"1e3", 0},        {"--1", 0},        {"1.2.3", 0},
        {"2147483647", INT_MAX},              {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},              {"-99999999999999999999999", INT_MIN},
        {"99999999999999999999999.5", INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(toInt(std::string_view(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(IntTextTest, CutsRealsTowardZeroAndClamps) {
    EXPECT_EQ(toInt(1.9), 1);
    EXPECT_EQ(toInt(-1.9), -1);
    EXPECT_EQ(toInt(1e12), INT_MAX);
    EXPECT_EQ(toInt(-1e12), INT_MIN);
    // NaN has no nearest integer and becomes 0, while infinity clamps like any number that is too
    // large.
    EXPECT_EQ(toInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(toInt(std::numeric_limits<double>::infinity()), INT_MAX);
}

TEST(XmlDocumentTest, AcceptsMarkDeclarationAndCommentsBeforeTheRoot) {
    XmlDocument doc;
    // The first three bytes are the UTF-8 byte order mark, which has to be skipped before the
    // declaration.
    ASSERT_TRUE(doc.parse("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- maps -->\n<maps><map id=\"1\"/></maps>",
                          "maps.xml"))
        << doc.error();
    EXPECT_EQ(doc.root().name(), "maps");
    EXPECT_EQ(doc.root().child("map").intAttribute("id"), 1);
}

TEST(XmlDocumentTest, ErrorsNameFileLineAndFault) {
    struct Case { const char* text; int line; const char* fault; };
    const Case cases[] = {
        {"<res>\n<resImg id=\"1\">\n</res>", 3, "mismatch"},
        {"<res>\n\n<resImg id=\"1\" id=\"2\"/></res>", 3, "Repeated attribute"},
        {"<res>\n<a/>\n", 2, ""},
        {"", 1, "No document element"},
        {"<!-- only a comment -->", 1, "No document element"},
        {"<a/>\n<b/>", 2, "More than one root"},
        {"<a/>\ntrailing", 2, "Text outside"},
    };
    for (const Case& c : cases) {
        XmlDocument doc;
        EXPECT_FALSE(doc.parse(c.text, "assets/conf/roles.xml")) << c.text;
        const std::string prefix = "assets/conf/roles.xml: line " + std::to_string(c.line) + ": ";
        // rfind with position 0 tests whether the message starts with the prefix.
        EXPECT_EQ(doc.error().rfind(prefix, 0), 0u) << doc.error();
        EXPECT_NE(doc.error().find(c.fault), std::string::npos) << doc.error();
        EXPECT_FALSE(doc.root());
    }
}

class XmlElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The groups are made for the lookups below: one id appears twice, one is padded with
        // zeros, and another element stands between them.
        ASSERT_TRUE(doc.parse(R"(<root>
  <effectGroup id="41000001"><effect resId="82000001" statu="1"/><effect resId="82000002" statu="3"/></effectGroup>
  <other/>
  <effectGroup id="0041000002" name=" two "><effect resId="82000003"/></effectGroup>
  <effectGroup id="41000001" name=""/>
</root>)",
                              "skills.xml"));
    }
    XmlDocument doc;
};

TEST_F(XmlElementTest, ChildrenByNameInDocumentOrder) {
    const auto groups = doc.root().children("effectGroup");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].intAttribute("id"), 41000001);
    EXPECT_EQ(groups[1].intAttribute("id"), 41000002);
    EXPECT_EQ(doc.root().children().size(), 4u);
    const auto effects = groups[0].children("effect");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[1].intAttribute("statu"), 3);
    EXPECT_TRUE(doc.root().children("Effectgroup").empty()) << "names are case-sensitive";
}

TEST_F(XmlElementTest, AttributesByName) {
    const auto group = doc.root().children("effectGroup")[1];
    EXPECT_EQ(group.textAttribute("name"), " two ") << "text is taken unchanged";
    EXPECT_EQ(group.textAttribute("missing"), "");
    EXPECT_FALSE(group.hasAttribute("missing"));
    EXPECT_EQ(group.intAttribute("missing"), 0);
    EXPECT_EQ(group.intAttribute("name"), 0);
}

TEST_F(XmlElementTest, FiltersByAttributeValue) {
    EXPECT_EQ(doc.root().childrenWhere("effectGroup", "id", "41000001").size(), 2u);
    // As text, "0041000002" differs from "41000002"; the lookup by number below converts the
    // attribute first and finds it.
    EXPECT_EQ(doc.root().childrenWhere("effectGroup", "id", "41000002").size(), 0u) << "text compares exactly";
    // The int32_t argument picks the overload that compares numbers.
    const auto byNumber = doc.root().childrenWhere("effectGroup", "id", std::int32_t{41000002});
    ASSERT_EQ(byNumber.size(), 1u);
    EXPECT_EQ(byNumber[0].textAttribute("name"), " two ");
}

TEST_F(XmlElementTest, MissingElementsAnswerWithNothing) {
    const XmlElement none = doc.root().child("absent");
    EXPECT_FALSE(none);
    // An empty element can be asked for children and attributes like a real one.
    EXPECT_TRUE(none.children().empty());
    EXPECT_FALSE(none.child("effect"));
    EXPECT_EQ(none.intAttribute("id"), 0);
    EXPECT_EQ(none.textAttribute("id"), "");
}

TEST(XmlDocumentTest, StaysUsableAfterBeingMoved) {
    XmlDocument doc;
    ASSERT_TRUE(doc.parse("<root><a id='3'/></root>", "x.xml"));
    // This element is taken before the move and read after it, so moving the document must not
    // relocate or free the nodes that elements refer to.
    const XmlElement a = doc.root().child("a");
    XmlDocument kept = std::move(doc);
    EXPECT_EQ(a.intAttribute("id"), 3);
    EXPECT_EQ(kept.root().child("a").intAttribute("id"), 3);
}

}  // namespace
}  // namespace qv::xml
