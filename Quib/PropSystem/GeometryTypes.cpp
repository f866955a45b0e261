#include "Quib/GUIShared/Geometry.h"
#include "Quib/PropSystem/Registration.h"

void TPoint2D::Register() {
    RegisterStruct<TPoint2D>("TPoint2D").ValueSize(0).Property("x", &TPoint2D::x).Property("y", &TPoint2D::y);
}

void TRect2D::Register() {
    RegisterStruct<TRect2D>("TRect2D")
        .ValueSize(0)
        .Property("right", &TRect2D::right)
        .Property("left", &TRect2D::left)
        .Property("bottom", &TRect2D::bottom)
        .Property("top", &TRect2D::top);
}
