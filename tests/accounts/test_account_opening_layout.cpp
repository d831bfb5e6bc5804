// The account-opening layout by firm variant: for every variant the rules name (and one they do
// not), which rows are hidden, which inputs read-only, which labels relabelled, and where the moved
// rows stand against the others (relative tops, lefts and rights, not pixel copies).
#include "account_layout_fixture.h"

#include "orvanta/accounts/jjkh_layout_table.h"

#include <gmock/gmock.h>

namespace accounttest {
namespace {

// An item may stand in a list twice without harm, since the tests walk the list and simply check
// it again.
typedef std::vector<int> Ids;

// A relation between two items' rectangles.
enum Relation {
    SAME_TOP,   // a's top is b's top
    SAME_LEFT,  // a's left is b's left
    SAME_RIGHT, // a's right is b's right
    // Touching counts: a bottom of 40 against a top of 40 holds, a bottom of 41 does not. Only the
    // vertical positions are compared, so the two items may stand in different columns.
    ABOVE,      // a ends above b's top
    // As with ABOVE, edges that meet are accepted, and the items need not share a row.
    LEFT_OF,    // a ends left of b's left
};

// The order of a and b matters for ABOVE and LEFT_OF, where swapping them reverses the claim; for
// the three SAME relations it only changes which item is named first in a failure.
struct Placement {
    Relation relation;
    int a;
    int b;
};

// The cases fill this aggregate by position, so a field inserted in the middle shifts every entry
// after it. New fields belong at the end with a default, as with answered, which entries that stop
// at placements leave false.
struct LayoutCase {
    const char* name;
    // Passed to OpenScreen and also the start of the generated test name, so two cases with the
    // same number must differ in formLock or khtype.
    int variant;
    // When true, the test sets JJKH_HSGT to 1 before the screen opens and adds _lock to the test
    // name.
    bool formLock;
    // Null leaves the user flag unset. A value also goes into the test name, so it may hold only
    // letters, digits and underscores.
    const char* khtype; // the per-user KHTYPE, or null
    // Each item here must be both invisible and disabled; an invisible item that is still enabled
    // fails.
    Ids hidden;
    // Shown but disabled. An item can meet only one of the three state lists, so listing it in two
    // makes the case fail.
    Ids readOnly;
    // Shown and enabled. Labels and notes can stand here as well as inputs, which is how a case
    // states that a text such as kHint is visible.
    Ids usable;
    std::vector<std::pair<int, std::string>> texts; // GBK
    // The reference item may itself be hidden: variant 14 hides kCustomer and still uses its top
    // to show that the company row moved up there. Such a case relies on RectOf giving a hidden
    // item's rectangle.
    std::vector<Placement> placements;
    // The screen's requests are answered (the button waits for them).
    bool answered = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// Expected hidden in all cases without the form lock, and usable in the two cases with it, where
// they take the place of the contact inputs.
const Ids kShownContacts = {kEmailShown, kAddressShown, kMobileShown, kPostcodeShown};

// Concatenates in the order given and keeps duplicates: Join({{1, 2}, {}, {2}}) gives 1, 2, 2.
// Bare braces inside the call become Ids, so single items can be mixed with the named rows.
Ids Join(std::initializer_list<Ids> lists) {
    Ids out;
    for (const Ids& list : lists) {
        out.insert(out.end(), list.begin(), list.end());
    }
    return out;
}

// Rows (label and input) by name.
const Ids kSexRow = {kSexLabel, kSex};
// These constants are initialised from top to bottom at start-up, and Join copies its arguments at
// that moment. A row must therefore be defined above each list that joins it, or the copy would
// read a vector not yet constructed.
const Ids kWorkRow = {kWorkPhoneLabel, kWorkPhone};
const Ids kHomeRow = {kHomePhoneLabel, kHomePhone};
const Ids kFaxRow = {kFaxLabel, kFax};
const Ids kJobRow = {kOccupationLabel, kOccupation};
const Ids kEducationRow = {kEducationLabel, kEducation};
const Ids kIncomeRow = {kIncomeLabel, kIncome};
const Ids kHolderRow = {kHolderLabel, kHolder};
const Ids kAccountRow = {kAccountLabel, kAccount};
const Ids kEmailRow = {kEmailLabel, kEmail};
const Ids kMobileRow = {kMobileLabel, kMobile};
const Ids kPhoneRow = {kPhoneLabel, kPhone};
const Ids kStatementRow = {kStatementLabel, kStatement};
const Ids kOpenFlagRow = {kOpenFlagLabel, kOpenFlag};
// Six rows of label and input, twelve items in all. Cases that hide only some of them, such as
// variant 61, which keeps the fax, name the rows singly instead.
const Ids kLowerContactRows = Join({kWorkRow, kHomeRow, kFaxRow, kJobRow, kEducationRow, kIncomeRow});
// Every row but the company's and the existing account's.
const Ids kAllButCompanyAndAccount = Join({{kCustomerLabel, kCustomer, kNameLabel, kName, kNameShown,
                                            kCertTypeLabel, kCertType, kCertLabel, kCertNo, kCertShown},
                                           kHolderRow,
                                           kStatementRow,
                                           kSexRow,
                                           kOpenFlagRow,
                                           kEmailRow,
                                           {kAddressLabel, kAddress},
                                           kMobileRow,
                                           {kPostcodeLabel, kPostcode},
                                           kPhoneRow,
                                           kLowerContactRows,
                                           {kNatureLabel, kNature, kDividendLabel, kDividend},
                                           kShownContacts});

// For e-mail, address, mobile and postcode only the inputs are listed, because their labels stay
// on screen beside the registered data. The phone goes with its label. kCertType is left out since
// the case expects it read-only.
const Ids kLockHidden = Join({{kStarName, kStarCert, kCertNo, kEmail, kAddress, kMobile, kPostcode},
                              kPhoneRow,
                              kLowerContactRows,
                              kStatementRow,
                              kSexRow,
                              kHolderRow,
                              kOpenFlagRow,
                              kAccountRow});
// The chain of ABOVE relations fixes the order e-mail, address, mobile, postcode, company, button
// without any pixel value. kAccount is hidden in this case and serves only as the mark for the row
// the company moves to.
const std::vector<Placement> kLockPlaces = {
    // The registered contact data in the places of the company, shareholder-code, statement and
    // open-flag rows, one below the other in the input column; the company is the last row.
    {SAME_LEFT, kEmailShown, kCertShown},
    {SAME_LEFT, kEmailLabel, kCertLabel},
    {ABOVE, kEmailShown, kAddressShown},
    {ABOVE, kAddressShown, kMobileShown},
    {ABOVE, kMobileShown, kPostcodeShown},
    {ABOVE, kPostcodeShown, kCompany},
    {SAME_TOP, kCompany, kAccount},
    {SAME_LEFT, kCompany, kCertShown},
    {ABOVE, kCompany, kOpen},
};

// Firm variant 67: KHTYPE 1 makes six inputs read-only that are usable otherwise; eleven are
// always read-only; the red hint stands across the form below the rows.
LayoutCase Case67(const char* name, const char* khtype) {
    // These six move together: the whole group is appended either to the read-only or to the
    // usable list below.
    const Ids byType = {kOpenFlag, kCompany, kEmail, kMobile, kPhone, kOpen};
    const Ids always = {kCertType, kStatement, kSex, kAddress,   kHomePhone, kOccupation,
                        kPostcode, kWorkPhone, kFax, kEducation, kIncome};
    // Only the exact text 1 counts, so x and 7 give the same expectations as 0. khtype must not be
    // null here, because a std::string cannot be built from a null pointer.
    const bool fixedType = std::string(khtype) == "1";
    // readOnly starts with the eleven fixed items and usable with the hint alone. KHTYPE 1 thus
    // ends with 17 read-only and 1 usable, other values with 11 and 7. The final true has the
    // requests answered, without which kOpen could not be expected usable.
    LayoutCase c{name, 67, false, khtype, kShownContacts, always, {kHint}, {}, {}, true};
    // A reference into c, so the append below changes the case itself and not a copy.
    Ids& target = fixedType ? c.readOnly : c.usable;
    target.insert(target.end(), byType.begin(), byType.end());
    c.texts = {{kHint, "温馨提示：尊敬的客户，若上述信息有变动，请持有效证件到当地所在营业部办理变更手续。"}};
    // The left edge comes from a label of one column and the right edge from an input of the
    // other, which pins the hint's full width. The two ABOVE relations then hold it between the
    // existing-account row and the button.
    c.placements = {{SAME_LEFT, kHint, kAccountLabel},
                    {SAME_RIGHT, kHint, kIncome},
                    {ABOVE, kAccount, kHint},
                    {ABOVE, kHint, kOpen}};
    // The case keeps name and khtype as bare pointers, so callers must pass strings that live as
    // long as kCases, as the literals in the table do.
    return c;
}

// A case claims only what it lists: an empty list means nothing is checked, and an item in none of
// the lists may have any state. Variant 26, for example, says nothing about the sex input.
const LayoutCase kCases[] = {
    {"v16 no document type, the rows below close up",
     16,
     false,
     nullptr,
     Join({{kCertTypeLabel, kCertType, kTips}, kShownContacts}),
     {},
     {kCertNo, kCompany, kStatement, kSex, kOpenFlag},
     {{kCertLabel, "证件号码:"}},
     // Each row of the account column one row higher: level with the contact row above.
     {{SAME_TOP, kCertNo, kAddress},
      {SAME_TOP, kCompany, kMobile},
      {SAME_TOP, kHolder, kPhone},
      {SAME_TOP, kAccount, kDividend},
      {ABOVE, kCertNo, kCompany},
      {ABOVE, kOpenFlag, kAccount}}},
    {"v32 registration: typed name and number, contact data read-only",
     32,
     false,
     nullptr,
     Join({kShownContacts, kSexRow, kLowerContactRows, {kCertShown, kNameShown}}),
     {kCertType, kEmail, kAddress, kMobile, kPostcode, kPhone},
     {kName, kCertNo, kStatement, kTips},
     {{kOpen, "申 请"}},
     {{SAME_TOP, kStatement, kHomePhone},
      {SAME_LEFT, kStatement, kHomePhone},
      {SAME_RIGHT, kPhone, kPostcode},
      {ABOVE, kStatement, kOpen},
      {ABOVE, kOpen, kTips},
      {SAME_LEFT, kTips, kOccupationLabel}}},
    {"v28 few rows, relabelled",
     28,
     false,
     nullptr,
     Join({{kStarName, kStarCert, kCertNo, kCustomerLabel, kCustomer},
           kLowerContactRows,
           kSexRow,
           kHolderRow,
           kAccountRow,
           kEmailRow,
           kMobileRow,
           kShownContacts}),
     {kCertType, kDividend},
     {kName, kCompany, kStatement, kOpenFlag, kAddress, kPostcode, kPhone, kTips},
     {{kOpenFlagLabel, "帐户性质:"},
      {kNameLabel, "姓    名:"},
      {kCertLabel, "证件号码:"},
      {kCertTypeLabel, "证件类别:"},
      {kPhoneLabel, "电话号码:"},
      {kAddressLabel, "通讯地址:"}},
     {{SAME_TOP, kName, kCustomer},
      {SAME_LEFT, kNameShown, kCertShown},
      {SAME_TOP, kDividend, kHolder},
      {SAME_LEFT, kDividend, kHolder},
      {SAME_TOP, kPhone, kEmail},
      {SAME_LEFT, kPhone, kEmail},
      {SAME_TOP, kPostcode, kMobile},
      {SAME_LEFT, kPostcodeLabel, kMobileLabel}}},
    {"v15 the company and the existing account alone",
     15,
     false,
     nullptr,
     kAllButCompanyAndAccount,
     {},
     {kCompany, kAccount, kTips},
     {},
     {{SAME_TOP, kCompany, kCustomer},
      {SAME_TOP, kAccount, kName},
      {ABOVE, kAccount, kOpen},
      {ABOVE, kOpen, kTips}}},
    {"v36 registered identity and contact rows",
     36,
     false,
     nullptr,
     Join({kLowerContactRows, kShownContacts, {kName, kCertNo, kTips}, kSexRow}),
     {kCertType},
     {kCompany, kStatement, kOpenFlag, kEmail, kAddress, kMobile, kPostcode, kPhone},
     {},
     {{SAME_TOP, kStatement, kWorkPhone}, {SAME_LEFT, kStatement, kWorkPhone}, {ABOVE, kAccount, kOpen}}},
    {"v14 the company alone",
     14,
     false,
     nullptr,
     Join({kAllButCompanyAndAccount, kAccountRow, {kTips}}),
     {},
     {kCompany},
     {},
     {{SAME_TOP, kCompany, kCustomer}, {ABOVE, kCompany, kOpen}, {ABOVE, kOpen, kAccount}}},
    {"v33 registered name and number only",
     33,
     false,
     nullptr,
     Join({{kName, kCertNo}, kShownContacts}),
     {kCertType},
     {kEmail, kAddress},
     {},
     {}},
    {"v24 thirteen inputs read-only",
     24,
     false,
     nullptr,
     kShownContacts,
     {kCertType, kSex, kEmail, kAddress, kMobile, kPostcode, kPhone, kWorkPhone, kHomePhone, kFax,
      kOccupation, kEducation, kIncome},
     {kCompany, kStatement},
     {{kCustomerLabel, "资金帐号:"}},
     {}},
    {"v45 income and account nature change columns",
     45,
     false,
     nullptr,
     kShownContacts,
     {kCertType, kNature, kCertNo, kSex},
     {kIncome, kEducation, kOccupation},
     {{kNatureLabel, "帐户性质:"}},
     {{SAME_LEFT, kIncome, kEducation},
      {SAME_RIGHT, kIncome, kEducation},
      {SAME_LEFT, kNature, kOccupation},
      {SAME_LEFT, kIncomeLabel, kEducationLabel},
      {SAME_LEFT, kNatureLabel, kOccupationLabel},
      {SAME_TOP, kIncome, kNature},
      {LEFT_OF, kNature, kIncome}}},
    {"v46 five inputs read-only",
     46,
     false,
     nullptr,
     kShownContacts,
     {kAddress, kPhone, kCertType, kMobile, kHomePhone},
     {kEmail, kPostcode, kWorkPhone},
     {},
     {}},
    {"v26 statement read-only",
     26,
     false,
     nullptr,
     Join({kShownContacts, {kTips}}),
     {kStatement},
     {kCompany},
     {},
     {}},
    {"v61 the open flag beside the statement",
     61,
     false,
     nullptr,
     Join({kSexRow, kWorkRow, kHomeRow, kJobRow, kEducationRow, kIncomeRow, kShownContacts}),
     {kCertType, kEmail, kMobile, kFax},
     {kPhone, kStatement, kOpenFlag, kAddress},
     {},
     {{SAME_RIGHT, kPhone, kPostcode},
      {SAME_RIGHT, kStatement, kHolder},
      {SAME_LEFT, kFax, kPhone},
      {SAME_LEFT, kFaxLabel, kPhoneLabel},
      {SAME_TOP, kOpenFlag, kStatement},
      {SAME_LEFT, kOpenFlag, kFax},
      {SAME_LEFT, kOpenFlagLabel, kFaxLabel},
      {SAME_LEFT, kAccount, kFax},
      {ABOVE, kOpenFlag, kAccount},
      {LEFT_OF, kStatement, kOpenFlag}}},
    {"v51 sex and document type read-only",
     51,
     false,
     nullptr,
     kShownContacts,
     {kSex, kCertType},
     {kCompany},
     {},
     {}},
    {"v71 account nature in the existing account's row",
     71,
     false,
     nullptr,
     kShownContacts,
     {kNature, kCertType, kSex},
     {kCompany, kOpenFlag, kIncome},
     {{kCertLabel, "证件号码:"}},
     {{SAME_TOP, kNature, kAccount},
      {SAME_LEFT, kNature, kIncome},
      {SAME_RIGHT, kNature, kIncome},
      {SAME_TOP, kNatureLabel, kAccountLabel},
      {ABOVE, kNature, kOpen}}},
    {"v70 document type and open flag read-only",
     70,
     false,
     nullptr,
     kShownContacts,
     {kCertType, kOpenFlag},
     {kCompany},
     {},
     {}},
    {"v35 fourteen inputs read-only",
     35,
     false,
     nullptr,
     kShownContacts,
     {kCertType, kStatement, kSex, kEmail, kAddress, kMobile, kPhone, kHomePhone, kOccupation, kPostcode,
      kWorkPhone, kFax, kEducation, kIncome},
     {kCompany, kOpenFlag},
     {},
     {}},
    Case67("v67 KHTYPE 0", "0"),
    Case67("v67 KHTYPE x: not 1, as 0", "x"),
    Case67("v67 KHTYPE 7: not 1, as 0", "7"),
    Case67("v67 KHTYPE 1", "1"),
    {"v47 open flag read-only",
     47,
     false,
     nullptr,
     kShownContacts,
     {kOpenFlag},
     {kCompany, kCertType},
     {},
     {}},
    {"v20 document type read-only", 20, false, nullptr, kShownContacts, {kCertType}, {kCompany}, {}, {}},
    {"v41 contact telephones read-only, the note shown",
     41,
     false,
     nullptr,
     Join({kShownContacts, {kStarCert, kStarPhone}}),
     {kMobile, kPostcode, kPhone, kWorkPhone, kHomePhone, kFax},
     {kEmail, kAddress, kCheckNote},
     {{kCheckNote, "请您仔细核对详细信息是否与真实情况一致，若不是，请到携带有效证件到营业部进行更正。"}},
     {{ABOVE, kOpen, kCheckNote}}},
    {"v40 with the form lock: open flag and existing account again",
     40,
     true,
     nullptr,
     Join({{kStarName, kStarCert, kCertNo, kEmail, kAddress, kMobile, kPostcode},
           kPhoneRow,
           kLowerContactRows,
           kStatementRow,
           kSexRow,
           kHolderRow}),
     {kCertType},
     {kOpenFlag, kOpenFlagLabel, kEmailShown, kAddressShown, kMobileShown, kPostcodeShown},
     {},
     {{SAME_TOP, kOpenFlag, kEmail},
      {SAME_LEFT, kOpenFlag, kEmail},
      {SAME_TOP, kAccount, kAddress},
      {SAME_LEFT, kAccount, kAddress},
      {ABOVE, kPostcodeShown, kCompany},
      {ABOVE, kCompany, kOpen}}},
    {"default with the form lock",
     0,
     true,
     nullptr,
     kLockHidden,
     {kCertType},
     {kEmailShown, kAddressShown, kMobileShown, kPostcodeShown, kEmailLabel, kAddressLabel, kMobileLabel,
      kPostcodeLabel, kCompany},
     {},
     kLockPlaces},
    {"a variant no rule names",
     99,
     false,
     nullptr,
     Join({kShownContacts, {kTips}}),
     {kAccount},
     {kName, kCertNo, kCertType, kCompany, kStatement, kSex, kOpenFlag, kEmail, kAddress, kMobile, kPostcode,
      kPhone, kWorkPhone, kHomePhone, kFax, kOccupation, kEducation, kIncome},
     {{kCertLabel, "身 份 证:"}},
     {{SAME_TOP, kName, kEmail},
      {LEFT_OF, kName, kEmail},
      {ABOVE, kEmail, kAddress},
      {SAME_TOP, kMobile, kPostcode},
      {LEFT_OF, kMobile, kPostcode},
      {ABOVE, kCompany, kHolder},
      {ABOVE, kAccount, kOpen}}},
};

// The fixture base is already a GoogleTest test class, so only WithParamInterface is added;
// TestWithParam would bring in a second Test base.
class AccountOpeningLayout : public AccountLayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

// Settings, expected boxes and answers are all prepared before the screen opens, because they bear
// on what happens during opening. The checks after it use EXPECT, so one run reports every
// mismatch of a variant.
TEST_P(AccountOpeningLayout, RowsStatesTextsAndPlaces) {
    const LayoutCase& c = GetParam();
    if (c.formLock) {
        ConfigKey("WTCONTROL", "JJKH_HSGT", "1");
    }
    // The null test also protects the std::string built from khtype inside this block.
    if (c.khtype) {
        UserFlag("JJCPCheckRiskFlag", "KHTYPE", c.khtype);
        // The gate's note for institutions comes first.
        if (std::string(c.khtype) == "1") {
            // Registered ahead of OpenScreen because the box comes up while the screen is opening.
            // The other KHTYPE values register none.
            ExpectBox("您是机构客户，请到营业部现场办理基金交易开通手续", orvtest::Ok());
        }
    }
    if (c.answered) {
        AnswerCompanies();
        AnswerRegisteredData();
    }
    // Stops here when no screen comes up, since the checks below would have no items to look at.
    ASSERT_NE(OpenScreen(c.variant), nullptr);
    // The id in each failure message is the numeric control ID, to be looked up among the
    // fixture's constants.
    for (int id : c.hidden) {
        EXPECT_TRUE(IsHiddenAndOff(id)) << c.name << ": " << id << " should be hidden and disabled";
    }
    for (int id : c.readOnly) {
        EXPECT_TRUE(IsReadOnly(id)) << c.name << ": " << id << " should be shown and disabled";
    }
    for (int id : c.usable) {
        EXPECT_TRUE(IsUsable(id)) << c.name << ": " << id << " should be shown and enabled";
    }
    for (const auto& text : c.texts) {
        EXPECT_THAT(TextOf(text.first), orvtest::TextIs(text.second)) << c.name << ": " << text.first;
    }
    // For a = {10, 20, 80, 40} and b = {10, 44, 80, 64}, as left, top, right, bottom: SAME_LEFT
    // holds with 10 and 10, ABOVE holds as 40 <= 44, and LEFT_OF fails as 80 > 10.
    for (const Placement& p : c.placements) {
        const RECT a = RectOf(p.a);
        const RECT b = RectOf(p.b);
        // A relation added to the enum needs its own case here; without one its placements would
        // pass with nothing compared.
        switch (p.relation) {
        case SAME_TOP:
            EXPECT_EQ(a.top, b.top) << c.name << ": top of " << p.a << " and " << p.b;
            break;
        case SAME_LEFT:
            EXPECT_EQ(a.left, b.left) << c.name << ": left of " << p.a << " and " << p.b;
            break;
        case SAME_RIGHT:
            EXPECT_EQ(a.right, b.right) << c.name << ": right of " << p.a << " and " << p.b;
            break;
        case ABOVE:
            EXPECT_LE(a.bottom, b.top) << c.name << ": " << p.a << " above " << p.b;
            break;
        case LEFT_OF:
            EXPECT_LE(a.right, b.left) << c.name << ": " << p.a << " left of " << p.b;
            break;
        }
    }
}

// GoogleTest wants unique names of ASCII letters, digits and underscores. The name field holds
// spaces and colons, so the name is built from the parameters instead: variant 40 with the lock
// becomes v40_lock.
INSTANTIATE_TEST_SUITE_P(ByVariant, AccountOpeningLayout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             std::string name = "v" + std::to_string(info.param.variant);
                             if (info.param.formLock) {
                                 name += "_lock";
                             }
                             // Without this part the four cases of variant 67 would share one
                             // name; with it they are v67_khtype0, v67_khtypex, v67_khtype7 and
                             // v67_khtype1.
                             if (info.param.khtype) {
                                 name += std::string("_khtype") + info.param.khtype;
                             }
                             return name;
                         });

} // namespace
} // namespace accounttest

namespace accounttest {
namespace {

// Holds what a LayoutCase has no field for: text colours, and the button's state across a second
// opening.
class AccountOpeningFinishes : public AccountLayoutTest {};

TEST_F(AccountOpeningFinishes, Variant41PaintsTheContactLabelsNavy) {
    ASSERT_NE(OpenScreen(41), nullptr);
    for (int id : {kAddressLabel, kPhoneLabel, kPostcodeLabel}) {
        hostsim::HostControl* label = HostCtl(id);
        // A failed ASSERT leaves the whole test, not just this turn of the loop, so the labels
        // after a missing one go unchecked.
        ASSERT_NE(label, nullptr) << id;
        // Checked apart from the value, so a label that merely reports some default colour does
        // not count as painted.
        EXPECT_TRUE(label->TextColorSet()) << id;
        // A COLORREF is laid out as 0x00BBGGRR, so 0x800000 is blue 128 with no green or red.
        EXPECT_EQ(label->TextColor(), static_cast<COLORREF>(0x800000)) << id;
    }
}

TEST_F(AccountOpeningFinishes, Variant67PaintsItsHintRed) {
    ASSERT_NE(OpenScreen(67), nullptr);
    hostsim::HostControl* hint = HostCtl(kHint);
    ASSERT_NE(hint, nullptr);
    // The low byte of a COLORREF is red, so 255 is full red with no green or blue.
    EXPECT_EQ(hint->TextColor(), static_cast<COLORREF>(255));
}

TEST_F(AccountOpeningFinishes, Variant67sButtonStaysOffThroughEveryWait) {
    UserFlag("JJCPCheckRiskFlag", "KHTYPE", "1");
    ExpectBox("您是机构客户，请到营业部现场办理基金交易开通手续", orvtest::Ok());
    AnswerCompanies();
    AnswerRegisteredData();
    ASSERT_NE(OpenScreen(67), nullptr);
    // Both requests are already answered here, so a button that is off is off because of KHTYPE 1
    // and not because something is still pending.
    EXPECT_FALSE(IsEnabled(kOpen));
    // The screen shown again waits for the registered data once more; its end leaves the button
    // off as well.
    ExpectBox("您是机构客户，请到营业部现场办理基金交易开通手续", orvtest::Ok());
    // Must precede the second opening; otherwise the answers could arrive at once and the next
    // check would not see the screen while it waits.
    HoldAnswers();
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    EXPECT_FALSE(IsEnabled(kOpen));
    ReleaseAnswers();
    // This is the moment when a step that turns the button back on at the end of a wait would
    // show.
    EXPECT_FALSE(IsEnabled(kOpen));
}

// The layout steps hand their item IDs and string IDs to the row lookup as well (a step that is
// not a row step reads them as rows too): a value past the rows reads the first row, whatever its
// size, and never a place past the table (the fuzzed whole module found a control ID passed on
// as a row, held in the row type out of its range).
TEST(AccountOpeningRowTable, AValuePastTheRowsReadsTheFirstRow) {
    // Addresses are compared, not contents, so a different row that happened to hold the same
    // items would still fail.
    const KH_ROW_ITEMS* first = &RowItems(KH_ROW_CUSTOMER);
    // KH_ROW_COUNT is the first value past the end. 0xFFFFFFFF is -1 when read as signed, so it
    // would slip through a signed "less than count" test and index before the table. The cast
    // gives all four elements one type, which the braced list needs.
    for (UINT value : {static_cast<UINT>(KH_ROW_COUNT), 6198u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        EXPECT_EQ(&RowItems(value), first) << value;
    }
    // Without this line a lookup that returned the first row for everything would pass the loop
    // above.
    EXPECT_NE(&RowItems(KH_ROW_NAME), first);
}

} // namespace
} // namespace accounttest
