#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "Quib/EventSystem/EventCodes.h"

class CBaseEvent;
class CObjWithProps;

/// All that a handler can be given. It declares the parameters it wants, and each is filled by its type.
struct HandlerArguments {
    CObjWithProps* object = nullptr;  ///< for a parameter that points to a toolkit object of any class
    CBaseEvent* event = nullptr;      ///< for a parameter that points to an event of any class
    CObjWithProps* self = nullptr;    ///< the object on which a class-level handler runs
};

/// An event handler of any signature that `HandlerArguments` can serve, such as `void()`, `void(CTreeNode*)` or
/// `int(CToolBarToolButton*, CMouseEvent*)`. One without a result answers 0. It is a small value and never allocates.
class HandlerThunk {
public:
    /// The null handler.
    HandlerThunk() = default;

    /// From a lambda that captures references, pointers or numbers of up to three words.
    template <class Lambda, class = decltype(&Lambda::operator())>
    requires(!std::is_same_v<Lambda, HandlerThunk>) HandlerThunk(const Lambda& lambda)
        : HandlerThunk(lambda, SignatureOf(&Lambda::operator())) {}

    /// Runs `method` on `owner`.
    template <class Owner, class Class, class Method>
    static HandlerThunk Bind(Owner* owner, Method Class::*method) {
        return {BoundMethod<Class, Method>{owner, method}, SignatureOf(method)};
    }

    /// Runs `method` on the `self` of each call.
    template <class Class, class Method>
    static HandlerThunk ForClass(Method Class::*method) {
        return {ClassMethod<Class, Method>{method}, SignatureOf(method)};
    }

    explicit operator bool() const { return m_invoke != nullptr; }

    /// An argument of another class than the handler declares is reported, and the event is not handled.
    int Call(const HandlerArguments& arguments) const { return m_invoke(m_callable, arguments); }

private:
    template <class... Parameters>
    struct Signature {};

    template <class Class, class Result, class... Parameters>
    static Signature<Parameters...> SignatureOf(Result (Class::*)(Parameters*...)) {
        return {};
    }
    template <class Class, class Result, class... Parameters>
    static Signature<Parameters...> SignatureOf(Result (Class::*)(Parameters*...) const) {
        return {};
    }

    template <class Class, class Method>
    struct BoundMethod {
        Class* owner;
        Method Class::*method;
    };
    template <class Class, class Method>
    struct ClassMethod {
        Method Class::*method;
    };

    template <class Lambda>
    static auto Run(const Lambda& lambda, CObjWithProps*, auto*... parameters) {
        return lambda(parameters...);
    }
    template <class Class, class Method>
    static auto Run(const BoundMethod<Class, Method>& bound, CObjWithProps*, auto*... parameters) {
        return (bound.owner->*bound.method)(parameters...);
    }
    template <class Class, class Method>
    static auto Run(const ClassMethod<Class, Method>& unbound, CObjWithProps* self, auto*... parameters) {
        return (static_cast<Class*>(self)->*unbound.method)(parameters...);
    }

    template <class Parameter>
    static auto* ArgumentFor(const HandlerArguments& arguments) {
        if constexpr (std::is_base_of_v<CObjWithProps, Parameter>) {
            return arguments.object;
        } else {
            return arguments.event;
        }
    }

    template <class Callable, class... Parameters>
    static int Invoke(const void* storage, const HandlerArguments& arguments) {
        const auto run = [&](Parameters*... parameters) -> int {
            if ((... || (!parameters && ArgumentFor<Parameters>(arguments)))) return RefuseArgument();
            // A copy, because the handler may replace itself or destroy the table that holds it.
            const Callable callable = *static_cast<const Callable*>(storage);
            if constexpr (std::is_void_v<decltype(Run(callable, arguments.self, parameters...))>) {
                Run(callable, arguments.self, parameters...);
                return 0;
            } else {
                return Run(callable, arguments.self, parameters...);
            }
        };
        return run(dynamic_cast<Parameters*>(ArgumentFor<Parameters>(arguments))...);
    }

    template <class Callable, class... Parameters>
    HandlerThunk(const Callable& callable, Signature<Parameters...>) : m_invoke(&Invoke<Callable, Parameters...>) {
        // The check takes sizeof and alignof of one type for the same number.
        // NOLINTNEXTLINE(misc-redundant-expression)
        static_assert(sizeof(Callable) <= kCaptureBytes && alignof(Callable) <= alignof(void*) &&
                          std::is_trivially_copyable_v<Callable>,
                      "a handler captures at most three pointers, references or numbers");
        std::memcpy(m_callable, &callable, sizeof(Callable));
    }

    static int RefuseArgument();

    static constexpr size_t kCaptureBytes = 3 * sizeof(void*);

    alignas(void*) std::byte m_callable[kCaptureBytes] = {};
    int (*m_invoke)(const void* callable, const HandlerArguments& arguments) = nullptr;
};
