/*
 * Writes texts as JSON strings and reads JSON back into a tree of Json values. ParseJson sets a
 * Reader over the text for one call; Document asks Value for the outermost value, and Value calls
 * itself for what arrays and objects hold. These steps share one position, at_, which moves
 * forward and never past the end of the text. There is no recovery: the first mismatch ends the
 * parse through Fail, which throws.
 */
#include "tests/web/json_text.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kelmora::testing {

// Returns a copy of the first match, so {"a":1,"a":2} gives 1 for a. A value that isn't an object
// has no members and gives Null, the same as a member that holds null.
Json Json::Member(std::string_view name) const
{
    for (const auto& [key, value] : members)
        if (key == name)
            return value;
    return {};
}

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character; as unsigned it is copied unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

namespace {

// The size of c sets the number of bytes, and those after the first carry six bits each. U+00E9
// gives C3 A9, from 0xC0 | 3 and 0x80 | 0x29.
void AppendUtf8(std::string& out, char32_t c)
{
    auto unit = [&out](unsigned value) { out += static_cast<char>(value); };
    if (c < 0x80) {
        unit(c);
    } else if (c < 0x800) {
        unit(0xC0 | (c >> 6));
        unit(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        unit(0xE0 | (c >> 12));
        unit(0x80 | ((c >> 6) & 0x3F));
        unit(0x80 | (c & 0x3F));
    } else {
        unit(0xF0 | (c >> 18));
        unit(0x80 | ((c >> 12) & 0x3F));
        unit(0x80 | ((c >> 6) & 0x3F));
        unit(0x80 | (c & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(std::string_view text)
        : text_(text)
    {
    }

    Json Document()
    {
        Json value = Value();
        Blanks();
        if (at_ != text_.size())
            Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const char* what) const
    {
        throw std::runtime_error(std::string("JSON: ") + what + " at " + std::to_string(at_)
            + " of " + std::string(text_));
    }

    void Blanks()
    {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != text_.npos)
            ++at_;
    }

    bool Take(std::string_view word)
    {
        // At the end of the text substr gives an empty view, which matches none of the words, so
        // callers need no length check first. The position moves on a match alone.
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    void Expect(char ch)
    {
        Blanks();
        if (at_ >= text_.size() || text_[at_] != ch)
            Fail("unexpected character");
        ++at_;
    }

    Json Value()
    {
        Blanks();
        Json value;
        if (Take("null"))
            return value;
        if (Take("true") || Take("false")) {
            value.kind = Json::Kind::Bool;
            // at_ now stands just behind the word taken, so the text up to it ends with that word.
            value.flag = text_.substr(0, at_).ends_with("true");
            return value;
        }
        if (at_ >= text_.size())
            Fail("no value");
        if (text_[at_] == '"') {
            value.kind = Json::Kind::String;
            value.text = String();
        } else if (text_[at_] == '[') {
            value.kind = Json::Kind::Array;
            ++at_;
            Blanks();
            if (!Take("]")) {
                // A value must follow a comma: in [1,] the second Value finds the bracket, has no
                // digits to read and fails.
                do
                    value.items.push_back(Value());
                while (Comma());
                Expect(']');
            }
        } else if (text_[at_] == '{') {
            value.kind = Json::Kind::Object;
            ++at_;
            Blanks();
            if (!Take("}")) {
                do {
                    // String wants the quote right at at_, so blanks before a name have to be
                    // skipped first.
                    Blanks();
                    std::string name = String();
                    Expect(':');
                    value.members.emplace_back(std::move(name), Value());
                } while (Comma());
                Expect('}');
            }
        } else {
            value.kind = Json::Kind::Number;
            // With no delimiter ahead, find_first_of gives npos and substr cuts the huge count to
            // the rest of the text. The copy gives strtod the closing zero that a view lacks.
            const std::string digits(text_.substr(at_, text_.find_first_of(",]} ", at_) - at_));
            char* end = nullptr;
            value.number = std::strtod(digits.c_str(), &end);
            // strtod stops at the first character it can't use, so 12x leaves end short of the
            // last digit's end and is refused.
            if (digits.empty() || end != digits.c_str() + digits.size())
                Fail("not a number");
            at_ += digits.size();
        }
        return value;
    }

    bool Comma()
    {
        Blanks();
        return Take(",");
    }

    char32_t Hex4()
    {
        if (at_ + 4 > text_.size())
            Fail("short \\u escape");
        const std::string digits(text_.substr(at_, 4));
        at_ += 4;
        return static_cast<char32_t>(std::strtoul(digits.c_str(), nullptr, 16));
    }

    std::string String()
    {
        if (!Take("\""))
            Fail("no string");
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            const char ch = text_[at_++];
            if (ch != '\\') {
                out += ch;
                continue;
            }
            if (at_ >= text_.size())
                Fail("escape at the end");
            const char escaped = text_[at_++];
            switch (escaped) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                char32_t c = Hex4();
                // A character beyond the first plane comes as two halves.
                if (c >= 0xD800 && c < 0xDC00 && Take("\\u"))
                    c = 0x10000 + ((c - 0xD800) << 10) + (Hex4() - 0xDC00);
                AppendUtf8(out, c);
                break;
            }
            default:
                out += escaped;
            }
        }
        if (!Take("\""))
            Fail("unterminated string");
        return out;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

Json ParseJson(std::string_view text) { return Reader(text).Document(); }

}  // namespace kelmora::testing
