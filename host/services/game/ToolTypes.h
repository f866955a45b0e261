#pragma once

struct AppWindowInfo;

namespace host {

/// Declares the types of the world's entities and triggers in the toolkit that the client has published in the
/// window record, so that the development tools can show and edit them. Without a toolkit it does nothing.
void DeclareToolTypes(const AppWindowInfo& window);

}  // namespace host
