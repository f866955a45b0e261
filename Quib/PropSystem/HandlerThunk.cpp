#include "Quib/PropSystem/HandlerThunk.h"

#include "Quib/GUIShared/Toolkit.h"

int HandlerThunk::RefuseArgument() {
    ReportToolkitError("Event handler declares another class than its argument has");
    return kNotHandled;
}
