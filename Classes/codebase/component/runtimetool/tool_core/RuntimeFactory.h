#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Object.h"

namespace pearl {

/// Makes effects and logics from their class names, which is how a tool table refers to them.
class RuntimeFactory final {
public:
    using Creator = Object* (*)();

    static RuntimeFactory* getInstance();

    /// The first registration of a name stays.
    void registRuntime(const std::string& name, Creator creator);
    /// A new object; null when the name is not registered, or is that of a class which is no `T`.
    template <class T = Object>
    T* getRuntimeByName(const std::string& name) const {
        return dynamic_cast<T*>(create(name));
    }

private:
    Object* create(const std::string& name) const;

    std::unordered_map<std::string, Creator> creators_;
};

/// Enters a class into the `RuntimeFactory` when the program starts.
class CreateDynamic final {
public:
    CreateDynamic(const std::string& name, RuntimeFactory::Creator creator);
};

}  // namespace pearl

/// Gives a class with a public `init()` its creator and its registrar. It goes in the class's public section.
#define PEARL_RUNTIME_CLASS(Class)   \
    static Object* createRuntime() { \
        return makeAndInit<Class>(); \
    }                                \
    static const CreateDynamic* const Class##gd

/// Registers such a class under its own name. It goes in the class's source file.
#define PEARL_REGISTER(Class) \
    const CreateDynamic* const Class::Class##gd = new CreateDynamic(#Class, &Class::createRuntime)
