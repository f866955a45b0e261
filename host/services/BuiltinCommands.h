#pragma once

namespace host {

class Services;

/// Adds the commands that need nothing but the services:
///
///     set NAME VALUE           reset NAME           echo TEXT           exec FILE           pause
///     bind [+|-]KEY COMMAND    sbind [+|-]KEY [COMMAND]                 unbind KEY
///
/// "-" binds the key's release. A binding of sbind is temporary, and sbind without a command takes it away.
void AddBuiltinCommands(Services& services);

}  // namespace host
