#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/async/ref.h"

namespace vorn {

/// A control of the menus whose value lives in the preference store.
class IWidget : public virtual Tracked {
public:
    /// Its key in the store.
    virtual const std::string& PropertyName() const = 0;
    /// True once it has loaded for the first time.
    virtual bool Initialized() const = 0;
    virtual void Load() = 0;
    /// Raises `OnUpdateValue`.
    virtual void UpdateValue() = 0;

    Event<> OnUpdateValue;
};

class IBoolWidget : public virtual Tracked {
public:
    virtual bool GetBool() const = 0;
    virtual void SetBool(bool value) = 0;
};

class IFloatWidget : public virtual Tracked {
public:
    virtual float GetFloat() const = 0;
};

class IIntWidget : public virtual Tracked {
public:
    virtual int GetInt() const = 0;
};

class IStringWidget : public virtual Tracked {
public:
    virtual std::string GetString() const = 0;
};

/// One option of a group, which tells it whether it is the chosen one.
class ISelectOption : public virtual Tracked {
public:
    virtual void Selected() = 0;
    virtual void Deselected() = 0;
};

/// Shows whether an option is chosen. Raising one of its events runs the response too.
class IWidgetInteractResponse : public virtual Tracked {
public:
    virtual void Select() = 0;
    virtual void Deselect() = 0;

    Event<> OnSelect;
    Event<> OnDeselect;
};

/// What a `WidgetUpdateCondition` beside it does with a widget's new value.
class IWidgetUpdateConditionEffect : public virtual Tracked {
public:
    virtual void OnUpdateEffect(IWidget& widget) = 0;
};

class IWidgetUpdateCondition : public virtual Tracked {
public:
    virtual void OnUpdate(IWidget& widget) = 0;
};

/// Follows the value of a widget.
class IOnUpdateWidget : public virtual Tracked {
public:
    virtual Ref<IWidget> Widget() const = 0;
    virtual Ref<IWidgetUpdateCondition> Condition() const = 0;
    virtual void OnUpdate() = 0;
};

}  // namespace vorn
