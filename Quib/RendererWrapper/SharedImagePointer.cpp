/*
 * Draws a mouse pointer from either a shared image id or a converted platform cursor. A converted
 * picture wins while one is set, and SetImage clears it. The shared image is looked up by id at
 * each draw, so no pointer into the library is kept that refilling it could leave dangling.
 */
#include "Quib/RendererWrapper/SharedImagePointer.h"

#include <algorithm>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/CursorImage.h"
#include "Quib/RendererWrapper/Image.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "Quib/RendererWrapper/SharedImageLib.h"

namespace {

constexpr int kBoxSide = 64;

}  // namespace

CSharedImagePointer::CSharedImagePointer() : m_sharedImageId(static_cast<int>(TImageListImageID::invalid)) {}

CSharedImagePointer::~CSharedImagePointer() = default;

void CSharedImagePointer::SetImage(int id) {
    if (!IsSharedImageRegistered(id)) {
        ReportToolkitError("(Quib) failure to set mouse pointer, invalid shared GUI image hendle passed.");
        return;
    }
    m_sharedImageId = id;
    m_cursorImage = nullptr;
}

void CSharedImagePointer::SetCursor(const platform::Cursor& cursor) {
    const auto known = std::ranges::find(m_converted, cursor.Handle(), &ConvertedCursor::handle);
    if (known != m_converted.end()) {
        m_cursorImage = known->image.get();
        return;
    }
    const auto create = GetToolkitStartupInfo()->pfnCreateImage;
    std::unique_ptr<CImage> image = create ? create(0) : nullptr;
    // Without a factory or an image, the previous picture stays in use.
    if (!image) return;
    LoadCursorImage(*image, cursor, "tmp", ExistingBmp::Replace);
    // The image keeps its address when its unique_ptr is moved and when the vector grows.
    m_cursorImage = image.get();
    m_converted.push_back({cursor.Handle(), std::move(image)});
}

void CSharedImagePointer::Draw(CRendererWrapper& renderer) const {
    const CImage* image = m_cursorImage ? m_cursorImage : FindSharedImage(m_sharedImageId);
    if (!m_shown || !image) return;
    // Half the side goes each way: a pointer at (100, 80) gets a box from (68, 48) to (132, 112).
    renderer.DrawImage(image, TRect2D::FromSize(m_position, {}).Inflate(kBoxSide / 2), kColorWhite, kWholeImage);
}
