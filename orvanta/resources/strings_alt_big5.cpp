// A traditional-Chinese language module: a few texts of the module's string table under the same IDs.
// The texts are written as UTF-8 (u8"") so that they stay readable here; registration stores them in
// Big5 (code page 950), the code page in which this module hands its texts out.
#include "orvanta/resources/string_resources.h"

const STRINGRESOURCE g_Big5Strings[] = {
    {10001, u8"提示"},
    {10002, u8"基金標籤"},
    {10090, u8"資訊提示"},
    {10119, u8"基金模組"},
    {10124, u8"錯誤種類:%d 錯誤代碼:%d 錯誤訊息:%s"},
    {10394, u8"元拾佰仟萬拾佰仟億拾佰仟"},
    {10395, u8"零壹貳參肆伍陸柒捌玖"},
    {10396, u8"整角分"},
};

const size_t g_Big5StringCount = sizeof(g_Big5Strings) / sizeof(g_Big5Strings[0]);
