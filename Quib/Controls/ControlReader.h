#pragma once

#include <functional>

#include "Quib/GUIShared/Geometry.h"
#include "base/SmartStr.h"

class CBaseControl;
class CInterpriter;
class CObjectRefList;

/// Where a reader of object text differs from the plain one. Both are optional.
struct ObjectBlockHooks {
    /// Supplies the object of the first block, instead of a new control; null ends the reading with -1.
    std::function<CBaseControl*(const TSmartStr& className)> firstObject;
    /// Reads the block that follows a word other than "construct_object", or skips it: 0 or an error code.
    std::function<int(const TSmartStr& word)> otherBlock;
};

/// Reads the "Object" and "Parent" lines with which a form file begins: 0 or an error code.
int ReadFormHeader(CInterpriter& script);
/// Makes a control without a parent of each object block up to the end of the text: 0 or the script's error code. A
/// block whose class cannot be created is skipped, and so is the rest of one with a bad line.
int ReadObjectBlocks(CInterpriter& script, CObjectRefList& objects, const ObjectBlockHooks& hooks = {});
/// Skips the braces that follow an unknown word, or else one token: 0 or an error code.
int SkipOtherBlock(CInterpriter& script);
/// Gives each control the parent that its block names, or else `defaultParent`, which itself is left where it is. Those
/// that the text puts at its top level are moved by `offset`.
void LinkObjects(CObjectRefList& objects, CBaseControl* defaultParent, const TPoint2D* offset = nullptr);
/// Disposes of what a failed reading has made, except for `spared`.
void DestroyObjects(CObjectRefList& objects, const CBaseControl* spared = nullptr);

/// Reads and links. After an error, the controls made so far are in `objects` and have no parent.
int ReadObjectsFromScript(CInterpriter& script, CObjectRefList& objects, CBaseControl* defaultParent,
                          const TPoint2D* offset);
/// A null default parent is the desktop.
int ReadObjectsFromText(const char* text, CObjectRefList& objects, CBaseControl* defaultParent, const TPoint2D* offset);
