#pragma once

#include <string>
#include <typeinfo>

namespace ZarnTools {

/// Registers how to reset one piece of state that exists once per process (single instances, their flags), so
/// that the whole of it can be torn down with the engine and the game started again in the same process.
void RegisterStaticReset(void (*reset)());

/// Resets every registered once-per-process state. Called after the runtime is destroyed.
void ResetStatics();

/// A readable name of a C++ type ("Tools::PanelRegistry"), for messages.
std::string ReadableTypeName(const std::type_info& type);

} // namespace ZarnTools
