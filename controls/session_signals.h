#pragma once

// Ends the message loop in an orderly way, with exit code 0, when the session
// ends the process with SIGTERM, SIGHUP or SIGINT: the window is not closed
// first and no handler runs. Call it once the application object exists.
void EndLoopOnSessionSignals();
