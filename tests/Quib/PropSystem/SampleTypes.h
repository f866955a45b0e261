/*
 * Provides two related classes and a fixture for testing properties, text and events. Their
 * members cover nested structs, numbers, an enum, a flag set and three kinds of pointer, and
 * CGauge adds inheritance and an overridden handler. The fixture registers them for each test and
 * holds the object manager and the one interpreter that Load fills.
 */
#pragma once

#include <memory>
#include <string>

#include "Quib/EventSystem/BaseEvent.h"
#include "Quib/GUIShared/Align.h"
#include "Quib/Interpreter/Interpriter.h"
#include "Quib/PropSystem/ObjWithProps.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "tests/support/ToolkitRig.h"

inline constexpr TEventCode kPoke = 100;

// Each letter has its own bit, so a and c combine to 5.
enum class Letter : uint16_t { a = 1, b = 2, c = 4 };

struct TLabel {
    void SetText(const char* newText) {
        text = newText;
        ++timesSet;
    }

    TSmartStr text;
    // Counts calls of SetText, which tells a value that came through the setter from one stored
    // directly.
    int timesSet = 0;
};

class CPokeEvent : public CBaseEvent {
public:
    // Must be the code under which CWidget registers OnPoke.
    CPokeEvent() { event_code = kPoke; }
    int strength = 7;
};

/// Stands in for a control, with a property of every kind.
class CWidget : public CObjWithProps {
    OBJ_WITH_PROPS_DECL(CWidget);

    virtual int OnPoke(CPokeEvent* event) { return event->strength; }

    // The initial values matter: a property that still has its default is left out of the written
    // text.
    TPoint2D pos;
    TLabel label;
    int tag = 0;
    float weight = 0.0f;
    uint32_t color = 0;
    TAlign align = TAlign::none;
    Flags<Letter> letters;
    std::unique_ptr<TLabel> note;
    WeakRef<CWidget> buddy;
    // Not owned and not cleared when the target goes, unlike buddy.
    CWidget* parent = nullptr;
};

class CGauge : public CWidget {
    OBJ_WITH_PROPS_DECL(CGauge);

    // Gives 14 for the default strength of 7, where CWidget gives 7.
    int OnPoke(CPokeEvent* event) override { return 2 * event->strength; }

    bool visible = true;
    int unnamed = 0;
};

/// A type list with the sample types in it, and an object manager.
class ObjectModelTest : public ToolkitTest {
protected:
    ObjectModelTest();
    ~ObjectModelTest() override;

    template <class T>
    static std::unique_ptr<T> MakeLive(const char* name = "0") {
        auto object = std::make_unique<T>();
        object->InitInstance();
        // Comes after InitInstance, so this name is the one that stays.
        object->SetName(name);
        return object;
    }

    static CTypesList& Types() { return *g_toolkit.pTypesList; }
    // The name must be registered, since the result is dereferenced unchecked.
    static CBaseVariableType& Type(const char* name) { return *Types().FindType(name); }
    /// "<failed>" when the conversion fails.
    static std::string TextOf(const char* typeName, const void* value);
    static std::string TextAt(CObjWithProps& object, const char* path);

    /// Makes `text` the content of `script`.
    CInterpriter& Load(const std::string& text);
    std::string LastScriptError() const;

    CObjectManager objects;
    CInterpriter script;
};
