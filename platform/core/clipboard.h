// The system clipboard's text. Main thread only.
#pragma once

#include <string>

namespace platform::Clipboard {

std::string GetText();
void SetText(const std::string& text);

// The host plugs the window system in here. Without one, or given nulls, the text stays in this process.
void SetBackend(std::string (*get)(), void (*set)(const std::string&));

}  // namespace platform::Clipboard
