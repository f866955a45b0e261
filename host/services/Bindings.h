#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/IEngineInput.h"

namespace host {

/// The commands that keys run on their way down and up. A temporary binding hides the lasting one until it is removed.
class Bindings {
public:
    struct Binding {
        std::string command;
        /// Runs also while the console, a form or the toolkit has the keyboard.
        bool inConsole = false;
    };

    /// An empty command removes the binding.
    void Bind(Key key, KeyEdge edge, Binding binding, bool temporary = false);
    /// Removes the command's lasting bindings.
    void UnbindCommand(std::string_view command);

    /// Null when the key does nothing.
    const Binding* Find(Key key, KeyEdge edge) const;
    /// The first key with a lasting binding to the command, or Key::Unknown.
    Key FindKey(std::string_view command, KeyEdge edge) const;

private:
    using Table = std::map<std::pair<Key, KeyEdge>, Binding>;

    Table m_Lasting;
    Table m_Temporary;
};

}  // namespace host
