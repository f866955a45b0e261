#pragma once

#include <functional>

#include "Quib/Controls/BaseControl.h"

class CTextSource;

/// Writes the object text of the controls and of their descendants, parents first and each once, in one numbering, so
/// that the text links each to its parent. `afterEach` may add lines behind a control's block. `written` receives the
/// controls in the order of their blocks. 0, or the first failure, after which the text is incomplete.
int WriteControlTrees(const ControlList& tops, CTextSource& output, ControlList* written = nullptr,
                      const std::function<void(CBaseControl& control, CTextSource& output)>& afterEach = {});
