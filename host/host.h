// Every host interface, message and protocol number the add-in uses.
#pragma once

#include "host/iaddin.h"
#include "host/iaddinport.h"
#include "host/icontrol.h"
#include "host/ifeature.h"
#include "host/ifeatureparams.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/ikxskinutility.h"
#include "host/iother.h"
#include "host/ixmlprofile.h"
#include "host/messages.h"
#include "host/protocol.h"
