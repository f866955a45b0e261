#include "engine/XViewer.h"

namespace {

constexpr int kViewerClassId = 3;

}  // namespace

XFrustum::XFrustum() = default;
XFrustum::XFrustum(const XFrustum& other) = default;
XFrustum& XFrustum::operator=(const XFrustum& other) = default;

// A defaulted constructor would not compile: the angles and matrices of the unions have defaults of their own.
XViewer::XViewer() {}
XViewer::XViewer(const XViewer& other) = default;
XViewer& XViewer::operator=(const XViewer& other) = default;

int XViewer::GetClassID() const {
    return kViewerClassId;
}
