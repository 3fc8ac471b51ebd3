#pragma once

namespace runtime {

/// Keeps Xlib from ending the process at a request that the display server refuses. Call it before
/// SDL starts, which passes such errors on to the handler that it found.
///
/// SDL wakes itself by a message to the window over a second connection. When the event that it
/// woke for ends the app, the window can be gone before the server has read that message.
void surviveXErrors();

} // namespace runtime
