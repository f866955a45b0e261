#pragma once

#include <cstdint>

#include "Quib/GUIShared/Align.h"
#include "Quib/GUIShared/Color32.h"
#include "Quib/GUIShared/Geometry.h"
#include "Quib/RendererWrapper/ImageBitmap.h"
#include "base/Color.h"
#include "base/SmartStr.h"

/// The ids of the system images in the shared library.
enum class TImageListImageID : int32_t {
    invalid = -1,
    sys_bt_close = 4097,
    sys_bt_minimize,
    sys_bt_maximize,
    sys_bt_normalize,
    sys_bt_help,
};

/// A named picture and the way a control wants it shown. The application's subclass turns the name into something that
/// its renderer can draw.
class CImage {
public:
    explicit CImage(int id = 0) : m_id(id) {}
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;
    virtual ~CImage() = default;

    /// Registers the class as a struct, and `TImageListImageID`.
    static void RegisterType();

    /// Loads the picture that `file_name` names; 0 on success.
    virtual int LoadFromFile() { return 0; }
    virtual void Release() {}
    virtual bool IsLoaded() const { return false; }
    /// 0 when a picture of this name can be loaded, else -1.
    virtual int CanLoad(const char* /*name*/) { return -1; }

    /// Stores the name (null is empty) and returns the result of loading it.
    int SetFileName(const char* name);
    /// Takes everything but the id and the bitmap, and loads the picture.
    int Assign(const CImage& other);
    /// `Assign` from the shared image with this id, when there is one.
    void SetFromSharedImage(int id);
    void SetFromSharedImage(TImageListImageID id) { SetFromSharedImage(static_cast<int>(id)); }
    void Clear();

    /// The image's number in the shared library; elsewhere, whatever its creator gave.
    int GetId() const { return m_id; }

    TPoint2D size{32, 32};
    TPoint2D hot_spot{16, 16};  ///< the point that lies on the mouse position
    TStdAlign align;
    TColor32 color = kColorWhite;
    float angle = 0.0f;
    TSmartStr file_name;
    CImageBitmap bitmap;  ///< loaded only by those who read single pixels

private:
    int32_t m_id;
};
