// An opaque iteration position into a list or map, as the collections hand out.
#pragma once

struct orv_position_tag;
typedef orv_position_tag* POSITION;

#define BEFORE_START_POSITION ((POSITION)-1L)
