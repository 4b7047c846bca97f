#pragma once
// A key with its modifiers as the window driver's PressChord names it
// ("Ctrl+Shift+End"), split for each driver to map to its own key codes.

#include <string_view>

namespace kelmora::testing {

struct Chord {
    bool ctrl = false;
    bool shift = false;
    std::string_view key;
};

inline Chord ParseChord(std::string_view chord)
{
    Chord parsed;
    for (;;) {
        if (chord.starts_with("Ctrl+"))
            parsed.ctrl = true;
        else if (chord.starts_with("Shift+"))
            parsed.shift = true;
        else
            break;
        chord.remove_prefix(chord.find('+') + 1);
    }
    parsed.key = chord;
    return parsed;
}

}  // namespace kelmora::testing
