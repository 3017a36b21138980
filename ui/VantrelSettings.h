// The window's fixed settings. Nothing here is read from a file or the
// environment: the tool keeps no configuration.
#pragma once

#include "VantrelIdentity.h"

// The unqualified name the windows use.
using vantrel::WebsiteAddress;
