#pragma once

// The console dialog's template and controls, shared by the resource script and the code. Macros, since the resource
// compiler knows nothing else.

#define IDD_CONSOLE 101
#define CONSOLE_TITLE "Kavlo Dedicated Console"
#define CONSOLE_FONT "MS Sans Serif"
#define CONSOLE_FONT_POINTS 8
#define IDC_CONSOLE_INPUT 1000
#define IDC_CONSOLE_OUTPUT 1001
