#pragma once

#include <cstdint>

class CVarsContainer;
struct ActionMenuRequest;
struct ServerEventRecord;

/// The heads-up display as the host may call it, through `ClientTable::pHUD`: its operations in their fixed order,
/// slots 0 to 29. The HUD itself adds slots 30 and 31 and its deleting destructor, slot 32; only the client destroys
/// it.
///
/// Elements are addressed by the index that GetElementIndex gives for a name. An operation by index does nothing and
/// answers false (or null) for an index that holds no element or an element of another kind.
class CHUDBase {
public:
    /// Reads the HUD script and builds its fonts and elements.
    virtual void Initialize() = 0;
    virtual bool IsActionMenuOpen() const = 0;
    virtual bool IsElementValid(int index) const = 0;
    /// Whether the element's name is exactly this one.
    virtual bool IsElementNamed(int index, const char* name) const = 0;
    /// -1 when no element has the name, or when all 128 indices are given.
    virtual int GetElementIndex(const char* name) = 0;
    /// Answers the current action menu with a row; a row that the menu lacks is refused.
    virtual void SelectActionMenuItem(int item) = 0;
    /// Queues an action menu. False when it is refused.
    virtual bool ShowActionMenu(const ActionMenuRequest* request) = 0;
    /// While disabled, the elements are updated but not drawn.
    virtual void SetDrawEnabled(bool enabled) = 0;
    virtual bool IsDrawEnabled() const = 0;
    /// False when the element has no transition of that name.
    virtual bool StartTransition(int index, const char* name) = 0;
    virtual bool SetElementVisible(int index, bool visible) = 0;
    /// An ARGB colour.
    virtual bool SetElementColor(int index, uint32_t color) = 0;
    virtual bool SetElementPosX(int index, float x) = 0;
    virtual bool SetElementPosY(int index, float y) = 0;
    virtual bool IsElementVisible(int index, bool* visible) const = 0;
    virtual bool GetElementColor(int index, uint32_t* color) const = 0;
    /// The element's own position, without its link and without the shift on a wide screen.
    virtual bool GetElementPos(int index, float* x, float* y) const = 0;
    /// A text element's text from a wide format, in which "%s" is wide and "%S" narrow.
    virtual bool SetTextf(int index, const char16_t* format, ...) = 0;
    /// 0 for top or left, 1 for the centre, 2 for bottom or right.
    virtual bool SetTextVAlign(int index, int align) = 0;
    virtual bool SetTextHAlign(int index, int align) = 0;
    virtual bool SetSpriteSizeX(int index, float size) = 0;
    virtual bool SetSpriteSizeY(int index, float size) = 0;
    /// False for a name that is none of the sprite's shaders.
    virtual bool SetSpriteShaderByName(int index, const char* name) = 0;
    virtual bool SetSpriteShader(int index, int shader) = 0;
    /// The names of the damage detector's alarm pictures, at most 16.
    virtual void ListDamageDetectorShaders(CVarsContainer* names) const = 0;
    virtual bool SetRepSpriteValue(int index, int value) = 0;
    /// The maximum is taken only when it is above 0.
    virtual bool SetProgressValue(int index, int value, int maxValue) = 0;
    virtual void ResetCompass() = 0;
    /// A mark of a server event on the compass.
    virtual void CompassMarkEvent(const ServerEventRecord* event) = 0;
    virtual void SetRenderMask(const uint32_t* mask) = 0;

protected:
    ~CHUDBase() = default;
};
