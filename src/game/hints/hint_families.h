/*
 * Declares the registration steps that `RegisterHintTypes` calls, so that classes kept in a source
 * file's unnamed namespace, such as the radars, still reach the registry.
 */
#pragma once

namespace vorn {

class TypeRegistry;

void RegisterHintSave(TypeRegistry& types);
void RegisterHintsScreen(TypeRegistry& types);
void RegisterHintsService(TypeRegistry& types);
void RegisterHintsHudIcon(TypeRegistry& types);
void RegisterCheatElements(TypeRegistry& types);
void RegisterCheatConsequences(TypeRegistry& types);
void RegisterRadars(TypeRegistry& types);
void RegisterObjectHints(TypeRegistry& types);

}  // namespace vorn
