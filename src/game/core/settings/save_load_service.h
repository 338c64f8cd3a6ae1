/*
 * Declares the registration of the save and load component.
 */
#pragma once

namespace vorn {

class TypeRegistry;

void RegisterSaveLoadService(TypeRegistry& types);

}  // namespace vorn
