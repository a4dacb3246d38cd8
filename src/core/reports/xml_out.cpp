#include "core/reports/xml_out.h"

#include "core/model/utf8_text.h"

namespace tally {

std::string XmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : ValidUtf8(text)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\t':
                out += "&#9;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\xEF\xBF\xBD";
                } else {
                    out += c;
                }
        }
    }
    return out;
}

XmlOut::XmlOut() : text_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") {}

void XmlOut::Start(std::string_view element, const XmlAttributes& attributes) {
    text_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    text_ += '<';
    text_ += element;
    for (const XmlAttribute& a : attributes) {
        text_ += ' ';
        text_ += a.name;
        text_ += "=\"";
        text_ += XmlEscaped(a.value);
        text_ += '"';
    }
}

void XmlOut::Open(std::string_view element, const XmlAttributes& attributes) {
    Start(element, attributes);
    text_ += ">\n";
    ++depth_;
}

void XmlOut::Empty(std::string_view element, const XmlAttributes& attributes) {
    Start(element, attributes);
    text_ += "/>\n";
}

void XmlOut::Close(std::string_view element) {
    --depth_;
    text_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    text_ += "</";
    text_ += element;
    text_ += ">\n";
}

}  // namespace tally
