/*
 * Keeps a table from class names to creator functions, filled by registrars as statics initialise
 * and read whenever an effect or logic is made by name.
 */
#include "Classes/codebase/component/runtimetool/tool_core/RuntimeFactory.h"

namespace pearl {

RuntimeFactory* RuntimeFactory::getInstance() {
    // Built on first call, so registrars in other source files may run in whatever order.
    static auto* const instance = new RuntimeFactory;
    return instance;
}

void RuntimeFactory::registRuntime(const std::string& name, Creator creator) {
    creators_.try_emplace(name, creator);
}

Object* RuntimeFactory::create(const std::string& name) const {
    const auto found = creators_.find(name);
    return found == creators_.end() ? nullptr : found->second();
}

CreateDynamic::CreateDynamic(const std::string& name, RuntimeFactory::Creator creator) {
    RuntimeFactory::getInstance()->registRuntime(name, creator);
}

}  // namespace pearl
