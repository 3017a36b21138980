// Where the application's help requests go.
#pragma once

// Sends Application->HelpContext (Contents, F1) to the help engine: the topic of
// Application->HelpFile, owned by the main form, captioned with the title.
void ConnectHelpEngine();
