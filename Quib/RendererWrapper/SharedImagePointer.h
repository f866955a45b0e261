#pragma once

#include <memory>
#include <vector>

#include "Quib/GUIShared/Geometry.h"
#include "platform/Cursor.h"

class CImage;
class CRendererWrapper;

/// A simpler mouse pointer than `CMousePointerEx`: one picture, always drawn by the toolkit in a box around its
/// position.
class CSharedImagePointer {
public:
    CSharedImagePointer();
    ~CSharedImagePointer();

    void Show() { m_shown = true; }
    void Hide() { m_shown = false; }
    void SetPos(TPoint2D position) { m_position = position; }

    /// Shows the shared image with this id.
    void SetImage(int id);
    /// Shows the cursor's picture, which is converted only the first time.
    void SetCursor(const platform::Cursor& cursor);

    void Draw(CRendererWrapper& renderer) const;

private:
    struct ConvertedCursor {
        platform::CursorHandle handle;
        std::unique_ptr<CImage> image;
    };

    std::vector<ConvertedCursor> m_converted;
    const CImage* m_cursorImage = nullptr;  ///< one of the converted; while it is null, the shared image shows
    int m_sharedImageId;
    TPoint2D m_position;
    bool m_shown = false;
};
