#include "core/model/xml_scan.h"

#include <cstdint>

#include "core/model/format.h"

namespace tally {

namespace {

bool IsNameChar(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The value with its references replaced; nothing for an unknown or broken one.
std::optional<std::string> Decode(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '&') {
            out += value[i];
            continue;
        }
        const std::size_t end = value.find(';', i);
        if (end == std::string_view::npos || end - i > 10) {
            return std::nullopt;
        }
        const std::string_view ref = value.substr(i + 1, end - i - 1);
        if (ref == "amp") {
            out += '&';
        } else if (ref == "lt") {
            out += '<';
        } else if (ref == "gt") {
            out += '>';
        } else if (ref == "quot") {
            out += '"';
        } else if (ref == "apos") {
            out += '\'';
        } else if (ref.size() > 1 && ref[0] == '#') {
            const bool hex = ref[1] == 'x';
            std::uint32_t code = 0;
            const std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty()) {
                return std::nullopt;
            }
            for (const char c : digits) {
                const int d = c >= '0' && c <= '9'          ? c - '0'
                              : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                            : -1;
                if (d < 0) {
                    return std::nullopt;
                }
                code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
            }
            if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                return std::nullopt;
            }
            AppendUtf8(out, code);
        } else {
            return std::nullopt;
        }
        i = end;
    }
    return out;
}

class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    XmlScan Run() {
        while (pos_ < text_.size() && result_.ok()) {
            if (result_.tags.size() >= kMaxXmlTags) {
                Fail("more elements than an XML game file holds");
                break;
            }
            const std::size_t open = text_.find('<', pos_);
            CountLines(open == std::string_view::npos ? text_.size() : open);
            if (open == std::string_view::npos) {
                break;
            }
            pos_ = open;
            Markup();
        }
        if (result_.ok() && depth_ != 0) {
            Fail("the file ends inside an element");
        }
        if (result_.ok() && result_.tags.empty()) {
            Fail("no element");
        }
        return std::move(result_);
    }

  private:
    void CountLines(std::size_t to) {
        for (; pos_ < to; ++pos_) {
            line_ += text_[pos_] == '\n' ? 1 : 0;
        }
    }

    void Fail(std::string_view why) {
        result_.error = Format("line %zu: %.*s", line_, static_cast<int>(why.size()), why.data());
    }

    // Skips to the end of `closer`, counting lines; false when there is none.
    bool SkipPast(std::string_view closer) {
        const std::size_t end = text_.find(closer, pos_);
        if (end == std::string_view::npos) {
            Fail("unterminated markup");
            return false;
        }
        CountLines(end + closer.size());
        return true;
    }

    void Markup() {
        const std::string_view rest = text_.substr(pos_);
        if (rest.starts_with("<?")) {
            SkipPast("?>");
        } else if (rest.starts_with("<!--")) {
            SkipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            SkipPast("]]>");
        } else if (rest.starts_with("<!")) {
            SkipPast(">");
        } else if (rest.starts_with("</")) {
            EndTag();
        } else {
            StartTag();
        }
    }

    std::string Name() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) {
            ++pos_;
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            line_ += text_[pos_++] == '\n' ? 1 : 0;
        }
    }

    void EndTag() {
        pos_ += 2;
        XmlTag tag{XmlTag::Kind::kEnd, Name(), {}, line_, depth_};
        SkipSpace();
        if (tag.name.empty() || pos_ >= text_.size() || text_[pos_] != '>') {
            return Fail("a broken end tag");
        }
        ++pos_;
        if (open_.empty() || open_.back() != tag.name) {
            return Fail("an end tag that closes no open element: " + tag.name);
        }
        open_.pop_back();
        --depth_;
        result_.tags.push_back(std::move(tag));
    }

    void StartTag() {
        ++pos_;
        XmlTag tag{XmlTag::Kind::kStart, Name(), {}, line_, depth_ + 1};
        if (tag.name.empty()) {
            return Fail("a '<' that begins no element");
        }
        if (depth_ == 0 && rootSeen_) {
            return Fail("a second root element");
        }
        for (;;) {
            SkipSpace();
            if (pos_ >= text_.size()) {
                return Fail("the file ends inside a tag");
            }
            if (text_[pos_] == '>' || text_.substr(pos_).starts_with("/>")) {
                break;
            }
            std::string attribute = Name();
            SkipSpace();
            if (attribute.empty() || pos_ >= text_.size() || text_[pos_] != '=') {
                return Fail("a broken attribute in <" + tag.name + ">");
            }
            ++pos_;
            SkipSpace();
            const char quote = pos_ < text_.size() ? text_[pos_] : '\0';
            const std::size_t end = quote == '"' || quote == '\'' ? text_.find(quote, pos_ + 1)
                                                                  : std::string_view::npos;
            if (end == std::string_view::npos) {
                return Fail("an attribute value without its quotes in <" + tag.name + ">");
            }
            const std::string_view raw = text_.substr(pos_ + 1, end - pos_ - 1);
            if (raw.find('<') != std::string_view::npos) {
                return Fail("a '<' inside an attribute value");
            }
            const std::optional<std::string> value = Decode(raw);
            if (!value) {
                return Fail("an unknown reference in an attribute value");
            }
            CountLines(end + 1);
            tag.attributes.emplace_back(std::move(attribute), *value);
        }
        const bool empty = text_[pos_] == '/';
        pos_ += empty ? 2 : 1;
        rootSeen_ = true;
        if (empty) {
            XmlTag end{XmlTag::Kind::kEnd, tag.name, {}, line_, tag.depth};
            result_.tags.push_back(std::move(tag));
            result_.tags.push_back(std::move(end));
            return;
        }
        ++depth_;
        open_.push_back(tag.name);
        result_.tags.push_back(std::move(tag));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    int depth_ = 0;
    bool rootSeen_ = false;
    std::vector<std::string> open_;
    XmlScan result_;
};

}  // namespace

std::optional<std::string> XmlTag::Attribute(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) {
            return value;
        }
    }
    return std::nullopt;
}

XmlScan ScanXml(std::string_view text) {
    return Scanner(text).Run();
}

}  // namespace tally
