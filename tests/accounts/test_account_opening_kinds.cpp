// Firm variant 71's two forms: the registered data's account nature (field 450) lays the screen
// out for an institution or a person, and a later answer with the other kind lays it out again,
// the same way each time.
#include "account_layout_fixture.h"

#include <gmock/gmock.h>

#include <map>

namespace accounttest {
namespace {

typedef std::vector<std::string> Texts;

// Compared as a whole vector with the customer's document type list, so the order, the count of
// ten and each text must match exactly.
const Texts kInstitutionCerts = {"工商营业执照",
                                 "社团法人注册登记证书",
                                 "机关法人成立批文",
                                 "事业法人成立批文",
                                 "境外有效商业登记证明文件",
                                 "武警",
                                 "军队",
                                 "基金会",
                                 "技术监督局号码",
                                 "其他证书"};
// The institution form fills the education combo with these 17 document types of the contact
// person.
const Texts kContactCerts = {"身份证",
                             "护照",
                             "军官证",
                             "士兵证",
                             "回乡证",
                             "户口本",
                             "外国护照",
                             "其它证件",
                             "台湾通行证及其他有效旅行证",
                             "警官证",
                             "解放军文职干部证",
                             "武警文职干部证",
                             "武警证",
                             "学员证",
                             "退休证",
                             "港澳台居民身份证",
                             "临时身份证"};
// The same combo in the person form. After a switch of kind it must hold these seven texts and
// none of the document types.
const Texts kEducationTexts = {"01-研究生", "02-本科", "03-专科", "04-高中", "05-初中", "06-小学", "07-其他"};

// The items whose places the two forms set.
const std::vector<int> kKindItems = {
    kEmailLabel, kEmail,          kAddressLabel, kAddress,     kMobileLabel, kMobile,       kPostcodeLabel,
    kPostcode,   kPhoneLabel,     kPhone,        kWorkPhone,   kHomePhone,   kFaxLabel,     kFax,
    kOccupation, kEducationLabel, kEducation,    kIncomeLabel, kIncome,      kNatureLabel,  kNature,
    kOpen,       kStarEmail,      kStarPhone,    kStarFax,     kStarIncome,  kStarEducation};

bool SameRect(const RECT& a, const RECT& b) {
    // RECT is a plain C struct without operator==, so the four edges are compared one by one.
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Each test queues an answer first, then opens the screen or reads again, and checks the resulting
// form. The two forms share the same controls, so a check of one form also covers what the other
// must have undone: labels, stars, list contents and places.
class AccountOpeningKinds : public AccountLayoutTest {
protected:
    // The registered data of the next reading: the account nature and the document type.
    void NextRegisteredData(const char* nature, const char* certCode) {
        // Queued before the screen is shown, because showing it sends request 2118. Each reading
        // in a test is preceded by its own call.
        Server().Once(2118, hostsim::RowsReply(Rows({{{950, "示例路1号"},
                                                      {454, "310101199001011234"},
                                                      {452, certCode},
                                                      {450, nature},
                                                      {129, "a@example.com"}}})));
    }
    void OpenVariant71() {
        AnswerCompanies();
        ASSERT_NE(OpenScreen(71), nullptr);
    }
    // The screen shown again: the reading request goes out once more.
    void ReadAgain() {
        // Counting before and after proves that exactly one new reading went out. Without it, a
        // form left over from the previous answer could pass for the result of the new one.
        const size_t before = Requests(2118).size();
        ASSERT_NE(Open("fund.JJKH"), nullptr);
        ASSERT_EQ(Requests(2118).size(), before + 1);
    }
    // Copies the rectangles, so a snapshot outlives the next layout. Hidden items are recorded
    // too; the tests that compare snapshots leave them out.
    std::map<int, RECT> Places() {
        std::map<int, RECT> places;
        for (int id : kKindItems) {
            places[id] = RectOf(id);
        }
        return places;
    }
    void ExpectAbove(const std::vector<int>& column) {
        // Starts at the second item, since each one is compared with its predecessor. Touching
        // edges pass; an overlap of one pixel fails.
        for (size_t i = 1; i < column.size(); ++i) {
            EXPECT_LE(RectOf(column[i - 1]).bottom, RectOf(column[i]).top)
                << column[i - 1] << " above " << column[i];
            EXPECT_EQ(RectOf(column[i - 1]).left, RectOf(column[0]).left) << column[i - 1];
        }
    }
    void ExpectInstitution() {
        // The institution form relabels inputs of the person form: the income input takes the
        // legal representative, the e-mail input the contact's name, the fax input the contact's
        // document number. The control names below therefore don't tell what the rows mean here.
        EXPECT_THAT(TextOf(kIncomeLabel), orvtest::TextIs("法人代表:"));
        EXPECT_THAT(TextOf(kEmailLabel), orvtest::TextIs("联系人姓名:"));
        EXPECT_THAT(TextOf(kPhoneLabel), orvtest::TextIs("联系人电话:"));
        EXPECT_THAT(TextOf(kFaxLabel), orvtest::TextIs("联系人证件号码:"));
        EXPECT_THAT(TextOf(kEducationLabel), orvtest::TextIs("联系人证件类型:"));
        for (int id : {kMobile, kWorkPhone, kHomePhone, kOccupation, kDividend, kMobileLabel, kWorkPhoneLabel,
                       kHomePhoneLabel, kOccupationLabel, kDividendLabel}) {
            EXPECT_TRUE(IsHiddenAndOff(id)) << id;
        }
        for (int id : {kStarEmail, kStarPhone, kStarIncome, kStarFax, kStarEducation}) {
            EXPECT_TRUE(IsShown(id)) << id;
        }
        // One column in the address's columns: address, post code, legal representative, account
        // nature, contact person's name, telephone, document number and document type.
        ExpectAbove({kAddress, kPostcode, kIncome, kNature, kEmail, kPhone, kFax, kEducation});
        // The legal representative, account nature and contact name are left out here, so their
        // right edges are not tied to the address.
        for (int id : {kPostcode, kPhone, kFax, kEducation}) {
            EXPECT_EQ(RectOf(id).right, RectOf(kAddress).right) << id;
        }
        EXPECT_TRUE(IsReadOnly(kNature));
        EXPECT_LE(RectOf(kEducation).bottom, RectOf(kOpen).top);
        EXPECT_EQ(ListOf(kCertType).texts, kInstitutionCerts);
        const ListState contact = ListOf(kEducation);
        EXPECT_EQ(contact.texts, kContactCerts);
        // Every entry carries data 0, so only its position or text tells it from the others.
        EXPECT_EQ(contact.data, std::vector<long>(kContactCerts.size(), 0));
        EXPECT_EQ(contact.selected, 0);
    }
    // registeredCert is the expected zero-based position in the customer's document type list, not
    // the code the server sends.
    void ExpectPerson(int registeredCert) {
        EXPECT_THAT(TextOf(kIncomeLabel), orvtest::TextIs("年薪收入:"));
        EXPECT_THAT(TextOf(kEmailLabel), orvtest::TextIs("电子邮箱:"));
        EXPECT_THAT(TextOf(kPhoneLabel), orvtest::TextIs("联系电话:"));
        EXPECT_THAT(TextOf(kFaxLabel), orvtest::TextIs("传    真:"));
        EXPECT_THAT(TextOf(kEducationLabel), orvtest::TextIs("教育程度:"));
        for (int id : {kMobile, kWorkPhone, kHomePhone, kOccupation}) {
            EXPECT_TRUE(IsUsable(id)) << id;
        }
        // The stars are shown only by the institution form, while the dividend item is hidden in
        // both forms.
        for (int id : {kStarEmail, kStarPhone, kStarIncome, kStarFax, kStarEducation, kDividend}) {
            EXPECT_TRUE(IsHiddenAndOff(id)) << id;
        }
        // Two columns.
        ExpectAbove({kEmail, kAddress, kMobile, kPhone, kHomePhone, kOccupation, kIncome, kNature});
        ExpectAbove({kPostcode, kWorkPhone, kFax, kEducation});
        EXPECT_LE(RectOf(kMobile).right, RectOf(kPostcode).left);
        // The left column from the name's row, the right one from the document number's.
        EXPECT_EQ(RectOf(kEmail).top, RectOf(kName).top);
        EXPECT_EQ(RectOf(kPostcode).top, RectOf(kCertNo).top);
        EXPECT_EQ(RectOf(kPhone).right, RectOf(kMobile).right);
        EXPECT_TRUE(IsReadOnly(kNature));
        EXPECT_LE(RectOf(kNature).bottom, RectOf(kOpen).top);
        const ListState education = ListOf(kEducation);
        EXPECT_EQ(education.texts, kEducationTexts);
        EXPECT_EQ(education.data, std::vector<long>(kEducationTexts.size(), 0));
        const ListState certs = ListOf(kCertType);
        // Nineteen entries here against ten for an institution, so a list not refilled after a
        // switch is noticed.
        EXPECT_EQ(certs.texts.size(), 19u);
        EXPECT_EQ(certs.selected, registeredCert);
    }
};

TEST_F(AccountOpeningKinds, AnInstitutionGetsTheInstitutionForm) {
    NextRegisteredData("1", "0");
    OpenVariant71();
    EXPECT_THAT(TextOf(kNature), orvtest::TextIs("机构"));
    ExpectInstitution();
}

TEST_F(AccountOpeningKinds, APersonGetsTheTwoColumnsAndTheRegisteredDocumentType) {
    // Letter B: the eleventh personal document type.
    NextRegisteredData("0", "B");
    OpenVariant71();
    EXPECT_THAT(TextOf(kNature), orvtest::TextIs("个人"));
    // Code "B" selects position 11, as the hexadecimal digit would; the other tests have "0" at 0
    // and "3" at 3.
    ExpectPerson(11);
}

TEST_F(AccountOpeningKinds, ASecondAnswerSwitchesTheKindAndBackTheSameWay) {
    NextRegisteredData("1", "0");
    OpenVariant71();
    ExpectInstitution();
    // This snapshot comes from a freshly opened screen, while the later institution layout is
    // reached from the person form. Comparing them shows that the result doesn't depend on the
    // form before.
    const std::map<int, RECT> institution = Places();

    NextRegisteredData("0", "3");
    ReadAgain();
    ExpectPerson(3);
    const std::map<int, RECT> person = Places();

    NextRegisteredData("1", "0");
    ReadAgain();
    ExpectInstitution();
    // No row lost, moved or doubled by the round trip.
    for (int id : kKindItems) {
        // Only shown items are compared; where a hidden one stands is left open.
        if (IsShown(id)) {
            EXPECT_TRUE(SameRect(institution.at(id), RectOf(id))) << id;
        }
    }

    // A fourth reading, so that the way back to the person form is checked against its own first
    // layout as well.
    NextRegisteredData("0", "3");
    ReadAgain();
    for (int id : kKindItems) {
        if (IsShown(id)) {
            EXPECT_TRUE(SameRect(person.at(id), RectOf(id))) << id;
        }
    }
}

TEST_F(AccountOpeningKinds, TheSameKindAgainLeavesTheFormAsItIs) {
    NextRegisteredData("0", "3");
    OpenVariant71();
    // Taken before the second identical answer: a layout that moved rows relative to their current
    // places would shift them on the repeat.
    const std::map<int, RECT> first = Places();
    NextRegisteredData("0", "3");
    ReadAgain();
    for (int id : kKindItems) {
        if (IsShown(id)) {
            EXPECT_TRUE(SameRect(first.at(id), RectOf(id))) << id;
        }
    }
}

TEST_F(AccountOpeningKinds, AnUnknownNatureCountsAsAPerson) {
    // "7" is neither of the two natures used elsewhere, "0" and "1"; both the nature's text and
    // the layout must fall to the person.
    NextRegisteredData("7", "0");
    OpenVariant71();
    EXPECT_THAT(TextOf(kNature), orvtest::TextIs("个人"));
    ExpectPerson(0);
}

TEST_F(AccountOpeningKinds, OtherVariantsKeepTheirFormWhateverTheNature) {
    // Nature "1" would give the institution form in variant 71.
    Server().Once(2118, hostsim::RowsReply(Rows({{{450, "1"}, {452, "0"}}})));
    AnswerCompanies();
    // Firm variant 45 opens no institution's account online.
    ExpectBox("机构客户不支持网上开户，请到开户营业部办理!");
    // The box comes up while the screen opens, so it has to be expected before this call.
    ASSERT_NE(OpenScreen(45), nullptr);
    // Two marks tell the forms apart: an institution form would read "法人代表:" here and show the
    // income star.
    EXPECT_THAT(TextOf(kIncomeLabel), orvtest::TextIs("年薪收入:"));
    EXPECT_FALSE(IsShown(kStarIncome));
}

} // namespace
} // namespace accounttest
