// The members of XFrustum and XViewer as the DLL exports them, for a host built with the platform's own compiler. That
// compiler calls a member with `this` as its member convention wants it, and a caller may take a constructor's `this`
// back from the result register, where GCC's constructors leave nothing. So each export is a function of its own that
// keeps those rules, and cl/exports-win32.def and cl/exports-win64.def give it the platform compiler's name.

#if defined(_WIN32)

#include <new>

#include "engine/XViewer.h"

// On 32 bits a member is called with thiscall: `this` in ECX, the arguments on the stack, which the callee takes off.
// On 64 bits `this` is the first argument of the system's one convention.
#if defined(__i386__)
#define KAVLO_MEMBER_CALL [[gnu::thiscall]]
#else
#define KAVLO_MEMBER_CALL
#endif

extern "C" {

KAVLO_MEMBER_CALL XFrustum* ExportedFrustumCopy(XFrustum* self, const XFrustum* other) {
    return new (self) XFrustum(*other);
}

KAVLO_MEMBER_CALL XFrustum* ExportedFrustumDefault(XFrustum* self) {
    return new (self) XFrustum();
}

KAVLO_MEMBER_CALL XViewer* ExportedViewerCopy(XViewer* self, const XViewer* other) {
    return new (self) XViewer(*other);
}

KAVLO_MEMBER_CALL XViewer* ExportedViewerDefault(XViewer* self) {
    return new (self) XViewer();
}

KAVLO_MEMBER_CALL XFrustum* ExportedFrustumAssign(XFrustum* self, const XFrustum* other) {
    *self = *other;
    return self;
}

KAVLO_MEMBER_CALL XViewer* ExportedViewerAssign(XViewer* self, const XViewer* other) {
    *self = *other;
    return self;
}

KAVLO_MEMBER_CALL int ExportedViewerClassId(const XViewer* self) {
    return self->GetClassID();
}
}

#endif
