/*
 * Cuts a text into pieces by taking them off its front until nothing is left.
 */
#include "framework/state/data.h"

namespace babbelwin {

std::vector<std::string> QuibData::getStringVector(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // An empty delimiter would be found at 0 again and again without the text getting shorter,
        // so the whole text is taken as one piece.
        const std::size_t end = delimiter.empty() ? std::string_view::npos : text.find(delimiter);
        pieces.emplace_back(text.substr(0, end));
        // With "," the text "a,,b," gives "a", "" and "b": after the last delimiter nothing is
        // left and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + delimiter.size());
    }
    return pieces;
}

}  // namespace babbelwin
