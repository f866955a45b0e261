#pragma once

class CDesignPopUp;
class CMenuItem;

/// The "Custom" entry of the form designer's context menu, under which a control offers commands of its own; null
/// without a menu. The designer defines it.
CMenuItem* GetCustomDesignEntry(CDesignPopUp* menu);
