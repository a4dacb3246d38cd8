// The words a scorer's log knows: each verb with its bare words and its keys,
// and the kind of value every key takes.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tally {

enum class ValueKind {
    kPlayer,      // a uniform number as typed, a name as chosen from the list, or "-" (Clear)
    kSpot,        // [H|V][yard line text], e.g. V45, H20, G, VG; "-" empties the yard line
    kNumber,      // a whole number as typed into an edit; "" empties the edit
    kEditNumber,  // the same, at most 4 characters (the edit-play dialog's edits)
    kClock,       // MM:SS, or "-" for the Record Time dialog closed without OK
    kEditClock,   // MM:SS, or "-" for two empty edits
    kYesNo,
    kSide,    // home or visitor
    kChoice,  // one of the rule's choices
    kCode,    // a code of a list, by number or by name
    kText,    // a text of at most 24 characters
    kCodes,   // codes separated by commas, or "none"
    kDate,    // M/D/Y
    kTime,    // H:M
};

struct KeyRule {
    std::string_view key;
    ValueKind kind;
    std::string_view choices = {};  // kChoice: the values allowed, separated by '|'
    bool answer = false;            // answers a question: an error when nothing asked it
};

struct VerbRule {
    std::string_view verb;
    std::span<const KeyRule> keys;
    bool entry = false;  // the line fills an entry dialog
};

// The rule of `verb`, or none for a verb the log does not know.
const VerbRule* FindVerbRule(std::string_view verb);
const KeyRule* FindKeyRule(const VerbRule& rule, std::string_view key);

// Whether `value` is written as `rule` wants it; else what is wrong with it.
std::string CheckValue(const KeyRule& rule, std::string_view value);

// Whether `choice` is one of the '|'-separated `choices`.
bool IsOneOf(std::string_view choice, std::string_view choices);

// Code names are matched without regard to case, with '-' standing for a blank:
// "holding/illegal-use-of-hands" names "Holding/Illegal Use Of Hands".
bool SameCodeName(std::string_view written, std::string_view name);

}  // namespace tally
