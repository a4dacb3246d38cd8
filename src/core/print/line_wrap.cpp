#include "core/print/line_wrap.h"

namespace tally {

namespace {

// The length of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t n = 1;
    while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) {
        ++n;
    }
    return n;
}

}  // namespace

std::vector<std::string> WrapToWidth(std::string_view text, double width,
                                     const std::function<double(std::string_view)>& measure) {
    std::vector<std::string> pieces;
    while (measure(text) > width) {
        // The longest run of whole characters that fits, at least one character.
        std::size_t fits = CharacterLength(text, 0);
        for (std::size_t end = fits; end < text.size();) {
            end += CharacterLength(text, end);
            if (measure(text.substr(0, end)) > width) {
                break;
            }
            fits = end;
        }
        // Back to the last blank inside it, when there is one past the start.
        std::size_t cut = fits;
        if (fits < text.size() && text[fits] != ' ') {
            const std::size_t blank = text.substr(0, fits).rfind(' ');
            if (blank != std::string_view::npos && blank > 0) {
                cut = blank;
            }
        }
        std::string_view piece = text.substr(0, cut);
        while (piece.size() > 1 && piece.back() == ' ') {
            piece.remove_suffix(1);
        }
        pieces.emplace_back(piece);
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        if (text.empty()) {
            return pieces;
        }
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace tally
