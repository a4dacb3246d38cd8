// A small JSON writer for the data exports, so that the core needs no library
// beyond the standard one: objects, arrays, strings (UTF-8, other bytes
// U+FFFD), whole numbers and decimals, indented two blanks a level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/report_table.h"

namespace tally {

class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // The key of the next value inside an object.
    void Key(std::string_view key);

    void String(std::string_view text);
    void Number(std::int64_t number);
    // With the decimal's places; a value that is not finite is written as null.
    void Number(const Decimal& decimal);
    void Bool(bool value);
    void Null();
    void Value(const ReportValue& value);

  private:
    void Open(char bracket);
    void Close(char bracket);
    // The comma and line break before a value in an array or before a key.
    void NextItem();
    void AppendQuoted(std::string_view text);
    void Indent();

    std::string& out_;
    // One entry per open bracket: whether it holds an item yet.
    std::vector<bool> filled_;
    bool afterKey_ = false;
};

}  // namespace tally
