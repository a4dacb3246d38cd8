// The sub-commands of tallyfold-cli. Each lives in its own file and registers
// itself with a static `CommandRegistration`.
#pragma once

#include <charconv>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tally::cli {

// Exit statuses shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;  // refused or damaged input
inline constexpr int kExitUsage = 2;

struct CommandContext {
    std::span<const std::string> args;  // the arguments after the command name
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string name;
    std::string usage;    // arguments, e.g. "IN.txt OUT.tem"
    std::string summary;  // one line for the help text
    std::function<int(CommandContext&)> run;
};

std::vector<Command>& Commands();

struct CommandRegistration {
    explicit CommandRegistration(Command command) { Commands().push_back(std::move(command)); }
};

// Prints "usage: tallyfold-cli NAME USAGE" to err and returns kExitUsage.
int UsageError(CommandContext& ctx, std::string_view name);

// An option's value as a whole number: false unless all of it is one.
template <class Number>
bool ReadNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && at == end;
}

}  // namespace tally::cli
