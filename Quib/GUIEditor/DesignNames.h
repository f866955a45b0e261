#pragma once

#include <string_view>

#include "base/SmartStr.h"

class CObjWithProps;

// The names that the form designer gives and shows.

/// Names a new object after its class, without a leading "C", with the first number that no live object has taken:
/// Button1, Button2.
void NameNewControl(CObjWithProps& object);
/// "Object "Button1" of class "CButton"".
TSmartStr ObjectLabel(const CObjWithProps& object);
/// The part after the last "\" or "/"; without `keepExtension`, also without the part from its last ".".
TSmartStr GetBaseFileName(std::string_view fileName, bool keepExtension);
/// The name of a designed class's form file: without its first letter when that is the "C" of a prefix, as in
/// CCustomBaseForm, which gives CustomBaseForm.
TSmartStr FormFileBaseName(std::string_view className);
