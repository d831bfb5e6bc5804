// The COM stand-in: identifiers, IUnknown, BSTR and VARIANT, streams, the OLE
// embedding interfaces and the web browser control.
#pragma once

#include "com/guid.h"
#include "com/hresult.h"
#include "com/unknown.h"
#include "com/bstr.h"
#include "com/variant.h"
#include "com/dispatch.h"
#include "com/stream.h"
#include "com/connection_point.h"
#include "com/ole.h"
#include "com/web_browser.h"
#include "com/control_host.h"
