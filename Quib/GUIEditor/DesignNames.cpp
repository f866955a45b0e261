/*
 * Derives the designer's names and labels from class names, objects and paths; only NameNewControl
 * changes an object.
 */
#include "Quib/GUIEditor/DesignNames.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjWithProps.h"
#include "Quib/PropSystem/ObjectManager.h"

void NameNewControl(CObjWithProps& object) {
    std::string_view prefix = object.GetClassName();
    if (prefix.starts_with('C')) prefix.remove_prefix(1);
    // Without an object manager no unique number can be found, and the object keeps its name.
    if (!g_toolkit.pObjectManager) return;
    object.SetName(g_toolkit.pObjectManager->MakeUniqueName(TSmartStr(prefix).c_str()).c_str());
}

TSmartStr ObjectLabel(const CObjWithProps& object) {
    return TSmartStr(Format("Object \"%s\" of class \"%s\"", object.GetName(), object.GetClassName()));
}

TSmartStr GetBaseFileName(std::string_view fileName, bool keepExtension) {
    if (const size_t slash = fileName.find_last_of("\\/"); slash != std::string_view::npos) {
        fileName.remove_prefix(slash + 1);
    }
    // Searched after the folders are gone, so their dots do not count: "editor/v1.2/Main" gives
    // "Main", not "v1".
    if (const size_t dot = fileName.rfind('.'); !keepExtension && dot != std::string_view::npos) {
        fileName = fileName.substr(0, dot);
    }
    return TSmartStr(fileName);
}

TSmartStr FormFileBaseName(std::string_view className) {
    if (className.size() > 1 ? className[1] == 'C' : className == "C") className.remove_prefix(1);
    return TSmartStr(className);
}
