// A traditional-Chinese language module: a few texts of the module's string table under the same IDs.
// The texts are written as UTF-8 (u8"") so that they stay readable here; registration stores them in
// Big5 (code page 950), the code page in which this module hands its texts out.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_frame.h"

const STRINGRESOURCE g_Big5Strings[] = {
    {IDS_CAPTION_TIP, u8"提示"},
    {IDS_ENTRY_FUND_GROUP, u8"基金標籤"},
    {IDS_CAPTION_INFO, u8"資訊提示"},
    {IDS_ADDIN_DESCRIPTION, u8"基金模組"},
    {IDS_ANSWER_ERROR_FORMAT, u8"錯誤種類:%d 錯誤代碼:%d 錯誤訊息:%s"},
    {IDS_NUMERAL_PLACE_UNITS, u8"元拾佰仟萬拾佰仟億拾佰仟"},
    {IDS_NUMERAL_DIGITS, u8"零壹貳參肆伍陸柒捌玖"},
    {IDS_NUMERAL_MARKS, u8"整角分"},
};

const size_t g_Big5StringCount = sizeof(g_Big5Strings) / sizeof(g_Big5Strings[0]);
