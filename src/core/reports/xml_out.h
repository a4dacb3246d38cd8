// A small writer of indented XML elements: attribute values escaped, every
// name turned into well-formed UTF-8, so whatever a team file holds, the file
// parses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tally {

struct XmlAttribute {
    std::string_view name;
    std::string value;
};
using XmlAttributes = std::vector<XmlAttribute>;

// The attribute value as XML writes it: markup characters, quotes and line
// breaks as references, other control characters (which XML 1.0 cannot hold)
// and bytes that are not UTF-8 as U+FFFD.
std::string XmlEscaped(std::string_view text);

class XmlOut {
  public:
    // Starts the text with the XML declaration.
    XmlOut();

    void Open(std::string_view element, const XmlAttributes& attributes = {});
    void Empty(std::string_view element, const XmlAttributes& attributes);
    void Close(std::string_view element);

    const std::string& text() const { return text_; }

  private:
    void Start(std::string_view element, const XmlAttributes& attributes);

    std::string text_;
    int depth_ = 0;
};

}  // namespace tally
