#pragma once
#include <string>
#include <vector>

#include "core/KeyAction.h"
#include "firmware/keys/KeySequenceTable.h"

// The keys of a case as the panel gives them: typed (characters, pastes)
// or each pressed and released (clicks).
inline std::vector<KeyAction> givenKeys(const std::string& keys, bool clicked) {
    std::vector<KeyAction> out;
    for (const int number : keyNumbers(keys)) {
        const KeyNumber key{number};
        if (clicked) {
            out.push_back(KeyAction::press(key));
            out.push_back(KeyAction::release(key));
        } else {
            out.push_back(KeyAction::type(key));
        }
    }
    return out;
}
