// Reading a suitability answer into the consent record: the parts of the first
// row's text, the button rows, the fallback of an answer without a usable button
// count, and bad input (counts, times, sizes, long and broken texts).
#include "compliance/compliance_dialog_fixture.h"

#include "orvanta/compliance/consent_answer.h"
#include "orvanta/support/answer_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using compliancetest::ConsentText;

namespace {

// Feeds hand-built answer rows to ParseConsentAnswer and compares the filled SdxConsentRecord
// field by field, with no dialog. Button and First build rows, and Parse wraps them in a
// CTableAnswerRows and hands back the record. Captions, DocNames and IsFallback then reduce it to
// values that compare in one line. The first row carries the layout text plus the data of button
// 0, and each later row carries one further button. The last test leaves the parser aside and
// checks CJobAnswerRows on an answered job. The size limit below is the screen that widths and
// heights are capped to.
const ConsentSizeLimit kScreen{1024, 740};

typedef CTableAnswerRows::Row TableRow;

// A button row: kind, token, check list, target, field 1227.
TableRow Button(const std::string& kind, const std::string& token = "", const std::string& list = "",
                const std::string& target = "", const std::string& param = "") {
    // The order of the pairs matters to the long-text test, which overwrites the token as entry 1
    // and the check list as entry 2.
    return TableRow{{FIELD_RESULT_CODE, kind},
                    {FIELD_FLOW_TOKEN, token},
                    {FIELD_CHECK_LIST, list},
                    {FIELD_PAGE_ID, target},
                    {FIELD_PARAM_TEXT, param}};
}

// The first row: its layout text and view mode, then a button.
TableRow First(const std::string& text, const std::string& kind = "0", const std::string& param = "",
               const std::string& viewMode = "0") {
    // Text and view mode are appended after the button's fields, so the token and check list keep
    // their places at entries 1 and 2.
    TableRow row = Button(kind, "tok0", "list0", "", param);
    row.push_back({FIELD_TEXT, text});
    row.push_back({FIELD_KIND, viewMode});
    return row;
}

// The table is gone when this returns, so the tests see just what the record itself holds. The
// record lives on the heap because its text buffers are large; the body alone takes about 40 KB.
std::unique_ptr<SdxConsentRecord> Parse(std::vector<TableRow> rows) {
    auto record = std::make_unique<SdxConsentRecord>();
    CTableAnswerRows table(std::move(rows));
    ParseConsentAnswer(table, *record, kScreen);
    return record;
}

// Takes as many captions as the record claims to have buttons, empty ones included, so a
// comparison checks the count as well. With a count of 3 and the single caption "一" the result is
// {"一", "", ""}.
std::vector<std::string> Captions(const SdxConsentRecord& r) {
    std::vector<std::string> out;
    for (int i = 0; i < r.nButtons; ++i)
        out.push_back(r.szCaption[i]);
    return out;
}

// The length of the result is nDocs, so a list cut at six names or ended by an empty one shows
// directly in the comparison.
std::vector<std::string> DocNames(const SdxConsentRecord& r) {
    std::vector<std::string> out;
    for (int i = 0; i < r.nDocs; ++i)
        out.push_back(r.docs[i].szDocName);
    return out;
}

// A single button is not enough to tell the fallback, since an ordinary answer may ask for one
// too. The fixed caption and the fixed title have to match as well.
bool IsFallback(const SdxConsentRecord& r) {
    return r.nButtons == 1 && std::string(r.szCaption[0]) == "取消" && std::string(r.szTitle) == "提示信息";
}

// True when the text ends on a whole GBK character.
bool EndsWhole(const char* text) {
    size_t i = 0;
    const size_t n = strlen(text);
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const unsigned char t = static_cast<unsigned char>(text[i + 1]);
        if (c >= 0x81 && c <= 0xFE && t >= 0x40 && t <= 0xFE && t != 0x7F)
            i += 2;
        else
            ++i;
    }
    return i == n;
}

} // namespace

// Rows and buttons share an index: the first row fills button 0 with kind 2 and 15 seconds, the
// second fills button 1 with kind 4 and 25. The view mode and the window size come from the first
// row alone.
TEST(ConsentAnswer, ReadsEveryPartAndEveryButtonRow) {
    auto r = Parse(
        {First(ConsentText(" 风险揭示书 ,产品说明书", "http://a.example/1.html,http://a.example/2.html ",
                           "正文内容", "3", " 同意 ,不同意,取消", " 适当性提示 ",
                           " 我已阅读一 {#}我已阅读二{#}{#}{#}{#}{#}我已阅读并同意全部", "5,6,0,0,0,0,30"),
               "2", "800,600,15", "2"),
         Button("4", "tok1", "list1", "fund.WT_JJSG", "0,0,25"),
         Button("3", "tok2", "list2", "@http://b.example/@")});
    EXPECT_EQ(DocNames(*r), (std::vector<std::string>{"风险揭示书", "产品说明书"}));
    EXPECT_EQ(r->docs[0].strDocLink, CString("http://a.example/1.html"));
    // The blank after the second address in the input must survive, while the blanks around names,
    // captions, title and agree wordings are removed.
    EXPECT_EQ(r->docs[1].strDocLink, CString("http://a.example/2.html ")) << "addresses are not trimmed";
    EXPECT_STREQ(r->szBody, "正文内容");
    EXPECT_EQ(Captions(*r), (std::vector<std::string>{"同意", "不同意", "取消"}));
    EXPECT_STREQ(r->szTitle, "适当性提示");
    EXPECT_STREQ(r->szDocAgreeText[0], "我已阅读一");
    EXPECT_STREQ(r->szDocAgreeText[1], "我已阅读二");
    // Empty values keep their place. Six separators give seven values here, so the third to sixth
    // are empty and the seventh becomes the wording of the main agree box.
    EXPECT_STREQ(r->szDocAgreeText[2], "");
    EXPECT_STREQ(r->szAgreeAllText, "我已阅读并同意全部");
    EXPECT_EQ(r->nDocSeconds[0], 5);
    EXPECT_EQ(r->nDocSeconds[1], 6);
    // The seventh number is the overall reading time; the ones before it belong to the documents
    // in order.
    EXPECT_EQ(r->nTotalSeconds, 30);
    EXPECT_EQ(r->nViewMode, 2);
    EXPECT_EQ(r->nWidth, 800);
    EXPECT_EQ(r->nHeight, 600);
    EXPECT_EQ(r->nKind[0], 2);
    EXPECT_EQ(r->nKind[1], 4);
    EXPECT_EQ(r->nKind[2], 3);
    EXPECT_EQ(r->nButtonSeconds[0], 15);
    EXPECT_EQ(r->nButtonSeconds[1], 25);
    EXPECT_EQ(r->strToken[1], CString("tok1"));
    EXPECT_EQ(r->strCheckList[2], CString("list2"));
    EXPECT_EQ(r->strTarget[1], CString("fund.WT_JJSG"));
    EXPECT_EQ(r->strTarget[2], CString("@http://b.example/@"));
    // This works as a test for a non-empty text: an empty buffer is compared with "x" and fails,
    // and a filled one is compared with itself.
    EXPECT_STREQ(r->szRawText, r->szRawText[0] ? r->szRawText : "x") << "the raw text is kept";
    EXPECT_EQ(std::string(r->szRawText).find("{T}"), 0u);
}

// The tables of the issue: counts, documents and the fallback.
TEST(ConsentAnswer, CountsDocumentsAndTheFallback) {
    struct Case {
        const char* what;
        std::string text;
        int buttons;
        std::vector<std::string> captions;
        std::vector<std::string> docs;
        bool fallback;
    };
    // Each text goes into a first row without further button rows. A count above four is held at
    // four, even one too large for a 64-bit integer, whereas zero, a negative count or letters
    // lead to the fallback. The count alone sets the number of buttons, so missing captions stay
    // empty and surplus ones are dropped.
    const Case cases[] = {
        {"count 7 is four buttons, the first four of seven captions",
         ConsentText("", "", "b", "7", "一,二,三,四,五,六,七", "t"),
         4,
         {"一", "二", "三", "四"},
         {},
         false},
        {"seven names are six documents",
         ConsentText("a,b,c,d,e,f,g", "1,2,3,4,5,6,7", "b", "1", "好", "t"),
         1,
         {"好"},
         {"a", "b", "c", "d", "e", "f"},
         false},
        {"an empty second name ends the list",
         ConsentText("a, ,c", "1,2,3", "b", "1", "好", "t"),
         1,
         {"好"},
         {"a"},
         false},
        {"no parts at all", "只有一段正文", 1, {"取消"}, {}, true},
        {"a negative count", ConsentText("", "", "b", "-2", "一,二", "t"), 1, {"取消"}, {}, true},
        {"a zero count", ConsentText("", "", "b", "0", "一", "t"), 1, {"取消"}, {}, true},
        {"a count that is no number", ConsentText("", "", "b", "abc", "一", "t"), 1, {"取消"}, {}, true},
        {"a huge count",
         ConsentText("", "", "b", "99999999999999999999", "一,二,三,四,五", "t"),
         4,
         {"一", "二", "三", "四"},
         {},
         false},
        {"fewer captions than buttons",
         ConsentText("", "", "b", "3", "一", "t"),
         3,
         {"一", "", ""},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = Parse({First(c.text)});
        EXPECT_EQ(r->nButtons, c.buttons);
        EXPECT_EQ(Captions(*r), c.captions);
        // For "a, ,c" the second name is empty once trimmed, so the list stops there and "c" is
        // lost although it has an address.
        EXPECT_EQ(DocNames(*r), c.docs);
        EXPECT_EQ(IsFallback(*r), c.fallback);
        // In the fallback nothing of the text is split off, so separators and unusable counts stay
        // visible in the body.
        if (c.fallback) {
            EXPECT_EQ(std::string(r->szBody), c.text) << "the whole text is the body";
            EXPECT_EQ(r->nKind[0], 0) << "the first row's kind is kept";
        }
    }
}

TEST(ConsentAnswer, NoRowsOrFewerRowsThanButtons) {
    // Without a first row there is no text either, so the fallback comes with an empty body.
    auto none = Parse({});
    EXPECT_TRUE(IsFallback(*none));
    EXPECT_STREQ(none->szBody, "");
    EXPECT_EQ(none->nDocs, 0);

    // The count of 3 stands although a single row arrived. Buttons 1 and 2 then have kind 0 and an
    // empty token, while button 0 keeps kind 9 and its own token.
    auto few = Parse({First(ConsentText("", "", "b", "3", "一,二,三", "t"), "9")});
    EXPECT_EQ(few->nButtons, 3);
    EXPECT_EQ(few->nKind[0], 9);
    EXPECT_EQ(few->nKind[1], 0);
    EXPECT_EQ(few->strToken[1], CString());
    EXPECT_EQ(few->strToken[0], CString("tok0"));

    // Rows beyond the fourth are not read.
    auto many = Parse({First(ConsentText("", "", "b", "4", "1,2,3,4", "t")), Button("1", "t1"),
                       Button("2", "t2"), Button("3", "t3"), Button("5", "t4")});
    // Five rows are given. Index 3 must hold the fourth row, kind 3 with "t3"; kind 5 or "t4" here
    // would mean that the fifth row had been used.
    EXPECT_EQ(many->nKind[3], 3);
    EXPECT_EQ(many->strToken[3], CString("t3"));
}

// Field 1227: sizes of the first row, the resend time of every row.
TEST(ConsentAnswer, ParamValues) {
    struct Case {
        const char* param;
        int width, height, seconds;
    };
    // Each of the three values is judged alone: "640,-1,7" keeps the width and the seconds and
    // sets just the height to 0. Sizes over the limit become 1024 by 740. The seconds are not
    // clamped, so -5 arrives unchanged and whoever uses them must treat a negative value as no
    // waiting time.
    const Case cases[] = {
        {"", 0, 0, 0},
        {",", 0, 0, 0},
        {"a,b,c", 0, 0, 0},
        {"-5,-5,-5", 0, 0, -5},
        {"640,-1,7", 640, 0, 7},
        {"99999,99999,3", 1024, 740, 3},
        {"300,200", 300, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        auto r = Parse({First(ConsentText("", "", "b", "1", "好", "t"), "0", c.param)});
        EXPECT_EQ(r->nWidth, c.width);
        EXPECT_EQ(r->nHeight, c.height);
        EXPECT_EQ(r->nButtonSeconds[0], c.seconds);
    }
}

TEST(ConsentAnswer, ReadingTimesAreHeldBetweenZeroAndAnHour) {
    // Seven values are given for four documents: -3 becomes 0, 4000 becomes 3600, "x" becomes 0
    // and 3600 stays. The two empty values hold the fifth and sixth place, so 99999 is still read
    // as the overall time and cut to 3600.
    auto r =
        Parse({First(ConsentText("a,b,c,d", "1,2,3,4", "b", "1", "好", "t", "", "-3,4000,x,3600,,,99999"))});
    EXPECT_EQ(r->nDocSeconds[0], 0);
    EXPECT_EQ(r->nDocSeconds[1], 3600);
    EXPECT_EQ(r->nDocSeconds[2], 0);
    EXPECT_EQ(r->nDocSeconds[3], 3600);
    EXPECT_EQ(r->nTotalSeconds, 3600);

    auto negative = Parse({First(ConsentText("", "", "b", "1", "好", "t", "", "1,1,1,1,1,1,-10"))});
    EXPECT_EQ(negative->nTotalSeconds, 0);
    // Two values leave the seventh place unfilled, and the last value present does not move up to
    // become the overall time.
    auto missing = Parse({First(ConsentText("", "", "b", "1", "好", "t", "", "1,2"))});
    EXPECT_EQ(missing->nTotalSeconds, 0);
}

TEST(ConsentAnswer, AgreeWordingsWithFewerThanSevenValues) {
    // Three wordings belong to the first three documents by position, even though this answer
    // names a single document.
    auto r = Parse({First(ConsentText("a", "1", "b", "1", "好", "t", "一{#}二{#}三"))});
    EXPECT_STREQ(r->szDocAgreeText[0], "一");
    EXPECT_STREQ(r->szDocAgreeText[2], "三");
    EXPECT_STREQ(r->szDocAgreeText[3], "");
    EXPECT_STREQ(r->szAgreeAllText, "") << "no seventh value: no main agree box";
}

// A separator byte that is the second byte of a Chinese character does not split.
TEST(ConsentAnswer, SeparatorsThatAreTrailBytesDoNotSplit) {
    // 0x81 0x7B is one character whose second byte is '{'; 0x81 0x40 ends in '@'; 0x81 0x54 in 'T'.
    const std::string braceChar = "\x81{";
    // Seen byte by byte, this title contains "{T}". A plain search would end the title there and
    // shift all later parts, so the parser has to step over whole characters.
    const std::string title = "标题" + braceChar + "T}尾";
    // The first "{#}" in the bytes begins with a trail byte and must be kept; the second one is a
    // real separator. Two wordings come out, not three.
    const std::string agree = "同意" + braceChar + "#}仍是一段{#}第二段";
    // The comma after each two-byte character still splits, because it stands outside the
    // character. That gives two names and two captions.
    auto r =
        Parse({First(ConsentText("文" + braceChar + ",b", "1,2", "正文", "2", "甲\x81T,乙", title, agree)),
               Button("3", "", "", "@\x81@x@")});
    EXPECT_STREQ(r->szTitle, title.c_str()) << "\"{T}\" after a lead byte is part of a character";
    EXPECT_EQ(r->nButtons, 2);
    EXPECT_EQ(Captions(*r), (std::vector<std::string>{"甲\x81T", "乙"}));
    EXPECT_EQ(DocNames(*r), (std::vector<std::string>{"文" + braceChar, "b"}));
    EXPECT_EQ(std::string(r->szDocAgreeText[0]), "同意" + braceChar + "#}仍是一段");
    EXPECT_STREQ(r->szDocAgreeText[1], "第二段");
    EXPECT_EQ(r->strTarget[1], CString("@\x81@x@")) << "targets are kept whole";
}

TEST(ConsentAnswer, TargetsAreKeptAsTheServerGaveThem) {
    // A lone "@", a missing closing "@" and an empty target are stored as they came. The parser
    // makes no judgement on them, so code that uses a target must cope with these forms.
    for (const char* target : {"@", "@@", "@x", "@http://a.example/p?x=1@", "fund.WT_JJSG", ""}) {
        SCOPED_TRACE(target);
        auto r = Parse({First(ConsentText("", "", "b", "2", "一,二", "t")), Button("3", "t", "l", target)});
        EXPECT_EQ(r->strTarget[1], CString(target));
    }
}

TEST(ConsentAnswer, LongTextsAreCutToWholeCharactersAndTokensKeptWhole) {
    const std::string token(10 * 1024, 'k');
    // The trailing comma has to survive, which shows that the check list is stored as text and not
    // split and joined again.
    const std::string list = std::string(5000, 'L') + ",";
    std::string body;
    // The loop adds two bytes at a time and ends at 40968, which is more than the body buffer
    // holds.
    while (body.size() < 40 * 1024 + 7)
        body += "长";
    // 40959 bytes would end in the first half of a character.
    const std::string title(300, 'T');
    std::string longCaption;
    for (int i = 0; i < 40; ++i)
        longCaption += "按";
    const std::string address = "http://a.example/" + std::string(6000, 'p');
    // The body is longer than its own buffer, and the twelve surplus parts added below come after
    // the last part that is used. The title must still be found behind the long body.
    std::string parts = ConsentText("文档", address, body, "2", longCaption + ",b", title);
    for (int i = 0; i < 12; ++i)
        parts += "{T}多余";
    TableRow first = First(parts);
    // Entries 1 and 2 are the token and the check list in the order that Button lays down.
    first[1].second = token;
    first[2].second = list;
    auto r = Parse({first, Button("1", token + "x")});
    EXPECT_EQ(r->strToken[0].GetLength(), static_cast<int>(token.size()));
    // The second token is one character longer than the first, so the two rows cannot be mixed up
    // unnoticed.
    EXPECT_EQ(r->strToken[1].GetLength(), static_cast<int>(token.size() + 1));
    EXPECT_EQ(r->strCheckList[0], CString(list.c_str()));
    EXPECT_EQ(r->docs[0].strDocLink.GetLength(), static_cast<int>(address.size()))
        << "addresses are held whole";
    EXPECT_EQ(strlen(r->szBody), static_cast<size_t>(SDX_BODY_SIZE - 2)) << "cut before the half character";
    EXPECT_TRUE(EndsWhole(r->szBody));
    // The cut may fall on the last usable byte or one before it, depending on where a two-byte
    // character would be split, hence a lower bound and not an exact length.
    EXPECT_GE(strlen(r->szRawText), static_cast<size_t>(SDX_RAW_TEXT_SIZE - 2));
    EXPECT_TRUE(EndsWhole(r->szRawText));
    // The title is made of single-byte characters, so it fills the buffer up to the terminator; no
    // byte is given up as in the body.
    EXPECT_EQ(strlen(r->szTitle), static_cast<size_t>(SDX_TITLE_SIZE - 1));
    EXPECT_EQ(strlen(r->szCaption[0]), 62u) << "31 whole characters fit into 63 bytes";
    EXPECT_TRUE(EndsWhole(r->szCaption[0]));
}

TEST(ConsentAnswer, InvalidGbkGivesWholeResults) {
    // Stray lead bytes and bytes outside GBK, with '{', '|', '@' and 'T' around them.
    // (It ends in a byte that is no lead byte, so the separator after it stands on its own.)
    const std::string broken = "\xFF\x81\x30|@T\xFE\xFF";
    auto r = Parse({First(ConsentText(broken + "," + broken, broken, broken, "1\xFF", broken + ",x", broken,
                                      broken + "{#}" + broken, broken))});
    // The number before the stray byte in "1\xFF" still counts, so there is one button and no
    // fallback.
    EXPECT_EQ(r->nButtons, 1);
    EXPECT_EQ(r->nDocs, 2);
    // The broken bytes must come through unchanged: neither replaced nor dropped, and without a
    // separator being seen inside them.
    EXPECT_EQ(std::string(r->szTitle), broken);
    EXPECT_EQ(std::string(r->szBody), broken);
    EXPECT_EQ(r->nDocSeconds[0], 0);
}

// The row reader over a job reads a field whole, however long: the parser depends on it.
class JobAnswerRows : public compliancetest::ComplianceDialogs {};

TEST_F(JobAnswerRows, ReadsLongFieldsWholeFromAnAnsweredJob) {
    const std::string longText(100 * 1024 + 3, 'x');
    // The job is declared before the reader built on it, so it is destroyed after the reader.
    CKxJobPtr job;
    AskServer({hostsim::Row{{FIELD_TEXT, longText}, {FIELD_FLOW_TOKEN, "t0"}},
               hostsim::Row{{FIELD_FLOW_TOKEN, "t1"}}},
              job);
    // The checks below all read through the job, so the test stops here if none was delivered.
    ASSERT_TRUE(job.IsValid());
    CJobAnswerRows rows(job.Get());
    EXPECT_EQ(rows.GetRowCount(), 2);
    ASSERT_TRUE(rows.FirstRow());
    EXPECT_EQ(rows.Field(FIELD_TEXT).GetLength(), static_cast<int>(longText.size()));
    // A field that the row lacks reads as an empty string, the same as an empty field; callers
    // cannot tell the two apart.
    EXPECT_EQ(rows.Field(FIELD_KIND), CString());
    ASSERT_TRUE(rows.NextRow());
    EXPECT_EQ(rows.Field(FIELD_FLOW_TOKEN), CString("t1"));
    // Moving past the last row fails and leaves the reader without a current row, so values must
    // be taken before the next move.
    EXPECT_FALSE(rows.NextRow());
    EXPECT_EQ(rows.Field(FIELD_FLOW_TOKEN), CString()) << "no row: no field";
}
