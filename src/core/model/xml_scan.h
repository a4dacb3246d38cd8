// Reads the elements of an XML file that another program wrote: start and end
// tags with their names, decoded attributes and line numbers. Text content,
// comments, processing instructions and the document type are skipped; the
// file is trusted for nothing (a malformed tag stops the reading with its line).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tally {

struct XmlTag {
    enum class Kind { kStart, kEnd };
    Kind kind = Kind::kStart;
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::size_t line = 1;
    int depth = 0;  // 1 for the root element and its end tag

    // The attribute's decoded value, if the tag has it.
    std::optional<std::string> Attribute(std::string_view attribute) const;
};

struct XmlScan {
    std::vector<XmlTag> tags;  // in file order; an empty element gives a start and an end
    std::string error;         // empty when the whole file was read
    bool ok() const { return error.empty(); }
};

// A game file's XML holds a few thousand elements; reading stops with an
// error past this many, so a hostile file never costs memory without bound.
inline constexpr std::size_t kMaxXmlTags = 200000;

XmlScan ScanXml(std::string_view text);

}  // namespace tally
