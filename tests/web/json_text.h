#pragma once
// The little JSON the page's driver and its bridge speak: texts written as
// JSON strings, and the bridge's answers read back as values.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelmora::testing {

// A JSON value. A number is kept as a double, as JavaScript gives it.
struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;

    // The member of that name, Null if there is none.
    Json Member(std::string_view name) const;
};

// The text as a JSON string, quotes included.
std::string Quoted(std::string_view text);

// The value the text holds; throws std::runtime_error on anything else.
Json ParseJson(std::string_view text);

}  // namespace kelmora::testing
