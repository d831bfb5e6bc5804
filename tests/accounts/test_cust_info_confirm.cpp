// The customer-information confirmation that firm variant 26's e-contract screen opens from the
// customer-information document: its read request, the two layouts by customer kind, the fields
// of each kind, the colours, the errors, and the tick its confirmation gives the document.
#include "econtract_fixture.h"

#include "win/gdi.h"

#include <functional>

namespace econtracttest {
namespace {

// The dialog's resource id, the link on the signing screen that opens it, and the static text
// inside the dialog that holds the tip.
constexpr UINT kDialog = 7056;
constexpr int kLinkCustomer = 7303;
constexpr int kTip = 7297;

// An institution shows all eleven of these and a person exactly four. The layout test states both
// counts as plain numbers, so a marker added here needs those numbers changed too.
const int kAllMarkers[] = {7353, 7354, 7357, 7359, 7360, 7362, 7363, 7364, 7365, 7366, 7367};
// Each id here is also in kAllMarkers, so the layout test can combine a count with a check of
// these ids.
const int kPersonMarkers[] = {7354, 7360, 7357, 7362};
// Visible for an institution and hidden for a person; the layout test checks both directions with
// the same loop.
const int kInstitutionItems[] = {7350, 7349, 7341, 7339, 7347, 6233, 7348,
                                 6234, 7342, 7340, 7338, 6237, 7337, 7336};

// Every field the dialog can show, with a value that names it.
const Fields kRegistered = {{122, "远帆投资"},
                            {128, "021-55550101"},
                            {953, "200120"},
                            {950, "示例路88号"},
                            {129, "a@demo.example"},
                            {457, "021-55550109"},
                            {454, "91310000X"},
                            {250, "营业执照"},
                            {251, "身份证"},
                            {492, "310101197001010011"},
                            {490, "王法人"},
                            {185, "李经办"},
                            {494, "310101198001010022"},
                            {252, "护照"},
                            {489, "注册路1号"},
                            {952, "1"}};

class CustInfoConfirm : public EContractTest {
protected:
    // A null kind leaves the key unset, which is how the Missing case is made. The tests set the
    // kind before they open the signing screen.
    void Kind(const char* kind) {
        if (kind) {
            ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("UID", "F450", kind));
        }
    }
    // The signing screen of variant 26 with a product chosen, so that the document links show.
    void OpenSigning() {
        // Both answers are registered before the screen opens and the product is picked, so the
        // screen's own requests find a reply waiting.
        Answer(160, {Product("391001", "稳盈一号")});
        Answer(162, {{{149, "合同条款"}, {1227, "P"}, {1249, "R"}, {1256, "D"}, {251, "S"}}});
        ASSERT_NE(OpenScreen(26), nullptr);
        Link(0, kList1);
        Pump();
    }
    // Opens the dialog from the link; inside runs while it is up, then the button ends it.
    void RunDialog(const std::function<void(HWND)>& inside, int button = IDOK) {
        // The script has to be registered before the click, because the dialog comes up and is
        // ended from within it. Done then fails the test if the dialog never appeared. A test may
        // call this more than once, as each call registers a new script.
        Dialogs().On(kDialog).Do([inside](HWND hDlg) { inside(hDlg); }).Click(button);
        Click(kLinkCustomer);
        EXPECT_TRUE(Dialogs().Done());
    }
    // Screen coordinates are mapped to the dialog's client area, so positions can be compared
    // wherever the dialog stands on the desktop. If the id does not exist, rc stays zero and both
    // corners map to the same point, giving an empty rectangle.
    static RECT RectIn(HWND hDlg, int id) {
        RECT rc{};
        HWND h = ::GetDlgItem(hDlg, id);
        ::GetWindowRect(h, &rc);
        POINT tl{rc.left, rc.top}, br{rc.right, rc.bottom};
        ::ScreenToClient(hDlg, &tl);
        ::ScreenToClient(hDlg, &br);
        return RECT{tl.x, tl.y, br.x, br.y};
    }
    static std::string TextIn(HWND hDlg, int id) { return WindowText(::GetDlgItem(hDlg, id)); }
    // IsWindowVisible also requires the parent to be visible, so this is only meaningful while the
    // dialog is up. An item that does not exist counts as hidden.
    static bool ShownIn(HWND hDlg, int id) {
        HWND h = ::GetDlgItem(hDlg, id);
        return h && ::IsWindowVisible(h);
    }
    // Reads the check box on the signing screen, not in the dialog, so it can be asked after the
    // dialog has closed.
    bool DeclTicked() { return ::SendMessageA(Item(kCheckDecl), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

// ---- The read request and the tick ----

TEST_F(CustInfoConfirm, OneReadRequestToTheDialogAndOkTicksTheDocument) {
    Answer(2118, {kRegistered});
    OpenSigning();
    // The window is gone once RunDialog returns; the handle is kept only to compare it with the
    // one recorded in the request.
    HWND dialog = nullptr;
    RunDialog([&](HWND hDlg) { dialog = hDlg; });
    const std::vector<hostsim::Request> reads = Requests(2118);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_TRUE(orvtest::SameCalls(reads[0], {orvtest::Text(113, "0")}));
    EXPECT_EQ(reads[0].tag, 0);
    // The dialog itself must own the request, not the signing screen beneath it.
    EXPECT_EQ(reads[0].hwnd, dialog);
    EXPECT_TRUE(DeclTicked());
}

// Same path as the OK test up to the button, so the tick can only come from confirming and not
// from merely opening the dialog.
TEST_F(CustInfoConfirm, CancelChangesNothing) {
    Answer(2118, {kRegistered});
    OpenSigning();
    RunDialog([](HWND) {}, IDCANCEL);
    EXPECT_FALSE(DeclTicked());
}

// The link's command is sent straight to the window, so the check does not depend on the link
// control being present or visible for this firm. No read request means the command was not taken
// up.
TEST_F(CustInfoConfirm, OtherFirmsOpenNoDialog) {
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(162, {{{149, "合同条款"}, {1227, "P"}}});
    ASSERT_NE(OpenScreen(0), nullptr);
    PickRow(0, kList1);
    Pump();
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kLinkCustomer, BN_CLICKED), 0);
    Pump();
    EXPECT_TRUE(Requests(2118).empty());
}

// ---- Layouts ----

struct KindCase {
    const char* name;
    const char* kind; // UID@F450; null: not there
    bool institution;
};

// "1 " and "01" count as kind 1 just like "1", so a plain string comparison in the dialog would
// fail here. Everything else, including a letter or no key at all, falls to the person layout. The
// names become test name suffixes, so they must be unique and free of spaces.
const KindCase kKinds[] = {
    {"One", "1", true},  {"OneWithABlank", "1 ", true}, {"LeadingZero", "01", true}, {"Zero", "0", false},
    {"Two", "2", false}, {"Letter", "x", false},        {"Missing", nullptr, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class CustInfoLayout : public CustInfoConfirm, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CustInfoLayout, TheCustomerKindChoosesTheLayout) {
    const KindCase& c = GetParam();
    Kind(c.kind);
    Answer(2118, {kRegistered});
    OpenSigning();
    RunDialog([&](HWND hDlg) {
        for (int id : kInstitutionItems) {
            EXPECT_EQ(ShownIn(hDlg, id), c.institution) << id;
        }
        int markers = 0;
        for (int id : kAllMarkers) {
            markers += ShownIn(hDlg, id) ? 1 : 0;
        }
        if (c.institution) {
            EXPECT_EQ(markers, 11);
            EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, 7335)), orvtest::TextIs("公司简称"));
            EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, 6299)), orvtest::TextIs("证件类型"));
            // Rows 2 and 3 in the columns of row 1, each on its own line.
            const int columns[3][3] = {{6230, 7334, 7349}, {7339, 6231, 6232}, {7340, 6233, 6234}};
            // Row 0 is the reference, so the loop covers rows 1 and 2. For row 1, column 2, item
            // 6232 must have the left edge and width of 7349 and the top of 7339, and 7339 must
            // start below the bottom of 6230.
            for (int row = 1; row < 3; ++row) {
                for (int col = 0; col < 3; ++col) {
                    const RECT ref = RectIn(hDlg, columns[0][col]);
                    const RECT rc = RectIn(hDlg, columns[row][col]);
                    EXPECT_EQ(rc.left, ref.left) << columns[row][col];
                    EXPECT_EQ(rc.right - rc.left, ref.right - ref.left) << columns[row][col];
                    EXPECT_EQ(rc.top, RectIn(hDlg, columns[row][0]).top) << columns[row][col];
                }
                EXPECT_GT(RectIn(hDlg, columns[row][0]).top, RectIn(hDlg, columns[row - 1][0]).bottom);
            }
            // Rows 4 to 7 stay below row 3, the tip below them and the buttons below the tip.
            EXPECT_GT(RectIn(hDlg, 6220).top, RectIn(hDlg, 7340).bottom);
            EXPECT_GT(RectIn(hDlg, kTip).top, RectIn(hDlg, 7336).bottom);
            EXPECT_GT(RectIn(hDlg, IDOK).top, RectIn(hDlg, kTip).bottom);
        } else {
            // Four visible markers in total, with each of the four person markers visible, proves
            // that the other seven are hidden.
            EXPECT_EQ(markers, 4);
            for (int id : kPersonMarkers) {
                EXPECT_TRUE(ShownIn(hDlg, id)) << id;
            }
            EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, 7335)), orvtest::TextIs("客户姓名:"));
            // Telephone and postal code on one line right under row 2, e-mail and address below.
            const RECT docType = RectIn(hDlg, 6231);
            const RECT phone = RectIn(hDlg, 6220);
            // The offsets are exact client pixels and chain downwards. If 6231 ended at 100, the
            // telephone would start at 102 and 7344 at 108; with fields 20 high, 6093 would start
            // at 124, 6236 at 146, the tip at 171, and both buttons 5 below the tip.
            EXPECT_EQ(phone.top, docType.bottom + 2);
            EXPECT_EQ(RectIn(hDlg, 6235).top, phone.top);
            EXPECT_EQ(RectIn(hDlg, 7344).top, phone.top + 6);
            EXPECT_EQ(RectIn(hDlg, 6093).top, phone.bottom + 2);
            EXPECT_EQ(RectIn(hDlg, 6236).top, RectIn(hDlg, 6093).bottom + 2);
            const RECT tip = RectIn(hDlg, kTip);
            EXPECT_EQ(tip.top, RectIn(hDlg, 6236).bottom + 5);
            EXPECT_EQ(RectIn(hDlg, IDOK).top, tip.bottom + 5);
            EXPECT_EQ(RectIn(hDlg, IDCANCEL).top, tip.bottom + 5);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, CustInfoLayout, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// ---- Fields ----

TEST_F(CustInfoConfirm, AnInstitutionShowsItsRepresentativeAndAgent) {
    Kind("1");
    Answer(2118, {kRegistered});
    OpenSigning();
    RunDialog([&](HWND hDlg) {
        // Some controls carry a different field for each kind. Here 7334 shows the document type
        // from 250 and 6232 the representative's number from 492, whereas for a person 7334 shows
        // the gender and 6232 the number from 454.
        const std::pair<int, const char*> expected[] = {
            {6230, "远帆投资"},       {7334, "营业执照"},   {7349, "91310000X"},
            {7339, "王法人"},         {6231, "身份证"},     {6232, "310101197001010011"},
            {7340, "李经办"},         {6233, "护照"},       {6234, "310101198001010022"},
            {6220, "021-55550101"},   {6235, "200120"},     {6237, "021-55550109"},
            {6093, "a@demo.example"}, {6236, "示例路88号"}, {7336, "注册路1号"},
        };
        for (const auto& e : expected) {
            EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, e.first)), orvtest::TextIs(e.second)) << e.first;
        }
    });
}

struct GenderCase {
    const char* name;
    const char* code;
    const char* shown;
};

// Code 1 and code 0 have a text each; an unknown code such as 2 leaves the control blank instead
// of falling back to either.
const GenderCase kGenders[] = {
    {"One", "1", "女"},
    {"Zero", "0", "男"},
    {"Empty", "", "男"},
    {"Two", "2", ""},
};

void PrintTo(const GenderCase& c, std::ostream* os) {
    *os << c.name;
}

class CustInfoGender : public CustInfoConfirm, public ::testing::WithParamInterface<GenderCase> {};

TEST_P(CustInfoGender, APersonShowsTheDocumentAndTheGender) {
    const GenderCase& c = GetParam();
    // Kind is not called, so the key is missing and the dialog takes the person layout.
    Answer(2118,
           {{{122, "张明远"}, {454, "310101199001011234"}, {250, "身份证"}, {952, c.code}, {457, "F"}}});
    OpenSigning();
    RunDialog([&](HWND hDlg) {
        EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, 7334)), orvtest::TextIs(c.shown));
        EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, 6230)), orvtest::TextIs("张明远"));
        EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, 6231)), orvtest::TextIs("身份证"));
        EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, 6232)), orvtest::TextIs("310101199001011234"));
        // The fax is read for a person too, but stays hidden.
        EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, 6237)), orvtest::TextIs("F"));
        EXPECT_FALSE(ShownIn(hDlg, 6237));
    });
}

INSTANTIATE_TEST_SUITE_P(Genders, CustInfoGender, ::testing::ValuesIn(kGenders),
                         [](const ::testing::TestParamInfo<GenderCase>& info) { return info.param.name; });

TEST_F(CustInfoConfirm, LongFieldsAndAnAnswerWithoutRows) {
    // Long enough to show up a short fixed buffer: the name must come back whole. The equally long
    // address is only sent through, not compared.
    const std::string longName(300, 'N');
    Answer(2118, {{{122, longName}, {950, std::string(300, 'A')}}});
    OpenSigning();
    RunDialog([&](HWND hDlg) { EXPECT_EQ(TextIn(hDlg, 6230), longName); });
    // The second opening must read afresh; anything left from the first answer would show up in
    // these fields.
    Server().On(2118, hostsim::RowsReply({}));
    RunDialog([&](HWND hDlg) {
        for (int id : {6230, 7334, 6231, 6232, 6220, 6235, 6093, 6236}) {
            EXPECT_EQ(TextIn(hDlg, id), "") << id;
        }
    });
}

// ---- The tip, colours and errors ----

TEST_F(CustInfoConfirm, TheStandardTipOrTheConfiguredOne) {
    Answer(2118, {kRegistered});
    OpenSigning();
    RunDialog([&](HWND hDlg) {
        EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, kTip)),
                    orvtest::HasText("加*项目如果有误,请到营业部现场去修改"));
        EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, kTip)), orvtest::HasText("“日常业务--其他业务--修改资料”"));
    });
}

TEST_F(CustInfoConfirm, AConfiguredTipReplacesTheStandardOne) {
    ConfigKey("WTCONTROL", "DXTS", "请核对以下信息");
    Answer(2118, {kRegistered});
    OpenSigning();
    RunDialog([&](HWND hDlg) {
        // The whole text is compared, so the configured tip must replace the standard one and not
        // be added to it.
        EXPECT_THAT(orvtest::GbkText(TextIn(hDlg, kTip)), orvtest::TextIs("请核对以下信息"));
    });
}

TEST_F(CustInfoConfirm, TheTipAndTheMarkersAreRed) {
    Kind("1");
    Answer(2118, {kRegistered});
    OpenSigning();
    RunDialog([&](HWND hDlg) {
        HDC dc = ::CreateCompatibleDC(nullptr);
        // Sends the dialog the message a static control sends before it paints, then reads back
        // the colour set on the memory DC. Resetting to black first keeps the red of an earlier
        // call from passing for the next control.
        auto colourOf = [&](int id) {
            ::SetTextColor(dc, RGB(0, 0, 0));
            ::SendMessageA(hDlg, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                           reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, id)));
            return ::GetTextColor(dc);
        };
        EXPECT_EQ(colourOf(kTip), RGB(255, 0, 0));
        for (int id : kAllMarkers) {
            EXPECT_EQ(colourOf(id), RGB(255, 0, 0)) << id;
        }
        // An ordinary label must leave the colour alone, so painting every static red would fail.
        EXPECT_EQ(colourOf(7335), RGB(0, 0, 0));
        ::DeleteDC(dc);
    });
}

TEST_F(CustInfoConfirm, AServerErrorLeavesAWorkingDialog) {
    Server().On(2118, hostsim::ErrorReply(1, -1, "客户资料不存在"));
    OpenSigning();
    // Announced before the dialog opens, because the error arrives while it is up.
    ExpectBox("客户资料不存在");
    RunDialog([&](HWND hDlg) { EXPECT_EQ(TextIn(hDlg, 6230), ""); });
    EXPECT_EQ(Boxes().back().caption, "提示");
    // A failed read does not block the confirmation: the fields stay empty, yet OK still ticks the
    // document.
    EXPECT_TRUE(DeclTicked());
}

TEST_F(CustInfoConfirm, AnAnswerAfterTheDialogClosedIsDropped) {
    Answer(2118, {kRegistered});
    OpenSigning();
    // Held only after the signing screen is open, so its own answers get through and just the
    // dialog's read is delayed.
    HoldAnswers();
    RunDialog([](HWND) {});
    ReleaseAnswers();
    // Delivers the late answer when its target window no longer exists. It must cause no second
    // request and leave the tick in place.
    Pump();
    EXPECT_EQ(Requests(2118).size(), 1u);
    EXPECT_TRUE(DeclTicked());
}

} // namespace
} // namespace econtracttest
