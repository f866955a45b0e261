#pragma once

class CVarsContainer;

/// Registers the client's console commands with the engine.
void Cmd_RegisterClientCommands();

// ButtonCommands.cpp
void RegisterButtonCommands();

// The handlers that need more than a line. Argument 0 is the command's own name.

// SettingCommands.cpp
void Cmd_Name(CVarsContainer* args);
void Cmd_Model(CVarsContainer* args);
void Cmd_Screenshot(CVarsContainer* args);
/// With an argument other than 0, remembers the video settings; otherwise applies what has changed since.
void Cmd_CheckDeviceSettings(CVarsContainer* args);

// HudCommands.cpp
void Cmd_ActionMenu(CVarsContainer* args);
/// Takes pairs of a label and the command that it runs.
void Cmd_Menu(CVarsContainer* args);
void Cmd_SelectWeapon(CVarsContainer* args);
