// The login data: the host keeps the answer of the investor's login in the client service's
// profile as the element "UID" under the root, one attribute "F<field ID>" per answer field.
#pragma once

#include "win/types.h"

class IKxClient;

// The login answer's field as a number: the attribute read as text into 32 bytes (default "0")
// and converted as atoi does. FALSE (and *pnValue untouched) when there is no client, no profile
// or no element "UID".
BOOL ReadLoginDataNumber(IKxClient* pClient, int nField, LONG* pnValue);
