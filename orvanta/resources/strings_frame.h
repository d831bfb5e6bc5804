// Named IDs of the frame's section of the string table (strings_frame.cpp).
#pragma once

#include "win/types.h"

// Message-box captions.
constexpr UINT IDS_CAPTION_TIP = 10001;       // "提示"
constexpr UINT IDS_CAPTION_INFO = 10090;      // "信息提示"
constexpr UINT IDS_CAPTION_INFO_TIP = 10123;  // "信息提示"
// The add-in's description.
constexpr UINT IDS_ADDIN_DESCRIPTION = 10119; // "基金模块"
