// The consent-documents dialog on the virtual clock, over a real answered job of
// request 198: when its buttons become usable, the documents' ticks, the overall
// reading time, the reading dialog of a link, the input-mode requests, the keys,
// the size of the browser modes and the one-button fallback.
#include "compliance/compliance_dialog_fixture.h"

#include "orvanta/compliance/consent_docs_dlg.h"
#include "orvanta/resources/dialogs_compliance.h"

#include "win/window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace orvtest;
using compliancetest::ConsentText;

namespace {

// Runs CConsentDocsDlg modally on a virtual clock and checks its controls, message boxes, requests
// and the button it reports. A test first queues its steps with Step() and announces boxes with
// ExpectBox, and then calls Run, which fetches the answer from the simulated server and blocks in
// DoModal while the steps play in order. Steps therefore have to be queued before Run, and the
// last one must close the dialog. The outcome is read from the shared record, where nPressed is
// the index of the closing button. The kind in each row decides how its button behaves.
constexpr int kB1 = IDC_CONSENT_BUTTON1, kB2 = IDC_CONSENT_BUTTON2, kB3 = IDC_CONSENT_BUTTON3;
constexpr int kAgreeAll = IDC_CONSENT_AGREE_ALL, kCountdown = IDC_CONSENT_COUNTDOWN;
// The box of the second document is two ids after the first, not one.
constexpr int kBox1 = IDC_CONSENT_AGREE1, kBox2 = IDC_CONSENT_AGREE1 + 2;
constexpr int kLink1 = IDC_CONSENT_LINK1, kLink2 = IDC_CONSENT_LINK2;
// Shown when a button of kind 2 is pressed while a document's box is still unticked.
const char kTickFirst[] = "请先阅读并勾选以上内容！";

// A button row: kind, token, check list, field 1227.
hostsim::Row ButtonRow(const std::string& kind, const std::string& token = "", const std::string& list = "",
                       const std::string& param = "") {
    return hostsim::Row{{FIELD_RESULT_CODE, kind},
                        {FIELD_FLOW_TOKEN, token},
                        {FIELD_CHECK_LIST, list},
                        {FIELD_PARAM_TEXT, param}};
}

// Like the other rows, this one describes a button, namely the first. Its token "tok0" and check
// list "list0" are what the request tests expect to see sent.
hostsim::Row FirstRow(const std::string& text, const std::string& kind, const std::string& param = "",
                      const std::string& viewMode = "0") {
    hostsim::Row row = ButtonRow(kind, "tok0", "list0", param);
    row.Set(FIELD_TEXT, text);
    row.Set(FIELD_KIND, viewMode);
    return row;
}

RECT ClientRectOf(HWND control) {
    RECT rc;
    GetWindowRect(control, &rc);
    // With a null source window the points are taken as screen coordinates. The RECT is passed as
    // two points, so both corners are converted into the client area of the control's parent.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

class ConsentDialog : public compliancetest::ComplianceDialogs {
protected:
    // Fetches the answer with a request of its own, so each call adds one to Requests198() before
    // a button is pressed. The dialog gets pointers to the local job and to the fixture's record,
    // and both outlive DoModal.
    INT_PTR Run(const std::vector<hostsim::Row>& rows) {
        CKxJobPtr job;
        AskServer(rows, job);
        CConsentDocsDlg dlg(Owner(), MainWnd());
        dlg.m_pAnswer = &job;
        dlg.m_pRecord = record.get();
        dlg.m_strItemCode = "000001";
        dlg.m_strPageId = "PC.fund.WT_JJSG";
        // Switches MFC to the module's state until the scope ends, so that DoModal finds the
        // dialog template in the module's resources. It has to stay in the same scope as DoModal.
        AFX_MANAGE_STATE(Module().GetModuleState());
        return dlg.DoModal();
    }
    ui::Script& Step() { return Dialogs().On(IDD_CONSENT_DOCS); }
    // Checks which of the first n buttons are enabled.
    std::vector<bool> Enabled(int n) {
        std::vector<bool> out;
        // The list has four entries, so n must not be greater than 4.
        const int ids[] = {kB1, kB2, kB3, IDC_CONSENT_BUTTON4};
        for (int i = 0; i < n; ++i)
            out.push_back(IsEnabled(ids[i]));
        return out;
    }
    // Counts over the whole test, including the request that Run makes to get its answer. Tests
    // that call Run in a loop have to compare with an earlier count.
    int Requests198() { return static_cast<int>(Requests(FUNC_SDX_CHECK).size()); }

    // Made once for each test. A test that runs the dialog several times keeps the earlier
    // contents unless it replaces the record.
    std::unique_ptr<SdxConsentRecord> record = std::make_unique<SdxConsentRecord>();
};

TEST_F(ConsentDialog, ButtonsBecomeUsableAfter100MsAndUntickedDocumentsRefuse) {
    const std::string text = ConsentText("风险揭示书,产品合同", "http://a.example/1,http://a.example/2",
                                         "请阅读", "2", "确认购买,放弃", "适当性确认");
    Step().Do([&](HWND h) {
        EXPECT_EQ(Enabled(2), (std::vector<bool>{false, false}));
        EXPECT_TRUE(IsShown(kB1));
        EXPECT_EQ(TextOf(kB1), "确认购买");
        EXPECT_EQ(TextOf(kLink1), "风险揭示书");
        EXPECT_TRUE(IsEnabled(kLink1));
        for (int id : {kLink1, kLink2, IDC_CONSENT_AGREE_TEXT1, IDC_CONSENT_AGREE_TEXT1 + 10}) {
            ASSERT_NE(HostCtl(id), nullptr) << id;
            // A COLORREF keeps red in its lowest byte, so 255 is pure red.
            EXPECT_EQ(HostCtl(id)->TextColor(), 255u) << "links and agree texts are red";
        }
        EXPECT_EQ(TextOf(IDC_CONSENT_AGREE_TEXT1), "已阅读并同意上述内容！")
            << "no wording keeps the template's";
        EXPECT_TRUE(IsShown(kBox1));
        EXPECT_FALSE(IsEnabled(kBox1));
        EXPECT_FALSE(IsShown(IDC_CONSENT_LINK3));
        char title[64];
        GetWindowTextA(h, title, sizeof(title));
        EXPECT_STREQ(title, "适当性确认");
        // Rows at y 2 and h + 4.
        const RECT r1 = ClientRectOf(Item(kLink1));
        const RECT r2 = ClientRectOf(Item(kLink2));
        // The expected positions are worked out from the measured height, as it depends on the
        // font. With a height of 12 the links start at 2 and 16 and the body at 2 * 14 + 2 = 30.
        const int linkHeight = r1.bottom - r1.top;
        EXPECT_EQ(r1.top, 2);
        EXPECT_EQ(r2.top, linkHeight + 4);
        EXPECT_EQ(r1.left, 5);
        EXPECT_EQ(ClientRectOf(Item(IDC_CONSENT_BODY)).top, 2 * (linkHeight + 2) + 2);
    });
    // One millisecond before the limit the buttons are still disabled; the next step adds the
    // missing one.
    Step().Advance(99).Do([&](HWND) { EXPECT_EQ(Enabled(2), (std::vector<bool>{false, false})); });
    Step().Advance(1).Do([&](HWND) { EXPECT_EQ(Enabled(2), (std::vector<bool>{true, true})); });
    Step().Click(kB1); // kind 2 needs both documents: refused
    Step().Do([&](HWND h) { EXPECT_TRUE(IsWindow(h)) << "the dialog stays"; }).Click(kB2); // kind 4 closes
    ExpectBox(kTickFirst);
    // The result is IDOK whichever button closes the dialog, also for the one that declines.
    // Callers have to look at nPressed, which counts from 0, so 1 is the second button.
    EXPECT_EQ(Run({FirstRow(text, "2"), ButtonRow("4")}), IDOK);
    EXPECT_EQ(record->nPressed, 1);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].caption, "信息提示");
    // 0x40 is MB_ICONINFORMATION with a plain OK button.
    EXPECT_EQ(Boxes()[0].flags, 0x40u);
}

TEST_F(ConsentDialog, OverallReadingTimeCountsDownAndTheMainAgreeBoxTiesTheButtons) {
    // Six separators leave the documents' wordings empty and fill the seventh, which belongs to
    // the main agree box. The seventh number likewise sets the overall time to 10 seconds.
    const std::string text = ConsentText("", "", "正文", "3", "同意,离开,再看", "标题",
                                         "{#}{#}{#}{#}{#}{#}我已阅读并同意", "0,0,0,0,0,0,10");
    Step().Advance(100).Do([&](HWND) {
        EXPECT_EQ(Enabled(3), (std::vector<bool>{false, true, false})) << "only kind 4 during the count";
        EXPECT_EQ(TextOf(kCountdown), "还需要10秒");
        EXPECT_TRUE(IsShown(kAgreeAll));
        EXPECT_FALSE(IsEnabled(kAgreeAll));
        EXPECT_EQ(TextOf(kAgreeAll), "我已阅读并同意");
    });
    for (int s = 9; s >= 1; --s) {
        // The second is captured by value because the step runs inside Run, long after this loop
        // has ended.
        Step().Advance(1000).Do([this, s](HWND) {
            EXPECT_EQ(TextOf(kCountdown), "还需要" + std::to_string(s) + "秒");
            EXPECT_EQ(Enabled(3), (std::vector<bool>{false, true, false}));
        });
    }
    // The tenth second clears the countdown and makes the box usable, but the buttons do not
    // follow until it is ticked.
    Step().Advance(1000).Do([&](HWND) {
        EXPECT_EQ(TextOf(kCountdown), "");
        EXPECT_TRUE(IsEnabled(kAgreeAll));
        EXPECT_EQ(Enabled(3), (std::vector<bool>{false, true, false})) << "the main agree box decides now";
    });
    Step().Tick(kAgreeAll).Do([&](HWND) { EXPECT_EQ(Enabled(3), (std::vector<bool>{true, true, true})); });
    Step().Tick(kAgreeAll, false).Do([&](HWND) {
        EXPECT_EQ(Enabled(3), (std::vector<bool>{false, true, false}));
    });
    // The third button is of kind 2, which would ask for ticked documents. This answer names none,
    // so the press goes through.
    Step().Tick(kAgreeAll).Click(kB3);
    EXPECT_EQ(Run({FirstRow(text, "0"), ButtonRow("4"), ButtonRow("2")}), IDOK);
    EXPECT_EQ(record->nPressed, 2);
}

TEST_F(ConsentDialog, ReadingTimeWithoutAgreeTextEnablesEveryButtonAtItsEnd) {
    // Six empty values stand before the 10, which puts it in the seventh place. The wordings are
    // empty, so there is no main agree box to wait for.
    const std::string text = ConsentText("", "", "正文", "2", "同意,离开", "标题", "", ",,,,,,10");
    Step().Advance(100).Do([&](HWND) {
        EXPECT_EQ(Enabled(2), (std::vector<bool>{false, true}));
        EXPECT_FALSE(IsShown(kAgreeAll));
    });
    // Nine of the ten seconds have been counted, so the first button has to be disabled still.
    // Kind 4 can be pressed all the time.
    Step().Advance(9000).Do([&](HWND) { EXPECT_EQ(Enabled(2), (std::vector<bool>{false, true})); });
    Step().Advance(1000).Do([&](HWND) { EXPECT_EQ(Enabled(2), (std::vector<bool>{true, true})); });
    Step().Click(kB1);
    EXPECT_EQ(Run({FirstRow(text, "0"), ButtonRow("4")}), IDOK);
    EXPECT_EQ(record->nPressed, 0);
}

TEST_F(ConsentDialog, MainAgreeBoxWithoutReadingTimeTiesTheButtonsOnlyOnceClicked) {
    const std::string text =
        ConsentText("", "", "正文", "2", "同意,离开", "标题", "{#}{#}{#}{#}{#}{#}同意全部");
    Step().Advance(100).Do([&](HWND) {
        EXPECT_EQ(Enabled(2), (std::vector<bool>{true, true})) << "usable while the box is unticked";
        EXPECT_TRUE(IsEnabled(kAgreeAll));
    });
    // Ticking and unticking does not lead back to the opening state: the first button was usable
    // with an untouched box and is disabled now. The button of kind 4 is not affected.
    Step().Tick(kAgreeAll).Tick(kAgreeAll, false).Do([&](HWND) {
        EXPECT_EQ(Enabled(2), (std::vector<bool>{false, true}));
    });
    Step().Click(kB2);
    EXPECT_EQ(Run({FirstRow(text, "1"), ButtonRow("4")}), IDOK);
    EXPECT_EQ(record->nPressed, 1);
}

TEST_F(ConsentDialog, LinksOpenTheReadingDialogAndItsConfirmationTicksTheBox) {
    const std::string text =
        ConsentText("文档一,文档二", "http://a.example/one.html,http://a.example/two.html", "正文", "1",
                    "同意", "标题", "", "5,0");
    // A confirmed reading both ticks the box and makes it usable. Until then the user cannot tick
    // it by hand, so the document has to be opened first.
    Step().Advance(100).Click(kLink1).Do([&](HWND) {
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].doc, 0);
        EXPECT_EQ(reads[0].caption, "文档一");
        EXPECT_EQ(reads[0].address, "http://a.example/one.html");
        EXPECT_EQ(reads[0].seconds, 5);
        EXPECT_EQ(reads[0].parent, Host().PageWindow()) << "HasWebView 0: the host's page window owns it";
        ASSERT_EQ(Records().hostPages.size(), 1u);
        const hostsim::HostPageCall& page = Records().hostPages[0];
        EXPECT_EQ(page.name, "");
        EXPECT_EQ(std::vector<int>({page.a, page.b, page.c, page.d, page.e, page.f, page.g}),
                  std::vector<int>({0, 122, 1, 0, 0, 0, 0}));
        EXPECT_TRUE(IsEnabled(kBox1));
        EXPECT_EQ(SendMessageA(Item(kBox1), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_FALSE(IsEnabled(kBox2));
    });
    Step().Click(kB1); // the second document is still due
    // The answer of the reading dialog is changed inside the steps, because both clicks on this
    // link happen within one run and need different results.
    Step().Do([&](HWND) { readAnswer = IDCANCEL; }).Click(kLink2).Do([&](HWND) {
        EXPECT_EQ(reads.size(), 2u);
        EXPECT_FALSE(IsEnabled(kBox2)) << "not confirmed: nothing changes";
        readAnswer = IDOK;
    });
    Step().Click(kLink2).Do([&](HWND) {
        EXPECT_EQ(SendMessageA(Item(kBox1), BM_GETCHECK, 0, 0), BST_CHECKED) << "the first tick stays";
        EXPECT_EQ(SendMessageA(Item(kBox2), BM_GETCHECK, 0, 0), BST_CHECKED);
    });
    // The box stays usable after the confirmation, so the user can take the tick back. The press
    // looks at the present state of the boxes and not at whether the document was once read.
    Step().Tick(kBox1, false).Click(kB1); // unticked by hand: refused again
    Step().Tick(kBox1).Click(kB1);
    // Two presses are refused, one with the second document unread and one with the first box
    // unticked, so two boxes are announced.
    ExpectBox(kTickFirst);
    ExpectBox(kTickFirst);
    EXPECT_EQ(Run({FirstRow(text, "2")}), IDOK);
    EXPECT_EQ(record->nPressed, 0);
    // The link of the first document was used once and that of the second twice; the cancelled
    // reading counts too.
    EXPECT_EQ(reads.size(), 3u);
}

TEST_F(ConsentDialog, ReadingDialogOwnerFollowsTheHostsWebView) {
    struct Case {
        const char* what;
        BOOL webView;
        bool pageWindow;
        bool mainIsOwner;
    };
    // The remaining case, no web view but a page window, is checked by the test before this one,
    // where the page window is the owner.
    const Case cases[] = {
        {"web view: the main window", TRUE, true, true},
        {"no web view, no page window: the main window", FALSE, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture lives through both rounds, so the reading of the first round would otherwise
        // be counted in the second.
        reads.clear();
        Settings().hasWebView = c.webView;
        Settings().writeHostPageWindow = c.pageWindow;
        const std::string text = ConsentText("文档", "http://a.example/d.html", "正文", "1", "离开", "标题");
        Step().Advance(100).Click(kLink1).Click(kB1);
        EXPECT_EQ(Run({FirstRow(text, "4")}), IDOK);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].parent, Host().MainWindow());
    }
}

TEST_F(ConsentDialog, AnAddressThePolicyRefusesOpensNoReadingDialog) {
    const std::string text =
        ConsentText("文档,本地", "javascript:alert(1),C:\\Windows\\x.txt", "正文", "1", "离开", "标题");
    // A script address and a local path are both refused. Since no reading takes place, neither
    // box can become usable.
    Step().Advance(100).Click(kLink1).Click(kLink2).Do([&](HWND) {
        EXPECT_TRUE(reads.empty());
        EXPECT_FALSE(IsEnabled(kBox1));
        EXPECT_FALSE(IsEnabled(kBox2));
    });
    Step().Click(kB1);
    EXPECT_EQ(Run({FirstRow(text, "4")}), IDOK);
    // The trace numbers the documents from 1, whereas the index in the list of readings starts at
    // 0.
    EXPECT_NE(Trace().find("address of document 1 is refused"), std::string::npos) << Trace();
    EXPECT_NE(Trace().find("address of document 2 is refused"), std::string::npos);
    EXPECT_EQ(Trace().find("javascript"), std::string::npos) << "the address itself is not traced";
}

TEST_F(ConsentDialog, KindEightSendsAtOnceAndCountsItsResendTime) {
    const std::string text = ConsentText("", "", "", "2", "获取,完成", "输入");
    Step().Advance(100).Click(kB1).Do([&](HWND) {
        // One request comes from Run and one from the press.
        ASSERT_EQ(Requests198(), 2);
        const hostsim::Request request = LastRequest(FUNC_SDX_CHECK);
        // Kind 8 sends just the token and the check list of its own row, unlike kind 9, which adds
        // the item code, the typed text and the page id.
        EXPECT_TRUE(SameFields(request, {Text(FIELD_FLOW_TOKEN, "tok0"), Text(FIELD_CHECK_LIST, "list0")}));
        EXPECT_EQ(request.mode, hostsim::SendMode::NoNotice);
        EXPECT_FALSE(IsEnabled(kB1));
        EXPECT_EQ(TextOf(kB1), "获取(3)");
        EXPECT_TRUE(IsShown(IDC_CONSENT_BODY)) << "input mode: the body is an input box";
        EXPECT_EQ(TextOf(IDC_CONSENT_BODY), "");
    });
    // The button is disabled during the count, so the second click sends nothing and the total
    // stays at 2.
    Step().Click(kB1).Do([&](HWND) { EXPECT_EQ(Requests198(), 2) << "no second request while counting"; });
    Step().Advance(1000).Do([&](HWND) { EXPECT_EQ(TextOf(kB1), "获取(2)"); });
    Step().Advance(1000).Do([&](HWND) { EXPECT_EQ(TextOf(kB1), "获取(1)"); });
    // After the third second the number disappears and the plain caption is back.
    Step().Advance(1000).Do([&](HWND) {
        EXPECT_EQ(TextOf(kB1), "获取");
        EXPECT_TRUE(IsEnabled(kB1));
    });
    Step().Click(kB2);
    EXPECT_EQ(Run({FirstRow(text, "8", "0,0,3", "3"), ButtonRow("0")}), IDOK);
    EXPECT_EQ(record->nPressed, 1);
}

TEST_F(ConsentDialog, KindEightWithoutAResendTimeIsUsableAgainAtOnce) {
    for (const char* param : {"0,0,0", "0,0,-5", ""}) {
        SCOPED_TRACE(param);
        // Requests add up over the three rounds, so each round is measured from its own start.
        const int before = Requests198();
        Step().Advance(100).Click(kB1).Do([&](HWND) {
            EXPECT_TRUE(IsEnabled(kB1));
            EXPECT_EQ(TextOf(kB1), "获取");
        });
        // Without a waiting time the button can be pressed again directly, and this second press
        // sends a request as well. A negative or missing time has the same effect as 0.
        Step().Click(kB1).Click(kB2);
        EXPECT_EQ(
            Run({FirstRow(ConsentText("", "", "", "2", "获取,完成", "输入"), "8", param), ButtonRow("0")}),
            IDOK);
        EXPECT_EQ(Requests198() - before, 3) << "the answer's own request and two presses";
    }
}

TEST_F(ConsentDialog, KindNineSendsTheTypedTextAndClosesOnlyOnAnAnswer) {
    struct Case {
        const char* what;
        hostsim::Reply reply;
        std::string box;
        bool closes;
    };
    hostsim::Reply late = hostsim::RowsReply({hostsim::Row{{FIELD_TEXT, "迟到"}}});
    // The rows do arrive, but after the dialog has stopped waiting. The round has to end like one
    // without an answer, so the text of the late reply must not be shown.
    late.latencyMs = 6000;
    const Case cases[] = {
        {"no answer", hostsim::NoAnswerReply(), "超时!", false},
        {"an answer after the time-out", late, "超时!", false},
        {"a server error", hostsim::ErrorReply(1, -3, "验证码错误"), "验证码错误", false},
        {"answered with a text", hostsim::RowsReply({hostsim::Row{{FIELD_TEXT, "验证通过"}}}), "验证通过",
         true},
        {"answered without a text", hostsim::RowsReply({hostsim::Row{{FIELD_RESULT_CODE, "0"}}}), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each round, so that nPressed cannot be left over from the round before.
        record = std::make_unique<SdxConsentRecord>();
        const std::string text = ConsentText("", "", "", "2", "提交,离开", "请输入");
        Step().Advance(100).Type(IDC_CONSENT_BODY, "135790").Do([this, c](HWND) {
            // Set inside a step and not before Run, because Run's opening request uses the same
            // function and would take the one-time reply meant for the button.
            Server().Once(FUNC_SDX_CHECK, c.reply);
            if (!c.box.empty())
                ExpectBox(c.box);
        });
        Step().Click(kB1);
        // After a time-out or an error the dialog stays open, so the second button, of kind 4, has
        // to end the round. nPressed is then 1 and not 0.
        if (!c.closes) {
            Step()
                .Do([&](HWND h) {
                    EXPECT_TRUE(IsWindow(h));
                    EXPECT_TRUE(IsEnabled(kB1)) << "usable again after the time-out or error";
                })
                .Click(kB2);
        }
        EXPECT_EQ(Run({FirstRow(text, "9"), ButtonRow("4")}), IDOK);
        EXPECT_EQ(record->nPressed, c.closes ? 0 : 1);
        // The typed text goes out in the parameter field. Item code and page id are the ones that
        // Run gave to the dialog, and token and check list come from the button's row.
        EXPECT_TRUE(SameFields(LastRequest(FUNC_SDX_CHECK),
                               {Text(FIELD_FLOW_TOKEN, "tok0"), Text(FIELD_ITEM_CODE, "000001"),
                                Text(FIELD_CHECK_LIST, "list0"), Text(FIELD_PARAM_TEXT, "135790"),
                                Text(FIELD_PAGE_ID, "PC.fund.WT_JJSG")}));
        EXPECT_EQ(Trace().find("135790"), std::string::npos) << "the typed text is never traced";
    }
}

TEST_F(ConsentDialog, EscapeAndEnterLeaveTheDialogOpen) {
    const std::string text = ConsentText("", "", "正文", "2", "同意,离开", "标题");
    Step().Advance(100).Key(0, VK_ESCAPE).Key(0, VK_RETURN).Do([&](HWND h) {
        EXPECT_TRUE(IsWindow(h));
        // The same keys are tried again with the focus in the body, as the control that has the
        // focus can treat Enter differently.
        SetFocus(Item(IDC_CONSENT_BODY));
    });
    Step().Key(0, VK_RETURN).Key(0, VK_ESCAPE).Do([&](HWND h) {
        EXPECT_TRUE(IsWindow(h)) << "Enter in the body does nothing";
        SetFocus(Item(kB2));
    });
    // With the focus on the second button Enter counts as a click, and its kind 4 closes the
    // dialog with nPressed 1.
    Step().Key(0, VK_RETURN); // Enter on a focused button presses it
    EXPECT_EQ(Run({FirstRow(text, "0"), ButtonRow("4")}), IDOK);
    EXPECT_EQ(record->nPressed, 1);
}

TEST_F(ConsentDialog, BrowserModesWithoutASizeOpenAt600By480) {
    struct Case {
        const char* viewMode;
        const char* param;
        int width, height;
    };
    // The parser turns "-5,-5" into 0 by 0, which counts as no size, so the default applies. A
    // usable size is taken over in plain text mode as well as in browser mode.
    const Case cases[] = {
        {"1", "", 600, 480},        {"2", "", 600, 480},      {"2", "500,400", 500, 400},
        {"0", "500,400", 500, 400}, {"1", "-5,-5", 600, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.viewMode) + " / " + c.param);
        // In view mode 1 the body is an address to open, while in view mode 2 it is the HTML
        // itself.
        const std::string body =
            std::string(c.viewMode) == "1" ? "http://a.example/page.html" : "<p>正文</p>";
        Step().Do([&](HWND h) {
            RECT rc;
            // GetWindowRect covers the frame and title bar, so the sizes in the answer mean the
            // whole window and not the client area.
            GetWindowRect(h, &rc);
            EXPECT_EQ(rc.right - rc.left, c.width);
            EXPECT_EQ(rc.bottom - rc.top, c.height);
            // The text control gives way to the browser in modes 1 and 2.
            EXPECT_EQ(IsShown(IDC_CONSENT_BODY), std::string(c.viewMode) == "0");
        });
        Step().Advance(100).Click(kB1);
        EXPECT_EQ(Run({FirstRow(ConsentText("", "", body, "1", "离开", "标题"), "4", c.param, c.viewMode)}),
                  IDOK);
    }
}

TEST_F(ConsentDialog, AnAddressBodyGoesThroughTheNavigationPolicy) {
    Step().Advance(100).Click(kB1);
    // A refused address does not keep the dialog from opening; its button still works and Run
    // returns IDOK.
    EXPECT_EQ(Run({FirstRow(ConsentText("", "", "javascript:alert(1)", "1", "离开", "标题"), "4", "", "1")}),
              IDOK);
    EXPECT_NE(Trace().find("navigation refused"), std::string::npos) << Trace();
}

TEST_F(ConsentDialog, AnAnswerWithoutPartsGetsOneCancelButton) {
    Step().Advance(100).Do([&](HWND h) {
        char title[64];
        GetWindowTextA(h, title, sizeof(title));
        EXPECT_STREQ(title, "提示信息");
        EXPECT_EQ(TextOf(kB1), "取消");
        EXPECT_FALSE(IsShown(kB2));
        EXPECT_EQ(TextOf(IDC_CONSENT_BODY), "您的风险等级与产品不匹配");
    });
    Step().Click(kB1);
    // The text has no parts, so its button count is unusable and the whole text becomes the body.
    // The single button closes with IDOK although its caption is "取消", and the kind from the first
    // row is kept.
    EXPECT_EQ(Run({FirstRow("您的风险等级与产品不匹配", "1")}), IDOK);
    EXPECT_EQ(record->nPressed, 0);
    EXPECT_EQ(record->nKind[0], 1);
}

TEST_F(ConsentDialog, WithoutAnAnswerOrRecordNothingIsRead) {
    // Run is not used here because it would set the answer and the record; both members stay as
    // the constructor left them.
    CConsentDocsDlg dlg(Owner(), MainWnd());
    // No button is shown that could end the dialog, so the script closes it, and the result must
    // differ from IDOK.
    Dialogs().On(IDD_CONSENT_DOCS).Do([&](HWND h) { EXPECT_FALSE(IsShown(kB1)); }).Close();
    AFX_MANAGE_STATE(Module().GetModuleState());
    EXPECT_NE(dlg.DoModal(), IDOK);
}

} // namespace
