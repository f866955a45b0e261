#pragma once

#include "base/FixedString.h"

/// A game mode, and the files with which it replaces or extends the usual ones. An empty path means none.
struct XGameRules {
    XString name;
    XString title;  ///< UTF-8.
    XPathString hudFile;
    XPathString messageBook;
    XPathString gameConfigFile;
    XPathString customForm;  ///< The script of the mode's menu; the path is the form's name too.
    XPathString clientConfigForm;
    XPathString serverConfigForm;
};

static_assert(sizeof(XGameRules) == 1848);
