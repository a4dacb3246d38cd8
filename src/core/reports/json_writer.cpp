#include "core/reports/json_writer.h"

#include <cmath>
#include <cstdio>

#include "core/model/format.h"
#include "core/model/utf8_text.h"

namespace tally {

void JsonWriter::Key(std::string_view key) {
    NextItem();
    AppendQuoted(key);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    NextItem();
    AppendQuoted(text);
}

void JsonWriter::Number(std::int64_t number) {
    NextItem();
    out_ += std::to_string(number);
}

void JsonWriter::Number(const Decimal& decimal) {
    NextItem();
    out_ += std::isfinite(decimal.value) ? ValueText(decimal) : "null";
}

void JsonWriter::Bool(bool value) {
    NextItem();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    NextItem();
    out_ += "null";
}

void JsonWriter::Value(const ReportValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        Number(*number);
    } else if (const auto* decimal = std::get_if<Decimal>(&value)) {
        Number(*decimal);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        String(*text);
    } else {
        Null();
    }
}

void JsonWriter::Open(char bracket) {
    NextItem();
    out_ += bracket;
    filled_.push_back(false);
}

void JsonWriter::Close(char bracket) {
    const bool filled = !filled_.empty() && filled_.back();
    if (!filled_.empty()) {
        filled_.pop_back();
    }
    if (filled) {
        out_ += '\n';
        Indent();
    }
    out_ += bracket;
    if (filled_.empty()) {
        out_ += '\n';
    }
}

void JsonWriter::NextItem() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (filled_.empty()) {
        return;
    }
    if (filled_.back()) {
        out_ += ',';
    }
    filled_.back() = true;
    out_ += '\n';
    Indent();
}

void JsonWriter::AppendQuoted(std::string_view text) {
    out_ += '"';
    for (const char c : ValidUtf8(text)) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out_ += Format("\\u%04x", static_cast<unsigned>(c));
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

void JsonWriter::Indent() {
    out_.append(2 * filled_.size(), ' ');
}

}  // namespace tally
