#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

/// Whether the classes that were last met derive from `T`, as `ControlCast` found out.
template <class T>
class KnownCasts {
public:
    template <class Source>
    static T* Cast(Source* control) {
        const std::type_info* type = &typeid(*control);
        for (const Known& known : s_known) {
            if (known.type == type) return known.isDerived ? static_cast<T*>(control) : nullptr;
        }
        T* cast = dynamic_cast<T*>(control);
        s_known[s_next] = {type, cast != nullptr};
        s_next = (s_next + 1) % s_known.size();
        return cast;
    }

private:
    struct Known {
        const std::type_info* type = nullptr;
        bool isDerived = false;
    };

    // A menu's walk meets its items, its scroll bars and the button between them.
    static inline std::array<Known, 4> s_known;
    static inline size_t s_next = 0;
};

/// `dynamic_cast<T*>(control)` for the frame's walks, which ask it of the same few classes thousands of times. The cast
/// runs once for a class, and its answer is kept, by the class's type information, for the last classes that were
/// met: whether the cast succeeds depends on nothing but the class, and as a control derives from one control class,
/// the plain conversion finds the same address. Like the rest of the toolkit, it belongs to one thread.
template <class T, class Source>
T* ControlCast(Source* control) {
    if constexpr (std::is_base_of_v<T, Source>) {
        return control;
    } else {
        return control ? KnownCasts<T>::Cast(control) : nullptr;
    }
}
