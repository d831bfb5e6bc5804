// The e-contract signing screen with the server's document lists ("DZHTNEW"): a product's list of
// documents in up to twelve rows, each read in the reading dialog and ticked by confirming it, and
// the signature with the codes of the ticked ones.
#include "econtract_fixture.h"

#include "orvanta/resources/dialogs_compliance.h"

namespace econtracttest {
namespace {

// Drives the signing screen against a scripted server and checks which rows it shows and which
// codes a signature carries. OpenWith prepares the answers to requests 160 and 162, opens the
// screen and follows the first product's link; Confirm and Decline then go through the reading
// dialog, and SignedCodes signs and returns field 1227. The id arrays are parallel, so one row
// index finds a document's name, link and box. Dialog steps and expected boxes have to be set up
// before the click that raises them.
const int kNames[] = {7408, 7412, 7415, 7418, 7421, 7424, 7427, 7430, 7433, 7436, 7439, 7442};
const int kLinks[] = {7409, 7411, 7414, 7417, 7420, 7423, 7426, 7429, 7432, 7435, 7438, 7441};
// Box ids don't follow the rows: the even ones serve rows 0 to 5 and the odd ones rows 6 to 11, so
// row 6 is 38831. Going by id order would tick the wrong document.
const int kBoxes[] = {38830, 38832, 38834, 38836, 38838, 38840, 38831, 38833, 38835, 38837, 38839, 38841};
constexpr int kSign = 7391;
constexpr int kListHint = 7297;

class EContractDocuments : public EContractTest {
protected:
    // n documents for a product: names "协议k", codes "ck" (k from 1), texts "正文k".
    void Documents(const std::string& product, int n) {
        std::vector<hostsim::Row> rows;
        for (int k = 1; k <= n; ++k) {
            rows.push_back(hostsim::Row{{149, "协议" + std::to_string(k)}, {1227, "c" + std::to_string(k)}});
            // Field 234 tells the two uses of request 162 apart: "1" asks for the list, "2" for
            // one document by its code. Documents("SA01", 3) thus sets up four answers, three
            // texts and the list.
            Server().On(162, {{140, product}, {234, "2"}, {1227, "c" + std::to_string(k)}},
                        hostsim::RowsReply({hostsim::Row{{1249, "正文" + std::to_string(k)}}}));
        }
        Server().On(162, {{140, product}, {234, "1"}}, hostsim::RowsReply(rows));
    }
    void OpenWith(int documents) {
        // The second code is padded with blanks while its documents are set up under the bare
        // "SA02", so choosing it works only if the screen trims the code.
        Answer(160, {{{391, "SA01"}, {392, "稳盈一号"}}, {{391, " SA02 "}, {392, "季季享"}}});
        Documents("SA01", documents);
        Documents("SA02", 2);
        ASSERT_NE(OpenScreen(0, "DZHTNEW"), nullptr);
        Link(0, kList1);
        Pump();
    }
    void Confirm(int row) {
        Dialogs().On(IDD_READ_CONFIRM).Click(IDC_READ_CONFIRM);
        Click(kLinks[row]);
        EXPECT_TRUE(Dialogs().Done());
    }
    void Decline(int row) {
        Dialogs().On(IDD_READ_CONFIRM).Click(IDC_READ_CANCEL);
        Click(kLinks[row]);
        EXPECT_TRUE(Dialogs().Done());
    }
    bool Ticked(int row) { return ::SendMessageA(Item(kBoxes[row]), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // The signature's answer clears the panel, so ticks have to be read before this is called.
    // Each code ends in a comma, as in "c1,c3,", and with nothing ticked the result is empty.
    std::string SignedCodes() {
        Answer(156, {{{149, "签署成功"}}});
        ExpectBox("签署成功");
        Click(kSign);
        return FieldOf(LastRequest(156), 1227);
    }
};

TEST_F(EContractDocuments, AProductListsItsDocumentsWithDisabledBoxes) {
    OpenWith(3);
    const hostsim::Request list = LastRequest(162);
    EXPECT_TRUE(orvtest::SameCalls(list, {orvtest::Text(140, "SA01"), orvtest::Text(234, "1")}));
    EXPECT_EQ(list.tag, 1);
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(IsShown(kNames[row]), row < 3) << row;
        EXPECT_EQ(IsShown(kLinks[row]), row < 3) << row;
    }
    EXPECT_THAT(TextOf(kNames[2]), orvtest::TextIs("协议3"));
    EXPECT_FALSE(IsEnabled(kBoxes[0]));
    EXPECT_TRUE(IsShown(kSign));
    EXPECT_TRUE(IsShown(kListHint));
}

TEST_F(EContractDocuments, SigningAtOnceSendsNoCodes) {
    OpenWith(3);
    EXPECT_EQ(SignedCodes(), "");
    const hostsim::Request sign = LastRequest(156);
    EXPECT_TRUE(orvtest::SameCalls(sign, {orvtest::Text(113, "0"), orvtest::Text(1227, ""),
                                          orvtest::Text(1223, "1"), orvtest::Text(140, "SA01")}));
    EXPECT_EQ(sign.tag, 156);
}

TEST_F(EContractDocuments, ConfirmedDocumentsAreSignedInRowOrder) {
    OpenWith(3);
    // Confirmed from the bottom up, so that codes in click order would come out as "c3,c1," and
    // fail below.
    Confirm(2);
    Confirm(0);
    EXPECT_TRUE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
    EXPECT_TRUE(IsEnabled(kBoxes[2]));
    EXPECT_EQ(SignedCodes(), "c1,c3,");
    // A signature clears the panel and asks for the products again.
    EXPECT_FALSE(IsShown(kNames[0]));
    EXPECT_FALSE(IsShown(kSign));
    EXPECT_EQ(Requests(160).size(), 2u);
}

TEST_F(EContractDocuments, ADocumentReadShowsItsTextAndName) {
    OpenWith(10);
    std::string text, caption;
    Dialogs().On(IDD_READ_CONFIRM).Do([&](HWND hDlg) { caption = WindowText(hDlg); }).Click(IDC_READ_CANCEL);
    Click(kLinks[9]);
    const hostsim::Request one = LastRequest(162);
    EXPECT_TRUE(orvtest::SameCalls(
        one, {orvtest::Text(140, "SA01"), orvtest::Text(234, "2"), orvtest::Text(1227, "c10")}));
    EXPECT_EQ(one.tag, 2);
    EXPECT_NE(caption.find("协议10"), std::string::npos) << caption;
}

TEST_F(EContractDocuments, DecliningADocumentUnticksAndDisablesItsBox) {
    OpenWith(3);
    Confirm(1);
    // The second reading of the same document overrules the first: the box loses its tick and is
    // disabled again.
    Decline(1);
    EXPECT_FALSE(Ticked(1));
    EXPECT_FALSE(IsEnabled(kBoxes[1]));
    EXPECT_EQ(SignedCodes(), "");
}

TEST_F(EContractDocuments, AnUntickedBoxIsNotSigned) {
    OpenWith(3);
    Confirm(0);
    Confirm(1);
    // Confirming has enabled the box, so it can be unticked by hand; its code then drops out and
    // only "c2," is left.
    Click(kBoxes[0]);
    EXPECT_EQ(SignedCodes(), "c2,");
}

struct CountCase {
    const char* name;
    int documents;
    int shown;
};

const CountCase kCounts[] = {
    {"None", 0, 0},
    {"Twelve", 12, 12},
    {"Thirteen", 13, 12},
    {"Hundred", 100, 12},
};

// GoogleTest finds this by the argument type and prints the case's name in failures instead of the
// struct's bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class EContractDocumentCounts : public EContractDocuments, public ::testing::WithParamInterface<CountCase> {};

TEST_P(EContractDocumentCounts, AtMostTwelveRows) {
    const CountCase& c = GetParam();
    OpenWith(c.documents);
    int shown = 0;
    for (int row = 0; row < 12; ++row) {
        shown += IsShown(kNames[row]) ? 1 : 0;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(IsShown(kSign), c.shown > 0);
    // With 12, 13 or 100 documents the last row is the twelfth of the list, so the surplus is cut
    // from the end.
    if (c.shown == 12) {
        Confirm(11);
        EXPECT_EQ(SignedCodes(), "c12,");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, EContractDocumentCounts, ::testing::ValuesIn(kCounts),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

TEST_F(EContractDocuments, AnotherProductClearsTheTicks) {
    OpenWith(3);
    Confirm(0);
    Link(1, kList1);
    Pump();
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(162), {orvtest::Text(140, "SA02"), orvtest::Text(234, "1")}));
    EXPECT_FALSE(Ticked(0));
    EXPECT_FALSE(IsShown(kNames[2]));
    EXPECT_EQ(SignedCodes(), "");
    EXPECT_EQ(FieldOf(LastRequest(156), 140), "SA02");
}

TEST_F(EContractDocuments, ADocumentOfAnEarlierListTicksNothing) {
    OpenWith(3);
    // Holding the answers keeps the first document's text on its way while the other product is
    // chosen; both answers then arrive after the change.
    HoldAnswers();
    Click(kLinks[0]);
    Link(1, kList1);
    ReleaseAnswers();
    Pump();
    // The first product's document came after the second product's list: no dialog, no tick.
    EXPECT_FALSE(Ticked(0));
    EXPECT_EQ(SignedCodes(), "");
}

TEST_F(EContractDocuments, ASecondLinkWhileADocumentIsOnItsWaySendsNothing) {
    OpenWith(3);
    HoldAnswers();
    Click(kLinks[0]);
    Click(kLinks[1]);
    EXPECT_EQ(Requests(162).size(), 2u); // the list and the first document
    std::string caption;
    Dialogs().On(IDD_READ_CONFIRM).Do([&](HWND hDlg) { caption = WindowText(hDlg); }).Click(IDC_READ_CONFIRM);
    ReleaseAnswers();
    Pump();
    EXPECT_NE(caption.find("协议1"), std::string::npos) << caption;
    EXPECT_TRUE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
    // Its answer in, the next link asks again.
    Confirm(1);
    EXPECT_EQ(SignedCodes(), "c1,c2,");
}

TEST_F(EContractDocuments, BadLinkCellsAndAMissingAnswer) {
    OpenWith(3);
    const size_t asked = Requests(162).size();
    // No row, a negative one, one past the two products, and no number at all: none may reach the
    // server.
    for (const char* row : {"", "-1", "7", "x"}) {
        ::SendMessageA(Window(), WM_LIST_CELL_LINK, kList1, reinterpret_cast<LPARAM>(row));
        Pump();
    }
    EXPECT_EQ(Requests(162).size(), asked);
    // Removes the kept product list, so the next link has nothing to look its row up in and is to
    // show the box without a request.
    IKxClient* client = Host().GetClient();
    if (IKxJob* kept = Host().GetCachedAnswer(client, "HYLBCache", 1)) {
        kept->Release();
    }
    client->Release();
    ExpectBox("JobHandler已损坏");
    Link(0, kList1);
    EXPECT_EQ(Requests(162).size(), asked);
}

TEST_F(EContractDocuments, ServerErrorsAreShownUnderTheirCaption) {
    OpenWith(3);
    Server().On(156, hostsim::ErrorReply(1, -5, "签署失败"));
    ExpectBox("签署失败");
    Click(kSign);
    EXPECT_EQ(Boxes().back().caption, "提示");
    // The panel stays for another try.
    EXPECT_TRUE(IsShown(kNames[0]));
}

TEST_F(EContractDocuments, ActivationClearsThePanel) {
    OpenWith(3);
    Confirm(0);
    ::SendMessageA(Window(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_FALSE(IsShown(kNames[0]));
    // The panel and its button are hidden, so the command is sent to the window itself; with the
    // product forgotten no signature may leave.
    ExpectBox("所签署合约相关的产品代码不存在");
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kSign, BN_CLICKED), 0);
    Pump();
    EXPECT_TRUE(Requests(156).empty());
}

} // namespace
} // namespace econtracttest
