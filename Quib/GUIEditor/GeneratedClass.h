#pragma once

// What the header and source of a class that the form designer generates take for granted: every control class of the
// toolkit, `NULL`, and a class declaration that also names the constructor, the destructor and `InitInstance`, which
// the generated source defines. Only generated code includes this, after every other toolkit header.

#include <cstddef>

#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/Edit.h"
#include "Quib/Controls/FlatButton.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/ListBox.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/Controls/Panel.h"
#include "Quib/Controls/RollUpControl.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/Controls/SelectDir.h"
#include "Quib/Controls/Splitter.h"
#include "Quib/Controls/StatusBar.h"
#include "Quib/Controls/ToolBar.h"
#include "Quib/Controls/TrackBar.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/Dialogs/BaseDialog.h"
#include "Quib/Forms/MainForm.h"
#include "Quib/Interpreter/Interpriter.h"

#undef OBJ_WITH_PROPS_DECL
#define OBJ_WITH_PROPS_DECL(Class)             \
    CLASS_INFO_MEMBERS(Class);                 \
    CClassInfo* GetClassInfo() const override; \
    Class();                                   \
    ~Class() override;                         \
    TInterpterErrorCode InitInstance() override

// A generated `InitInstance` is declared with the result type of the script readers, which the toolkit's controls
// return as a plain int.
#define TInterpterErrorCode int
