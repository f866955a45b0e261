#pragma once

#include "base/FixedString.h"

/// A game mode, and the files with which it replaces or extends the usual ones. An empty path means none.
struct XGameRules {
    XString name;
    XString title;  ///< UTF-8.
    XPathString hudFile;
    XPathString messageBook;
};

static_assert(sizeof(XGameRules) == 792);
