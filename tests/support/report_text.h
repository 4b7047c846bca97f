#pragma once
// The report's text split into its lines, for tests that look at one line.

#include <string>
#include <string_view>
#include <vector>

namespace kelmora::testing {

// The lines of a text joined by '\n'; an empty text has no line.
inline std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         start = end + 1, end = text.find('\n', start))
        lines.emplace_back(text.substr(start, end - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace kelmora::testing
