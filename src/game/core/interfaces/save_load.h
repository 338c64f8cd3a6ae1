#pragma once

#include <string>

#include "engine/async/ref.h"

namespace vorn {

/// Writes to the preference store.
class ISaveService : public virtual Tracked {
public:
    virtual void SaveStringProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void SaveIntProperty(const std::string& propertyName, int value) = 0;
    /// Stored as the int 1 or 0.
    virtual void SaveBoolProperty(const std::string& propertyName, bool value) = 0;
    virtual void SaveFloatProperty(const std::string& propertyName, float value) = 0;
};

/// Reads from the preference store. A missing key reads as 0, false or "".
class ILoadService : public virtual Tracked {
public:
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string LoadStringProperty(const std::string& propertyName) const = 0;
    virtual int LoadIntProperty(const std::string& propertyName) const = 0;
    /// True only for the int 1.
    virtual bool LoadBoolProperty(const std::string& propertyName) const = 0;
    virtual float LoadFloatProperty(const std::string& propertyName) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
};

/// Hands out the two sides of the preference store.
class ISaveLoadService : public virtual Tracked {
public:
    virtual Ref<ILoadService> LoadService() const = 0;
    virtual Ref<ISaveService> SaveService() const = 0;
};

}  // namespace vorn
